#include "velmo/uI/MouseCtrl.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawAimFineTuner.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/callShots/CCallShots.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/hud/CTutorial.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"

#include <algorithm>
#include <utility>

namespace brisq {
namespace {

constexpr double FIRST_CLICK_POWER = 20, MOBILE_START_POWER = 15;
/// A basic-type release with no more power than this was no pull at all.
constexpr double MIN_STRIKE_POWER = 0.5;

constexpr int HINT_FRAMES = 120, HINT_LAYER = 7;
constexpr double HINT_SCALE = 0.7;

/// Moves a hint to a point, or as near to it as keeps the whole line on the stage: beside a cushion it would run off.
void PlaceHint(CRenderText& hint, Point position) {
    hint.SetPosition(position.x, position.y);
    // The line's top is where it is placed: that is held below the window's top edge, and its sides inside the window.
    const Rect box = hint.Bounds();
    const Point shift = ShiftInside({box.x, position.y, box.width, box.height}, WindowArea(), Edges::TOP_AND_SIDES);
    hint.SetPosition(position.x + shift.x, position.y + shift.y);
}

bool ShotIsOpen(const Cue& cue) {
    return PlayersTurn() && (cue.select == Cue::AIMING || cue.select == Cue::AIM_CHOSEN);
}

} // namespace

void MouseCtrl::Click(double x, double y) {
    const Cue& cue = *m_console.cue;
    if (!PlayersTurn() || cue.ball_select == Cue::NO_BALL ||
        !Main::tableCtrl->GetSimEnd(server::Registry().Me().tableIdx))
        return;

    if (cue.select == Cue::AIMING) {
        ChooseAim();
    } else if (cue.select == Cue::AIM_CHOSEN) {
        // Any ball can be lined up to see where it would go, but only the cue ball can be played.
        if (cue.ball_select != 0) {
            ResetClick(true, true, true);
            return;
        }
        SetShot(x, y);
    }
    if (const auto& tutorial = m_console.drawTable->tutorialCtrl)
        tutorial->Update();
}

void MouseCtrl::ChooseAim() {
    Cue& cue = *m_console.cue;
    ScreenDisplay().SetPowerDistance(FIRST_CLICK_POWER);
    ScreenDisplay().SetAimPoint(cue.epos);
    ShowCueInfo("Click again to Set Shot");
    cue.select = Cue::AIM_CHOSEN;
    m_console.drawMiniCam->InitStrike();
    TakeUpCue();
    m_console.ResetCueUpdate();
}

void MouseCtrl::TakeUpCue() {
    m_console.cue->ShowCue();
    m_console.cue->ResetTimerCueUpdate();
    m_console.powerBar->pbarText.AddToRender();
}

void MouseCtrl::SetShot(double x, double y) {
    m_console.cue->select = Cue::SHOT_SET;
    ShowCueInfo("Right Click to Cancel");
    ShowFineTunerInfo({x, y});
    m_console.drawMiniCam->SetStrikeCueBallTextState(true);
    if (Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE) {
        m_console.ShowFineTuner(true);
        m_console.drawAimFineTuner->CentreOn({x, y});
        m_console.powerBar->Enable(true);
    }
    if (CallShotsApply())
        m_console.drawTable->callShotsCtrl->Check();
}

void MouseCtrl::ShowCueInfo(const char* text) {
    if (gHelpCount == 0)
        return;
    // Each showing lasts its own 120 frames, whatever happens to the shot meanwhile.
    CRenderText& hint = cueInfoText.emplace(text, 0, 0, HINT_SCALE, HINT_SCALE, HINT_LAYER, ALIGN_CENTER,
                                            FONT_SET_SMALL, 0, HINT_FRAMES);
    PlaceHint(hint, m_console.cue->spos + CVector{0, -30});
    hint.AddToRender();
}

void MouseCtrl::PlaceCueInfo() {
    // The layout of a resize takes the table's texts away; one that has yet to fade out comes back.
    if (!cueInfoText || cueInfoText->fadeTimer <= 0)
        return;
    PlaceHint(*cueInfoText, m_console.cue->spos + CVector{0, -30});
    cueInfoText->AddToRender();
}

void MouseCtrl::ShowFineTunerInfo(Point click) {
    if (gHelpCount == 0)
        return;
    // Only the first showing fades; after that the words stay as long as the tuner does.
    if (!fineTunerInfoText)
        fineTunerInfoText.emplace("Adjust Shot", 0, 0, HINT_SCALE, HINT_SCALE, HINT_LAYER, ALIGN_LEFT, FONT_SET_SMALL,
                                  0, HINT_FRAMES);
    fineTunerInfoText->AddToRender();
    PlaceFineTunerInfo(click);
    fineTunerInfoText->UpdateAlpha(1);
}

void MouseCtrl::PlaceFineTunerInfo(Point tuner) {
    if (fineTunerInfoText && fineTunerInfoText->IsDrawn())
        PlaceHint(*fineTunerInfoText, tuner + CVector{30, -40});
}

void MouseCtrl::RemoveFineTunerInfoText() {
    if (fineTunerInfoText)
        fineTunerInfoText->RemoveFromRender();
}

void MouseCtrl::UpdateHelpCount() {
    gHelpCount = std::max(gHelpCount - 1, 0);
}

bool MouseCtrl::CallShotsApply() const {
    return m_console.drawTable->callShotsCtrl->_bCallShots && !Main::tableCtrl->rulesCtrl->IsBreak();
}

void MouseCtrl::MouseDown() {
    Cue& cue = *m_console.cue;
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE || cue.select != Cue::AIM_CHOSEN || !PlayersTurn())
        return;
    cue.select = Cue::SHOT_SET;
    if (CallShotsApply())
        m_console.drawTable->callShotsCtrl->Check();
}

void MouseCtrl::MouseUp(double x, double y) {
    if (!PlayersTurn())
        return;
    const Cue::State state = m_console.cue->select;
    switch (Main::g_bContrlType) {
    case Main::CONTROL_TYPE_PC_BASIC:
        if (state == Cue::SHOT_SET)
            ReleaseBasicShot();
        break;
    case Main::CONTROL_TYPE_PC_ADVANCE:
        if (state == Cue::AIM_CHOSEN)
            Click(x, y);
        break;
    case Main::CONTROL_TYPE_MOBILE:
        if (CallShotsApply()) {
            m_console.drawTable->callShotsCtrl->Clear();
            m_console.drawTable->callShotsCtrl->Check();
        }
        break;
    }
}

void MouseCtrl::ReleaseBasicShot() {
    if (m_console.cue->cuePower <= MIN_STRIKE_POWER) {
        m_console.cue->select = Cue::AIM_CHOSEN;
        m_console.controlsHelper->StartHelpSequenceBasic();
        return;
    }
    m_bShotLocked = CallShotsApply();
    if (!m_bShotLocked || m_console.drawTable->callShotsCtrl->_pocketIdx != CCallShots::NO_POCKET)
        StrikeBall();
}

void MouseCtrl::MouseWheel(int delta) {
    const bool mobile = Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE;
    if (!PlayersTurn() || m_console.cue->select != (mobile ? Cue::AIM_CHOSEN : Cue::SHOT_SET))
        return;
    CPowerBar& bar = *m_console.powerBar;
    if (delta > 0 && bar.powerPercent <= 99)
        ++bar.powerPercent;
    else if (delta < 0 && bar.powerPercent >= 1)
        --bar.powerPercent;
    bar.UpdatePower();
    bar.UpdatePowerBar();
}

void MouseCtrl::ResetClick(bool reselect, bool hideAtPractice, bool resetSpin) {
    if (!Main::tableCtrl)
        return;
    m_bShotLocked = bStrike = false;
    m_console.cue->ResetClick();
    m_console.HideSightLines();
    m_console.ShowFineTuner(false);
    ScreenDisplay().Reset();

    CPowerBar& bar = *m_console.powerBar;
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        ResetMobile();
    else if (Main::g_bContrlType == Main::CONTROL_TYPE_PC_BASIC)
        ResetBasic(reselect, resetSpin);
    bar.powerPercent = Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE ? MOBILE_START_POWER : 0;

    m_console.cue->HideCuePowerText();
    m_console.HideGhostBall();
    m_console.drawTable->callShotsCtrl->Clear();
    bar.UpdatePower();
    bar.UpdatePowerBar();

    const bool hide = Main::tableCtrl->GetPractice() ? hideAtPractice : !Main::tableCtrl->MyTurn();
    if (hide || m_console.cue->select == Cue::AIMING) {
        m_console.HideSightLines();
        m_console.cue->HideCue();
    }
    m_console.ResetCueUpdate();
}

void MouseCtrl::ResetMobile() {
    Cue& cue = *m_console.cue;
    cue.select = Cue::AIM_CHOSEN;
    cue.ball_select = 0;
    SelectCueBall();
    cue.ProcessTriggered();
    ScreenDisplay().InitMouseMove();
    m_console.powerBar->Enable(true);
}

void MouseCtrl::ResetBasic(bool reselect, bool resetSpin) {
    m_console.drawMiniCam->InitStrike(resetSpin);
    if (!reselect)
        return;
    if (ScreenDisplay().GetActiveCue())
        SelectCueBall();
    ScreenDisplay().Refresh();
    m_console.cue->ProcessTriggered();
}

void MouseCtrl::SelectCueBall() {
    if (!PlayersTurn())
        return;
    Cue& cue = *m_console.cue;
    m_console.controlsHelper->ResetHelpDelay();
    if (Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE) {
        cue.select = Cue::AIMING;
    } else {
        cue.select = Cue::AIM_CHOSEN;
        cue.ball_select = 0;
        cue.UpdateXY();
    }
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        ScreenDisplay().SetPowerDistance(MOBILE_START_POWER);
    // The basic type lets go of the ball whenever the pointer goes to the close-up, so its spin has to last.
    if (Main::g_bContrlType != Main::CONTROL_TYPE_PC_BASIC) {
        cue.ResetCueTip();
        m_console.drawMiniCam->ResetSpin();
    }
    TakeUpCue();
}

void MouseCtrl::MouseOverCueBall() {
    if (ShotIsOpen(*m_console.cue))
        ResetClick(false);
}

void MouseCtrl::MouseOutCueBall() {
    if (ShotIsOpen(*m_console.cue) && Main::g_bContrlType == Main::CONTROL_TYPE_PC_BASIC)
        SelectCueBall();
}

void MouseCtrl::StrikeBall() {
    if (!std::exchange(bStrike, true))
        m_console.drawMiniCam->StrikeBall();
}

void MouseCtrl::StrikeDone() {
    bStrike = false;
    m_console.cue->ball_select = Cue::NO_BALL;
    m_console.cue->HideCuePowerText();
    m_console.HideGhostBall();
    m_console.drawMiniCam->SetStrikeCueBallTextState(false);
}

void MouseCtrl::Process() {
    if (cueInfoText)
        cueInfoText->Process();
    if (fineTunerInfoText)
        fineTunerInfoText->Process();
}

} // namespace brisq
