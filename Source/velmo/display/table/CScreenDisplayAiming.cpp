#include "velmo/display/table/CScreenDisplay.h"

#include "Main.h"
#include "velmo/display/aiming/Angles.h"
#include "velmo/display/aiming/CMobileStrike.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawAimFineTuner.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/ObstacleCourse.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/uI/MouseCtrl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisq {
namespace {

constexpr double ZONE_RADIUS = 24; ///< Pixels.
constexpr double ZONE_EASING = 0.07;
constexpr double FULL_DIST = 400;
constexpr int BLINK_FRAMES = 60;

Console& TableScreen() {
    return *game::TheConsole();
}

Point Pointer() {
    return {common::MouseX(), common::MouseY()};
}

/// Whether the pointer is busy with the cue ball or a control, and must leave the aim alone.
bool PointerIsTaken() {
    const Console& console = TableScreen();
    return common::CueBallGrab() || console.powerBar->g_mouseDown || console.drawMiniCam->bMouseDown;
}

bool OverPlayerList() {
    return common::PlayerList()->bOnMouseOver;
}

/// Slow movements turn the mobile type's aim by very little, and a flick swings it round.
double TurnFor(double pixels) {
    return std::copysign(std::pow(std::abs(pixels), 2.8), pixels) / (Main::gameScaleY * 100000);
}

} // namespace

void CScreenDisplay::Process() {
    m_zone = m_zone + (m_reference - m_zone) * ZONE_EASING;
    if (++frames % BLINK_FRAMES == 0)
        newFeature.Blink();
}

void CScreenDisplay::OnMouseDown(double x, double y) {
    if (_fullScreenSpr.MouseDown(x, y))
        OnFullScreenClick();
    if (!PlayersTurn())
        return;
    bMouseDown = true;
    const Cue& cue = *TableScreen().cue;
    if (PointerIsTaken() || (Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE && cue.select != Cue::AIM_CHOSEN))
        return;
    m_previous = m_follower = m_reference = m_zone = {x, y};
    angleRad = cue.cueAngle * DEG2RAD;
}

void CScreenDisplay::MouseUp(double x, double y) {
    bMouseDown = false;
    Console& console = TableScreen();
    if (console.bActiveSim || console.cue->select != Cue::AIM_CHOSEN || !PlayersTurn())
        return;
    console.cue->ShowCue();
    console.MouseMove(x, y);
    console.drawTable->mobileBallStrike->MouseUp();
}

void CScreenDisplay::MouseMove(double x, double y) {
    if (common::InLobby())
        return;
    _fullScreenSpr.MouseMove(x, y);
    if (TableScreen().bActiveSim || common::IMCtrl()->OverIM())
        return;

    const Point before = AimPoint();
    switch (Main::g_bContrlType) {
    case Main::CONTROL_TYPE_PC_BASIC:
        MouseMoveControlC({x, y});
        break;
    case Main::CONTROL_TYPE_PC_ADVANCE:
        MouseMoveControlB({x, y});
        break;
    case Main::CONTROL_TYPE_MOBILE:
        MouseMoveControlA({x, y});
        break;
    }
    // The strike goes by the aim point, so the lines must never trail it.
    if (AimPoint() != before)
        TableScreen().ResetCueUpdate();
}

// The mobile type: movement turns the aim.

void CScreenDisplay::MouseMoveControlA(Point pointer) {
    const Console& console = TableScreen();
    const CVector move = pointer - std::exchange(m_previous, pointer);
    if (PointerIsTaken() || OverPlayerList() || console.drawTable->mobileBallStrike->bActive ||
        console.cue->select != Cue::AIM_CHOSEN)
        return;
    console.controlsHelper->OnMouseMove();
    angleRad += TurnFor(move.x) + TurnFor(move.y);

    // The angle is the cue's, on the screen, but the distance counts in table units.
    const Point ball = console.cue->spos;
    const CVector along{std::cos(angleRad), std::sin(angleRad)};
    const double unitsPerPixel = (StageToTable(ball + along) - StageToTable(ball)).Magnitude();
    SetAimPoint(ball + along * (dist / FULL_DIST * CPowerBar::FULL_POWER_DISTANCE / unitsPerPixel));
}

void CScreenDisplay::InitMouseMove() {
    dist = FULL_DIST;
    TableScreen().cue->UpdateXY();
}

void CScreenDisplay::UpdateMobileStrike() {
    TableScreen().drawTable->mobileBallStrike->Show();
}

void CScreenDisplay::SetPowerDistance(double power) {
    const Console& console = TableScreen();
    Cue& cue = *console.cue;
    dist = power / console.powerBar->MAX_POWER_AVAILABLE * FULL_DIST;
    cue.UpdateXY();
    cue.epos = cue.spos + UnitVector(cue.cueAngle) * dist;
}

// The mouse types: the ball is sent towards a follower of the pointer.

void CScreenDisplay::MoveFollower(Point pointer, std::optional<int> dampingExponent) {
    const CVector move = pointer - std::exchange(m_previous, pointer);
    const double fromCentre = (pointer - m_zone).Magnitude() / ZONE_RADIUS;
    if (dampingExponent && fromCentre < 1) {
        m_follower = m_follower + move * (std::pow(fromCentre, *dampingExponent) / 2);
    } else {
        m_follower = m_follower + move;
        m_follower = m_follower + (pointer - m_follower) / 100;
    }
}

bool CScreenDisplay::AcceptAimingMove(Point pointer) {
    const Console& console = TableScreen();
    const auto& tuner = console.drawAimFineTuner;
    const bool overControl = console.powerBar->bMouseOver || (tuner && tuner->bMouseOver) || OverPlayerList();
    if (console.cue->select != Cue::AIM_CHOSEN || PointerIsTaken() || overControl)
        return false;
    m_reference = pointer;
    console.controlsHelper->OnMouseMove();
    return true;
}

// The advance type: the follower's distance is the power.

void CScreenDisplay::MouseMoveControlB(Point pointer) {
    const Console& console = TableScreen();
    MoveFollower(pointer, console.m_strikeDist > 0 ? std::optional(3) : std::nullopt);
    if (AcceptAimingMove(pointer))
        SetAimPoint(console.cue->spos + (console.cue->spos - m_follower));
}

// The basic type: the follower gives the direction alone, and a drag the power.

void CScreenDisplay::MouseMoveControlC(Point pointer, bool mayReset) {
    const Console& console = TableScreen();
    const Cue& cue = *console.cue;
    if (cue.select == Cue::STRUCK || (Main::g_bMouseOverCueBall && !Main::g_bCueBallGrab))
        return;
    if (cue.select == Cue::SHOT_SET && !console.mouseCtrl->m_bShotLocked) {
        DragPower(pointer);
        return;
    }
    WatchPlayingArea(mayReset);
    FollowBasicAim(pointer);
}

void CScreenDisplay::FollowBasicAim(Point pointer) {
    const Cue& cue = *TableScreen().cue;
    if (cue.select != Cue::AIM_CHOSEN)
        return;
    MoveFollower(pointer, 2);
    if (AcceptAimingMove(pointer) && !bMouseDown)
        SetAimPoint(cue.spos + (cue.spos - m_follower).Normalized());
}

void CScreenDisplay::Refresh() {
    FollowBasicAim(Pointer());
}

void CScreenDisplay::DragPower(Point pointer) {
    CPowerBar& bar = *TableScreen().powerBar;
    bar.powerPercent = std::min(bar.MAX_POWER_AVAILABLE, (pointer - m_reference).Magnitude() / _screenHeight * 200);
    bar.UpdatePower();
}

void CScreenDisplay::WatchPlayingArea(bool mayReset) {
    const Console& console = TableScreen();
    const bool away =
        !GetActiveCue() || Main::g_bCueBallGrab || game::TableSetupDlg()->visible || common::ExitTableDlgOpen();
    const bool holdingCue = console.cue->select != Cue::AIMING;
    if (away && holdingCue && mayReset)
        console.mouseCtrl->ResetClick(false, false, false);
    else if (!away && !holdingCue)
        console.mouseCtrl->SelectCueBall();
}

bool CScreenDisplay::GetActiveCue() const {
    constexpr double RAIL_SHARE = 97 / ObstacleCourse::transcHeightStd;
    const int tableType = Main::tableCtrl->GetTableType(common::MyTableIdx());
    const double margin = tableType == 0 || tableType == 1 ? 0.7 * RAIL_SHARE * Main::_tableHeight : 0;
    const Rect area{TableOrigin().x + margin, TableOrigin().y + margin, Main::_tableWidth - 2 * margin,
                    Main::_tableHeight - 2 * margin};
    return area.Contains(Pointer().x, Pointer().y);
}

} // namespace brisq
