#include "velmo/general/CCommonCtrl.h"

#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/Server.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/cTabExt/CCommunityTab.h"
#include "velmo/display/gateway/CGatewayListTab.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CListTab.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/playerList/CPlayerListTable.h"
#include "velmo/display/profile/CFriendsList.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/display/widgets/FrameRateLabel.h"
#include "velmo/display3D/CRender3D.h"
#include "velmo/general/CConnectBanner.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"
#include "velmo/gui/CChatField.h"
#include "velmo/gui/CMessageCtrl.h"
#include "velmo/gui/CSendField.h"
#include "velmo/session/CSession.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <cstdlib>

namespace brisq {

namespace {

constexpr int HALF_SECOND = 30, SECOND = 60; // In frames.
constexpr int MAX_LISTED_PLAYERS = 300;

struct ClothPreset {
    double hue; ///< Degrees.
    double saturation;
    double red, green, blue;
};
constexpr ClothPreset UNTINTED_CLOTH{0, 1, 1, 1, 1};
constexpr ClothPreset CLOTH_PRESETS[] = {
    {0, 1, 0.8, 0.9, 0.8},     {0, 1, 0.4, 0.7, 0.4},     {0, 0.1, 0.7, 0.7, 0.7},   {-50, 0.4, 0.7, 0.7, 0.7},
    {-80, 0.9, 0.5, 0.6, 0},   {-30, 1, 0.6, 0.6, 0.6},   {-96, 0.7, 0.7, 0.7, 0.4}, {50, 0.3, 0.7, 0.7, 0.7},
    {100, 0.6, 0.6, 0.6, 0.7}, {150, 0.4, 0.7, 0.7, 0.7},
};

void PlaceAlongBottom(CFriendsList& strip) {
    strip.Init();
    strip.MoveTo(0, Main::_screenHeight - CFriendsList::m_height);
}

} // namespace

CCommonCtrl::CCommonCtrl()
    : awardCtrl(std::make_shared<AwardCtrl>()),
      playerList(std::make_unique<CPlayerList>(MAX_LISTED_PLAYERS, ToInt(250 * Main::gameScaleX), 406)),
      messageCtrl(std::make_unique<CMessageCtrl>()), playerListTab(std::make_shared<CListTab>()),
      colorPicker(std::make_shared<CColorPicker>(game::ACCESS_LEVEL_COLORPICKER)), imCtrl(std::make_shared<CIMCtrl>()),
      friendsList(std::make_shared<CFriendsList>()), gameSearch(std::make_unique<CGameSearch>()),
      mConnectCtrl(std::make_shared<CConnectCtrl>()), screenDisplay(std::make_shared<CScreenDisplay>()),
      sessionCtrl(std::make_shared<CSession>()) {
    playerListTab->MoveTo(playerList->x, playerList->y - playerListTab->Height());
    colorPicker->MoveTo(472, 490);
    imCtrl->y = Main::_screenHeight - imCtrl->m_barHeight;
    PlaceAlongBottom(*friendsList);
}

CCommonCtrl::~CCommonCtrl() = default;

void CCommonCtrl::JoinLobby() {
    ReCreateChat();
    if (const auto notice = server::JoinStr("", -1, -1))
        messageCtrl->Message(*notice, "990000");
}

void CCommonCtrl::ReCreateChat() {
    if (chatEdit)
        chatEdit->Destroy();
    if (sendEdit)
        sendEdit->Destroy();
    Retire(chatEdit);
    Retire(sendEdit);
    chatEdit = std::make_unique<CChatField>(0, 0, 400, 200);
    sendEdit = std::make_unique<CSendField>(0, 0, 400, 50);
    sendEdit->Init("Lobby", 0, -1);
    messageCtrl->ForgetLastSender();
}

void CCommonCtrl::Resize() {
    ReopenPopUps();
    imCtrl->Resize();
    gameSearch->Resize();
    if (InLobby()) {
        PlaceAlongBottom(*friendsList);
        PlaceLobbyTabs();
    } else {
        PlaceTableDialogs();
    }
    KeepPopUpsInWindow();
}

void CCommonCtrl::FollowScale() {
    imCtrl->FollowScale();
    if (playerListTab->size != CListTab::Fitting()) {
        const Point place{playerListTab->x, playerListTab->y};
        playerListTab = std::make_shared<CListTab>();
        playerListTab->MoveTo(place.x, place.y);
    }
}

void CCommonCtrl::Process() {
    ++frameCount;
    const bool halfSecond = frameCount % HALF_SECOND == 0;

    playerList->ProcessEnterFrame();
    if (halfSecond && sendEdit)
        sendEdit->ProcessOneSecond();
    imCtrl->Process();
    if (halfSecond)
        imCtrl->ProcessSecond();
    gameSearch->Process();
    ProcessConnectBanner();
    screenDisplay->Process();
    ProcessPopUps(frameCount % SECOND == 0);

    if (InLobby())
        lobby_ctrl::TableList()->ProcessTicker();
    else if (Main::_bOverlayChatMode && chatEdit)
        chatEdit->Process();
}

void CCommonCtrl::ProcessLoggedOut() {
    ProcessConnectBanner();
}

void CCommonCtrl::UpdateConnectStatus(const std::string& text) {
    if (!m_connectBanner)
        m_connectBanner = std::make_unique<CConnectBanner>();
    m_connectBanner->SetMessage(text);
}

void CCommonCtrl::DestroyConnectStatus() {
    m_connectBanner.reset();
}

void CCommonCtrl::ProcessConnectBanner() {
    if (m_connectBanner && !m_connectBanner->Process()) {
        DestroyConnectStatus();
        CreateGatewayLayer(true);
    }
}

void CCommonCtrl::ShowFPS(bool show) {
    if (!show) {
        Retire(fps);
    } else if (!fps) {
        fps = Main::_contentLayer->Add<FrameRateLabel>();
        fps->MoveTo(0, 50 * Main::gameScaleY);
    }
}

void CCommonCtrl::SetMessageRestriction(int value) {
    if (value == Main::MESSAGE_RESTRICTION_NONE || value == Main::MESSAGE_RESTRICTION_GUESTS)
        messageRestriction = value;
}

void CCommonCtrl::SetClothType(int type, bool apply) {
    const bool known = type >= 0 && type < std::ssize(CLOTH_PRESETS);
    const ClothPreset& preset = known ? CLOTH_PRESETS[type] : UNTINTED_CLOTH;
    _clothColorTransform = {preset.red, preset.green, preset.blue};
    _clothFilter.reset();
    if (preset.hue != UNTINTED_CLOTH.hue)
        _clothFilter.set_Hue(preset.hue);
    if (preset.saturation != UNTINTED_CLOTH.saturation)
        _clothFilter.set_Saturation(preset.saturation);

    const Console* console = apply && game::Exists() ? game::TheConsole() : nullptr;
    if (!console)
        return;
    if (Main::b3D && Main::bTextures) {
        if (console->render3D)
            console->render3D->SetTableColor();
    } else if (console->drawTable) {
        console->drawTable->SetTableColour();
    }
    if (console->drawMiniCam)
        console->drawMiniCam->SetTableColour();
}

std::string CCommonCtrl::VCashFormat(int cents, bool showCents, bool showDollar) {
    const int64_t amount = std::abs(int64_t{cents});
    int64_t dollars = amount / 100;
    std::string tail = showCents && dollars < 1000 ? fmt::format(".{:02}", amount % 100) : "";
    for (; dollars >= 1000; dollars /= 1000)
        tail = fmt::format(",{:03}{}", dollars % 1000, tail);
    const char* sign = cents < 0 ? "-$" : "$";
    return fmt::format("{}{}{}", showDollar ? sign : "", dollars, tail);
}

} // namespace brisq
