#include "velmo/display/helpers/CControlsHelper.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/helpers/FingerHelp.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisq {

namespace {

// Waits, in frames.
constexpr int DELAY_PER_SHOT = 60, DELAY_EXPERIENCED = 600, DELAY_WINNER = 480;
constexpr int DELAY_BETWEEN_RUNS = 30, DELAY_AFTER_SHORT_DRAG = 15;

constexpr int SHOTS_TO_LEARN = 4;
constexpr double SLIDE_DISTANCE = 140;
constexpr double UNDERSTOOD_POWER = 5; // A player who drags this far needs no help.

const Console& TableScreen() {
    return *game::TheConsole();
}

std::shared_ptr<BitmapData> Mirrored(const BitmapData& picture) {
    auto mirrored = std::make_shared<BitmapData>(picture.Width(), picture.Height());
    mirrored->Draw(picture, {.a = -1, .tx = double(picture.Width())});
    return mirrored;
}

} // namespace

CControlsHelper::CControlsHelper() : mouseIconSpr(Add<Sprite>()), fingerSpr(Add<FingerHelp>()) {
    visible = mouseEnabled = mouseChildren = false;

    const auto leftPressed = std::make_shared<Bitmap>("img/help/mouseicon_lb.png");
    mouseIcon = mouseIconSpr->Add<Bitmap>("img/help/mouseicon.png");
    mouseIconLB = leftPressed;
    mouseIconRB = std::make_shared<Bitmap>(Mirrored(*leftPressed->bitmapData));
    mouseIconSpr->SetAlpha(0);

    cancelShotText =
        std::make_shared<Label>("Cancel", TextFormat{.font = "Arial Black", .size = 15, .color = 0xFFFFFF});
    cancelShotText->glow = GlowFilter{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 1.5};
}

void CControlsHelper::Resize() {
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        return;
    basicSlideDistanceHelper = SLIDE_DISTANCE * Main::_scaleFactor;
    ResetHelpDelay();
}

void CControlsHelper::ResetHelpDelay() {
    if (!OnStage())
        return;
    visible = false;
    RemoveChild(cancelShotText);
    Enter(HelpState::WAIT);
    if (Main::clientShell && server::Registry().Me().wins > 1)
        helpDelay = DELAY_WINNER;
    else
        helpDelay = g_myShotCount > SHOTS_TO_LEARN ? DELAY_EXPERIENCED : DELAY_PER_SHOT * (g_myShotCount + 1);
    fingerSpr->Restart();
}

void CControlsHelper::StartHelpSequenceBasic() {
    helpDelay = DELAY_AFTER_SHORT_DRAG;
}

void CControlsHelper::OnMouseMove() {
    if (common::MouseIsDown())
        ResetHelpDelay();
}

void CControlsHelper::Process() {
    const Console& console = TableScreen();
    if (console.drawMiniCam->bMouseDown) {
        ResetHelpDelay();
        return;
    }
    if (console.bActiveSim || game::ShopDlg()->bShow || console.CreatedButtons())
        return;
    if (helpDelay > 0) {
        --helpDelay;
        return;
    }
    visible = Main::tableCtrl->MyShot();
    if (!visible)
        return;

    // The control type can change in mid-animation.
    fingerSpr->visible = Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE;
    mouseIconSpr->visible = cancelShotText->visible = !fingerSpr->visible;

    if (Main::g_bContrlType == Main::CONTROL_TYPE_PC_BASIC)
        ProcessBasic();
    else if (Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE)
        ProcessAdvanced();
    else if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        ProcessMobile();
}

void CControlsHelper::ProcessBasic() {
    const Cue& cue = *TableScreen().cue;
    if (helpState < HelpState::SLIDE) {
        angle = cue.cueAngle;
        m_anchor = Stage::Current().MousePosition();
    }
    if (cue.cuePower >= UNDERSTOOD_POWER) {
        bShow = false;
        ResetHelpDelay();
    }
    StepAlphaMul();

    if (cue.select == Cue::AIM_CHOSEN || cue.select == Cue::SHOT_SET)
        ProcessBasicDrag();
    else
        Hide();
    PlaceIcon(m_aim_x, 30 * Main::_scaleFactor);
}

void CControlsHelper::ProcessBasicDrag() {
    switch (helpState) {
    case HelpState::WAIT:
        Begin();
        break;
    case HelpState::APPEAR:
        if (Appear(30))
            mouseIconSpr->ShowOnly(mouseIconLB);
        break;
    case HelpState::PAUSE:
        if (After(30))
            Enter(HelpState::SLIDE);
        break;
    case HelpState::SLIDE:
        if (Slide())
            Enter(HelpState::VANISH);
        break;
    case HelpState::SECOND_PAUSE:
    case HelpState::VANISH:
        Vanish(10);
        break;
    }
}

void CControlsHelper::ProcessAdvanced() {
    const Cue& cue = *TableScreen().cue;
    if (helpState < HelpState::SLIDE)
        m_anchor = cue.spos;
    angle = cue.cueAngle;
    StepAlphaMul();

    if (cue.select == Cue::AIM_CHOSEN) {
        ProcessAdvancedAim();
        PlaceIcon(-m_aim_x, 40 * Main::gameScaleY);
    } else if (cue.select == Cue::SHOT_SET) {
        ProcessAdvancedCancel();
        PlaceIcon(0, 0);
    } else {
        Hide();
    }
}

void CControlsHelper::ProcessAdvancedAim() {
    switch (helpState) {
    case HelpState::WAIT:
        Begin();
        break;
    case HelpState::APPEAR:
        Appear(25);
        break;
    case HelpState::PAUSE:
        if (After(30))
            Enter(HelpState::SLIDE);
        break;
    case HelpState::SLIDE:
        if (Slide())
            Enter(HelpState::SECOND_PAUSE);
        break;
    case HelpState::SECOND_PAUSE:
        if (After(20)) {
            Enter(HelpState::VANISH);
            mouseIconSpr->ShowOnly(mouseIconLB);
        }
        break;
    case HelpState::VANISH:
        Vanish(50);
        break;
    }
}

void CControlsHelper::ProcessAdvancedCancel() {
    // The icon's middle, at the top of the stage; "Cancel" lies over its lower part.
    m_anchor = {Main::_screenWidth / 2 - 50 * Main::gameScaleY, 16};
    switch (helpState) {
    case HelpState::WAIT:
        Begin();
        if (!cancelShotText->Parent()) {
            AddChild(cancelShotText);
            cancelShotText->MoveTo(m_anchor.x + mouseIconSpr->Width() / 2 - cancelShotText->Width() / 2 - 10,
                                   m_anchor.y + 5);
        }
        break;
    case HelpState::APPEAR:
        Appear(30);
        break;
    case HelpState::PAUSE:
        if (After(45)) {
            Enter(HelpState::SLIDE); // Here the icon stands still and presses its right button instead.
            mouseIconSpr->ShowOnly(mouseIconRB);
        }
        break;
    case HelpState::SLIDE:
        if (After(30)) {
            Enter(HelpState::APPEAR);
            mouseIconSpr->ShowOnly(mouseIcon);
        }
        break;
    case HelpState::SECOND_PAUSE:
    case HelpState::VANISH:
        Enter(HelpState::WAIT);
        break;
    }
}

void CControlsHelper::ProcessMobile() {
    const Console& console = TableScreen();
    if (console.SimStage == Console::SIM_IDLE && console.HasBall(0) && console.balls[0]->OnTable())
        fingerSpr->Process(console.cue->select == Cue::AIM_CHOSEN);
}

void CControlsHelper::Enter(HelpState state) {
    helpState = state;
    m_AimShotTimer = 0;
}

void CControlsHelper::Hide() {
    visible = false;
    RemoveChild(cancelShotText);
    helpState = HelpState::WAIT;
}

void CControlsHelper::Begin() {
    Enter(HelpState::APPEAR);
    mouseIconSpr->ShowOnly(mouseIcon);
    mouseIconSpr->SetAlpha(0);
    m_aim_x = m_aim_vx = 0;
    bShow = true;
}

bool CControlsHelper::Appear(int frames) {
    mouseIconSpr->SetAlpha(mouseIconSpr->Alpha() + 0.1);
    if (!After(frames))
        return false;
    Enter(HelpState::PAUSE);
    return true;
}

bool CControlsHelper::Slide() {
    if (m_aim_x < basicSlideDistanceHelper) {
        m_aim_vx = ((basicSlideDistanceHelper - m_aim_x) * 0.02 + m_aim_vx) * 0.9;
        m_aim_x += m_aim_vx;
        return false;
    }
    m_aim_x = basicSlideDistanceHelper;
    return After(15);
}

void CControlsHelper::Vanish(int frames) {
    if (!After(frames))
        return;
    mouseIconSpr->SetAlpha(mouseIconSpr->Alpha() - 0.05);
    if (mouseIconSpr->Alpha() > 0)
        return;
    Enter(HelpState::WAIT);
    helpDelay = DELAY_BETWEEN_RUNS;
}

void CControlsHelper::StepAlphaMul() {
    alphaMul = std::clamp(alphaMul + (bShow ? 0.02 : -0.02), 0.0, 1.0);
}

void CControlsHelper::PlaceIcon(double along, double aside) {
    const double radians = angle * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians);
    mouseIconSpr->MoveTo(m_anchor.x + cos * along + sin * aside - mouseIconSpr->Width() / 2,
                         m_anchor.y + sin * along - cos * aside - mouseIconSpr->Height() / 2);
    mouseIconSpr->SetAlpha(mouseIconSpr->Alpha() * alphaMul);
}

} // namespace brisq
