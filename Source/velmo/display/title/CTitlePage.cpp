#include "velmo/display/title/CTitlePage.h"

#include "Main.h"
#include "velmo/comms/datatypes/User.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"
#include "velmo/session/CFacebook.h"
#include "velmo/session/CSession.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace brisq {

namespace {

constexpr double BUTTON_WIDTH = 460, BUTTON_HEIGHT = 160, BUTTON_GAP = 25;
constexpr double TEXT_LEFT = 10;

} // namespace

CTitlePage::CTitlePage()
    : backgroundRSprite("title.jpg", 1182, 700, 0),
      loginFacebookRSprite("loginfacebookbtn.png", BUTTON_WIDTH, BUTTON_HEIGHT, 1, "loginfacebookbtn_mo.png"),
      loginGuestRSprite("loginguestbtn.png", BUTTON_WIDTH, BUTTON_HEIGHT, 1, "loginguestbtn_mo.png"),
      messagec(fmt::format("Brisq Snooker version {}{}", Main::VERSION, Main::VERSION_BUILD), 0, 0, 0.7, 0.7, 5,
               ALIGN_LEFT, FONT_SET_SMALL) {
    CRenderEngine& engine = *Main::renderEngine;
    engine.LoadTileSet(ATLAS, Main::tileset_menu_plist.value_or(""));
    engine.AddEngineInfo();
    engine.AddCompanyInfo();

    messagec.AddToRender();
    backgroundRSprite.AddToRender();
    loginFacebookRSprite.AddToRender();
    loginGuestRSprite.AddToRender();

    Resize();
    AddWelcomeLine();
}

void CTitlePage::AddWelcomeLine() {
    welcomeText_uid = Main::renderEngine->AddText(
        fmt::format("Welcome to Brisq Snooker v{}{}", Main::VERSION, Main::VERSION_BUILD), Main::stageWidth / 2,
        0.15 * Main::stageHeight, ToInt(Main::stageWidth / 50), 0xFFFFFF, true, ALIGN_CENTER);
    PlaceWelcome();
}

// At 0.15 of the height, unless the background, grown to cover a window wide for its height, brings its wordmark up
// to the line: then the line stands just above the wordmark.
void CTitlePage::PlaceWelcome() {
    if (welcomeText_uid < 0)
        return;
    // Where the wordmark's letters begin, in rows of the picture.
    constexpr double WORDMARK_TOP = 160;
    CRenderEngine& engine = *Main::renderEngine;
    const double width = Main::stageWidth, height = Main::stageHeight;
    engine.MoveText(welcomeText_uid, width / 2, 0.15 * height);
    const double wordmark =
        backgroundRSprite.y + WORDMARK_TOP * backgroundRSprite.height / backgroundRSprite.heightOrig;
    const double highest = wordmark - engine.TextHeight(welcomeText_uid);
    if (highest < 0.15 * height)
        engine.MoveText(welcomeText_uid, width / 2, std::max(0.0, highest));
}

void CTitlePage::Resize() {
    const double width = Main::stageWidth, height = Main::stageHeight;
    if (message)
        message->SetPosition((width - message->tw) / 2, 0.95 * height);
    messagec.SetPosition(TEXT_LEFT, 10 * Main::gameScaleY);

    const double cover = std::max(width / backgroundRSprite.widthOrig, height / backgroundRSprite.heightOrig);
    backgroundRSprite.SetScale(cover, cover);
    backgroundRSprite.SetPosition((width - backgroundRSprite.width) / 2, (height - backgroundRSprite.height) / 2);

    // The column starts half the Guest button's first height above 0.6 of the way down, the height that a page made
    // in this window gives it before the buttons take their scale.
    const double scale = std::min(0.8, 0.6 * width / 1000);
    double y = 0.6 * height - BUTTON_HEIGHT * width * 0.25 / BUTTON_WIDTH / 2;
    for (CRenderSprite* button : {&loginFacebookRSprite, &loginGuestRSprite}) {
        button->SetScale(scale, scale);
        button->SetPosition((width - button->width) / 2, y);
        y += button->height + BUTTON_GAP;
    }
    // A label whose letters only followed the window's width would keep the first window's rounding of their size.
    if (welcomeText_uid >= 0) {
        Main::renderEngine->RemoveText(welcomeText_uid);
        AddWelcomeLine();
    }
}

void CTitlePage::MouseDown(double x, double y) {
    if (loginFacebookRSprite.MouseDown(x, y))
        common::SessionCtrl()->facebookSession->Login();
    else if (loginGuestRSprite.MouseDown(x, y))
        LogInAsGuest();
}

void CTitlePage::MouseMove(double x, double y) {
    loginGuestRSprite.MouseMove(x, y);
    loginFacebookRSprite.MouseMove(x, y);
}

void CTitlePage::LogInAsGuest() {
    if (!Main::settings.bLocal)
        UpdateDebugInfo("login guest - 1");
    Main::fbProfileData->SetGuest();
    common::SessionCtrl()->SetMyLoginType(LOGIN_GUEST);
    Main::start();
}

void CTitlePage::UpdateDebugInfo(const std::string& text) {
    debugInfoStr = text;
    if (m_destroyed)
        return;
    message.emplace(text, TEXT_LEFT, 30 * Main::gameScaleY, 1, 1, 6);
    message->AddToRenderEx(CHARMAP_WHITE, TEXT_OBJECT_LARGE);
}

void CTitlePage::ShowFacebookLoginButton() {
    loginFacebookRSprite.SetDrawn(!m_destroyed);
}

void CTitlePage::Destroy() {
    m_destroyed = true;
    Main::renderEngine->RemoveText(std::exchange(welcomeText_uid, -1));
    for (CRenderSprite* sprite : {&loginGuestRSprite, &loginFacebookRSprite, &backgroundRSprite})
        sprite->RemoveFromRender();
    message.reset();
}

} // namespace brisq
