#include "velmo/display/aiming/DrawMiniCam.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/CMobileStrike.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/HueColorMatrixFilter.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/uI/MouseCtrl.h"
#include "velmo/util/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace brisq {
namespace {

// Radii, as shares of the picture's width: of the ball in it, and of the circle that the tip may touch.
constexpr double BALL_RADIUS = 0.48, TIP_RADIUS = 0.392;
// The spin that a tip on the very edge of the ball would give.
constexpr double SIDE_AT_EDGE = 0.75, TOP_AT_EDGE = 0.73;
constexpr double MAX_RAISE = 0.8;
/// By the cue's side level.
constexpr std::array<double, CueLevels::TOP + 1> SIDE_ERROR{0.1, 0.07, 0.04, 0};

bool IsBasic() {
    return Main::g_bContrlType == Main::CONTROL_TYPE_PC_BASIC;
}

bool IsAdvance() {
    return Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE;
}

bool IsMobile() {
    return Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE;
}

int SideLevel() {
    return game::CueChangerEx()->GetCueSideLevel();
}

} // namespace

DrawMiniCam::DrawMiniCam(Console& console)
    : minicamRSprite("minicam.jpg", 256, 256, 2), raiseCueRSprite("scrollbar.png", 50, 50, 4, "scrollbar_mo.png"),
      m_console(console), beetleRSprite("beetle.png", 64, 64, 3), arrowRSprite("arrowcueball.png", 128, 128, 4),
      raiseCueText("", 0, 0, 1, 1, 4, ALIGN_CENTER, FONT_SET_SMALL),
      strikeBallText("Strike", 0, 0, 1, 1, 4, ALIGN_CENTER, FONT_SET_SMALL) {}

// Layout and drawing.

void DrawMiniCam::InitRenderEngine() {
    bMouseOver = bMouseDown = m_raiseCueSliderDown = false;
    SetTableColour();
    Init(TableOrigin().x, TableOrigin().y + Main::_tableHeight, _width, _height);
}

void DrawMiniCam::Init(double x, double y, double width, double height) {
    // The strike disc stands in for the close-up. Its own frame step then keeps it to the player's turn.
    CMobileStrike& disc = *m_console.drawTable->mobileBallStrike;
    if (IsMobile()) {
        disc.Show();
        RemoveMiniCam();
        return;
    }
    disc.Hide();
    AddMiniCam();
    _width = width;
    _height = height;
    minicamRSprite.SetSize(width, height);
    minicamRSprite.SetPosition(x, y);
    beetleRSprite.SetScale(0.25 * Main::gameScaleY, 0.25 * Main::gameScaleY);
    raiseCueRSprite.SetSize(0.1 * width, 0.3 * height);
    LayOutStrikeLabel();
    UpdateNoZone();
    ProcessBeetle();
    PlaceSlider();
}

void DrawMiniCam::LayOutStrikeLabel() {
    const double scale = Main::gameScaleY;
    strikeBallText.SetScaleEx(0.8 * scale);
    strikeBallText.SetPosition(Centre().x, minicamRSprite.y + scale);
}

void DrawMiniCam::AddMiniCam() {
    for (CRenderSprite* tile : {&minicamRSprite, &beetleRSprite, &raiseCueRSprite})
        tile->AddToRender();
    raiseCueRSprite.SetAlpha(0.5); // The close-up shows through the slider.
    raiseCueText.RemoveFromRender();
}

void DrawMiniCam::RemoveMiniCam() {
    for (CRenderSprite* tile : {&minicamRSprite, &beetleRSprite, &raiseCueRSprite, &arrowRSprite})
        tile->RemoveFromRender();
    raiseCueText.RemoveFromRender();
    ProcessStrikeCueBallText(false);
}

void DrawMiniCam::SetTableColour() {
    Main::renderEngine->UpdateMiniCam(common::ClothColorTransform(), common::ClothFilter().get_Filter());
}

double DrawMiniCam::GetMiniCamWidthAtChat() const {
    return IsMobile() ? 0 : _width;
}

Point DrawMiniCam::Centre() const {
    return {minicamRSprite.x + _width / 2, minicamRSprite.y + _height / 2};
}

void DrawMiniCam::ProcessBeetle() {
    const CVector onBall{m_cuetip.x / SIDE_AT_EDGE, -m_cuetip.y / TOP_AT_EDGE};
    const Point centre = Centre() + onBall * (BALL_RADIUS * _width);
    beetleRSprite.SetPosition(centre.x - beetleRSprite.width / 2, centre.y - beetleRSprite.height / 2);
}

void DrawMiniCam::PlaceSlider() {
    const double travel = _height - raiseCueRSprite.height;
    raiseCueRSprite.SetPosition(minicamRSprite.x + _width - raiseCueRSprite.width,
                                minicamRSprite.y + travel * (1 - m_cuetip.z));
}

void DrawMiniCam::Process() {
    raiseCueText.Process();

    const bool myTurn = PlayersTurn();
    if (!myTurn) // The release will not come here.
        bMouseDown = m_raiseCueSliderDown = false;
    const bool shown = minicamRSprite.IsDrawn() && !m_console.bActiveSim && myTurn;
    ProcessStrikeCueBallText(shown);

    const Cue::State state = m_console.cue->select;
    const bool mayChooseSpin = state == Cue::SHOT_SET || (state == Cue::AIM_CHOSEN && IsBasic());
    arrowRSprite.SetDrawn(shown && bArrowWhiteOn && mayChooseSpin);
    if (arrowRSprite.IsDrawn()) {
        counter += 0.08;
        const double bob = 9 * Main::gameScaleY * std::abs(std::cos(counter));
        arrowRSprite.SetPosition(minicamRSprite.x + _width - 0.6 * arrowRSprite.width + bob, minicamRSprite.y - bob);
    }
}

void DrawMiniCam::ProcessStrikeCueBallText(bool mayShow) {
    if (mayShow && strikeCueBallTextOn)
        strikeBallText.AddToRender();
    else
        strikeBallText.RemoveFromRender();
}

// The pointer.

void DrawMiniCam::MouseDown(double x, double y) {
    if (raiseCueRSprite.MouseDown(x, y))
        SliderMouseDown(y);
    if (!minicamRSprite.MouseDown(x, y))
        return;
    bMouseDown = true;
    bArrowWhiteOn = false;
    ChooseSpin(x, y);
    m_console.controlsHelper->OnMouseMove();
}

void DrawMiniCam::MouseMove(double x, double y) {
    raiseCueRSprite.MouseMove(x, y);
    minicamRSprite.MouseMove(x, y);
    if (!minicamRSprite.bMouseOver)
        MouseOut();
    else if (!IsAdvance() || m_console.cue->select == Cue::SHOT_SET)
        MouseOver();
    UpdateNoZone();
    if (m_raiseCueSliderDown)
        ProcessRaisedCue(y);
    else
        ChooseSpin(x, y);
}

void DrawMiniCam::MouseOver() {
    bMouseOver = true;
    strikeCueBallTextOn = bArrowWhiteOn = false;
}

void DrawMiniCam::MouseOut() {
    bMouseOver = false;
    strikeCueBallTextOn = bArrowWhiteOn = true;
}

void DrawMiniCam::MouseUp(double x, double y) {
    if (IsMobile())
        m_console.drawTable->mobileBallStrike->MouseUp();
    const bool clicked =
        bMouseDown && !m_raiseCueSliderDown && Rect{minicamRSprite.x, minicamRSprite.y, _width, _height}.Contains(x, y);
    bMouseDown = false;
    SliderMouseUp();
    if (clicked && IsAdvance())
        StrikeBall();
}

// Spin and raise.

void DrawMiniCam::UpdateNoZone() {
    noZoneY = minicamRSprite.y + _height * (1 - m_console.cushionErr);
}

void DrawMiniCam::ChooseSpin(double x, double y) {
    // The basic type drags the marker. The advance type's marker follows the pointer, since a click there strikes.
    const Cue::State state = m_console.cue->select;
    const bool choosing = IsBasic() ? bMouseDown : state != Cue::AIMING;
    if (!choosing || !bMouseOver || m_raiseCueSliderDown || state == Cue::STRUCK)
        return;

    CVector offset = Point{x, y} - Centre();
    if (const double limit = TIP_RADIUS * _width; offset.Magnitude() > limit)
        offset = offset.Normalized() * limit;
    if (IsAdvance())
        offset.y = std::min(offset.y, noZoneY - Centre().y);
    UpdateCueTip(offset.x, offset.y, _width, _height);
}

void DrawMiniCam::UpdateCueTip(double dx, double dy, double w, double h) {
    const double side = dx / (BALL_RADIUS * w), top = -dy / (BALL_RADIUS * h);
    m_sideError = SIDE_ERROR.at(SideLevel()) * side * side;
    m_cuetip.x = SIDE_AT_EDGE * side;
    m_cuetip.y = TOP_AT_EDGE * top;
    ProcessBeetle();
}

void DrawMiniCam::ResetSpin() {
    m_cuetip.x = m_cuetip.y = m_sideError = 0;
    ProcessBeetle();
}

void DrawMiniCam::SliderMouseDown(double y) {
    m_raiseCueSliderDown = true;
    relY = raiseCueRSprite.y - y;
    if (SideLevel() != CueLevels::TOP)
        ShowRaiseText("Upgrade Cue Spin", 120);
}

void DrawMiniCam::ProcessRaisedCue(double y) {
    CRenderSprite& slider = raiseCueRSprite;
    if (SideLevel() != CueLevels::TOP || y < slider.y + 1 || y > slider.y + slider.height)
        return;
    const double highest = minicamRSprite.y, travel = _height - slider.height;
    slider.SetPosition(slider.x, std::max(highest + 1, std::min(relY + y, highest + travel - 1)));
    relY = slider.y - y;

    m_cuetip.z = std::clamp(1 - (slider.y - highest) / travel, 0.0, MAX_RAISE);
    const int degrees = ToInt(100 * m_cuetip.z);
    if (std::exchange(oldRaiseCueAng, degrees) != degrees)
        ShowRaiseText(fmt::format("Raise {}°", degrees), 60);
}

void DrawMiniCam::ResetRaiseCue() {
    m_cuetip.z = 0;
    oldRaiseCueAng = 0;
    PlaceSlider();
}

void DrawMiniCam::ShowRaiseText(std::string text, int frames) {
    raiseCueText.UpdateText(std::move(text));
    raiseCueText.SetPosition(Centre().x, minicamRSprite.y + _height - raiseCueText.th);
    raiseCueText.AddToRender();
    raiseCueText.UpdateAlpha(1);
    raiseCueText.fadeTimer = frames;
}

void DrawMiniCam::InitStrike(bool resetSpin) {
    if (resetSpin)
        ResetSpin();
    strikeCueBallTextOn = true;
}

// The strike.

void DrawMiniCam::StrikeBall() {
    Cue& cue = *m_console.cue;
    bArrowWhiteOn = false;
    if (cue.select != Cue::AIM_CHOSEN && cue.select != Cue::SHOT_SET)
        return;
    if (cue.ball_select != 0) {
        m_console.mouseCtrl->ResetClick();
        return;
    }

    const bool fromHand = m_console.bBallInHand;
    m_console.CalculateError();
    cue.select = Cue::STRUCK;
    m_console.drawTable->BallInHandOff();
    m_console.ShowFineTuner(false);
    SendStrike(fromHand);
    ResetRaiseCue();
    m_console.mouseCtrl->StrikeDone();
}

void DrawMiniCam::SendStrike(bool fromHand) {
    const int tableIdx = server::Registry().Me().tableIdx;
    if (tableIdx == -1)
        return;
    const CVector ball = m_console.balls[0]->m_P;
    const CVector target = ball * 2 - StageToTable(ScreenDisplay().AimPoint());
    game::ShotTimer()->Stop();
    server::Send().SendServerGameStrike(tableIdx, 0, Main::tableCtrl->GetSimEndIdx(tableIdx), target, ball, m_cuetip,
                                        m_console.cue->cuePower, fromHand);

    common::DestroyNoticeDlg();
    common::DestroyFoulDlg();
    common::DestroyFoulMissDlg();
    ++m_console.controlsHelper->g_myShotCount;
    m_console.controlsHelper->ResetHelpDelay();
}

} // namespace brisq
