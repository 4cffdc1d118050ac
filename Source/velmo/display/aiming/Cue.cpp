#include "velmo/display/aiming/Cue.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/Angles.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/aiming/DrawSightLine.h"
#include "velmo/display/cueChanger/CueCatalogue.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/util/FloatUtil.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisq {
namespace {

constexpr double PICTURE_WIDTH = 1024, PICTURE_HEIGHT = 21;
constexpr int CUE_LAYER = 7;
constexpr double LENGTH_TO_TABLE_WIDTH = 0.45;
constexpr double SIGHT_LINE_SPREAD = 0.5;

// Frames.
constexpr int UPDATE_INTERVAL = 90, FIRST_UPDATE_DELAY = 60;
constexpr int STROKE_FRAMES = 70, STROKE_FADE_FRAMES = 30;

// Pixels from the ball's centre to the tip, as the forward stroke starts and ends.
constexpr double STROKE_START = 10, STROKE_END = 4.95;

/// The atlas has a tile for each of the shop's pictures, under the file's name.
std::string TileOf(int cueIdx) {
    const std::string_view path = CUES[cueIdx].picture;
    return std::string(path.substr(path.rfind('/') + 1));
}

bool HasCompany() {
    return !common::InLobby() && server::Registry().GetTotalUsersAtTable(common::MyTableIdx()) > 1;
}

} // namespace

Cue::Cue(Console& console) : m_console(console), cueRSprite(TileOf(0), PICTURE_WIDTH, PICTURE_HEIGHT, CUE_LAYER) {}

// The player's own aim.

bool Cue::SetBallSelect(int ballIdx) {
    if (select != AIMING)
        return false;
    ball_select = ballIdx;
    cuePower = 1;
    cuePowerOld = -1;
    cueingTimer = 0;
    cueAngle = cueAngleTarget = 0;
    return true;
}

void Cue::UpdateXY() {
    if (!m_console.HasBall(ball_select))
        return;
    const CVector& ball = m_console.balls[ball_select]->m_P;
    _x = Console::V2Sx(ball.x);
    _y = Console::V2Sy(ball.y);
    spos = TableToStage(ball);
}

void Cue::UpdateCue(Point aim, bool updatePower) {
    if (select == AIMING || !PlayersTurn())
        return;
    UpdateXY();
    epos = aim;
    if (updatePower) {
        CPowerBar& bar = *m_console.powerBar;
        const double distance = (StageToTable(epos) - StageToTable(spos)).Magnitude();
        cuePower = std::min(distance / CPowerBar::FULL_POWER_DISTANCE, 1.0) * bar.MAX_POWER_AVAILABLE;
        bar.powerPercent = cuePower;
        bar.UpdatePowerBar();
    }
    vectd = (epos - spos).Normalized();
    cueAngle = cueAngleTarget = epos == spos ? 90 : AngleOf(vectd);
    m_console.drawSightLineCueBall->UpdateSightLine({_x, _y}, cueAngle, SIGHT_LINE_SPREAD);
    UpdatePowerStr();
}

void Cue::ProcessTriggered() {
    if (common::CueBallGrab() || m_console.bActiveSim || !PlayersTurn())
        return;
    const bool following = select == AIM_CHOSEN && ball_select != NO_BALL;
    if (following) {
        epos_orig = ScreenDisplay().AimPoint();
        UpdateCue(epos_orig);
        bDoOnce = true;
    }
    if (following || select == SHOT_SET) {
        cueTipX = m_console.drawMiniCam->GetSpin().x;
        bUpdateServer = true;
    }
    if (select == SHOT_SET && std::exchange(bDoOnce, false))
        SendServerCue();
}

void Cue::UpdatePowerStr() {
    if (std::floor(cuePower + 0.5) != std::floor(cuePowerOld + 0.5)) {
        cuePowerOld = cuePower;
        cuePowerText.UpdateText(NumberText(FloatUtil::fixedFloat(cuePower, cuePower < 1 ? 1 : 0)) + "%");
        cuePowerText.AddToRender();
    }
    // Below the ball and to its right, wherever the cue lies.
    cuePowerText.SetPosition(spos.x + 6 * Main::gameScaleX, spos.y + 12 * Main::gameScaleY);
}

void Cue::ResetClick() {
    select = AIMING;
    ball_select = NO_BALL;
    cuePowerOld = -1;
    if (PlayersTurn() && HasCompany())
        server::Send().SendServerCancelShot();
}

// What the others at the table see.

void Cue::ResetTimerCueUpdate() {
    ServerUpdateTimer = UPDATE_INTERVAL - FIRST_UPDATE_DELAY;
}

double Cue::Signature() const {
    return cueAngle + cuePower + cueTipX + cueType + ball_select;
}

void Cue::SendServerCue() {
    if (Signature() == lastCueUpdateID || common::InLobby())
        return;
    cueTipX = select == AIMING ? 0 : m_console.drawMiniCam->GetSpin().x;
    cueType = server::Registry().Me().cueIdx;
    lastCueUpdateID = Signature();
    if (HasCompany()) {
        bUpdateServer = false;
        server::Send().SendServerCue(cueAngle, cuePower, cueTipX, cueType, ball_select);
    }
}

// Another player's cue.

void Cue::ServerUpdateCue(double angle, double power, double tipX, int ballIdx, bool force) {
    if (!CVector{angle, power, tipX}.IsFinite() || (ballIdx != NO_BALL && !m_console.HasBall(ballIdx)))
        return;
    cueAngleTarget = std::fmod(angle, 360);
    if (force || !IsShowing())
        cueAngle = cueAngleTarget;
    cuePower = std::clamp(power, 0.0, 100.0);
    cueTipX = std::clamp(tipX, -1.0, 1.0);
    ball_select = ballIdx;
    UpdateXY();
    UpdatePlayersCue();
    ShowCue();
}

double Cue::GetAngleDeg(const CVector& direction) {
    return AngleOf(-direction);
}

double Cue::GetShortAngle(double from, double to) {
    return std::remainder(to - from, 360);
}

void Cue::ProcessCueFromServer() {
    const double step = GetShortAngle(cueAngle, cueAngleTarget) * 0.1;
    cueAngle = std::abs(step) < 0.01 ? cueAngleTarget : cueAngle + step;
}

void Cue::UpdatePlayersCue() {
    const CTableCtrl& tables = *Main::tableCtrl;
    const int seat = tables.rulesCtrl->IsTurn1P() ? 0 : 1;
    const int slot = std::max(tables.GetPlayerIdx(common::MyTableIdx(), seat), 0);
    int cueIdx = server::Registry().users[slot].cueIdx;
    if (cueIdx < 0 || cueIdx >= MAX_CUES)
        cueIdx = 0;
    if (std::exchange(m_cueidx, cueIdx) != cueIdx)
        cueRSprite.UpdateTile(TileOf(cueIdx));
}

// Drawing.

void Cue::ShowCue() {
    const bool mayBePlacingBall = m_console.bBallInHand && (common::MouseIsDown() || common::RightMouseIsDown());
    if (mayBePlacingBall)
        return;
    cueStrikeTimer = 0;
    cueRSprite.AddToRender();
    cueRSprite.SetAlpha(1);
    ProcessCue();
}

void Cue::HideCue() {
    cueStrikeTimer = 0;
    cueRSprite.RemoveFromRender();
}

void Cue::Resize() {
    const double scale = Main::_tableWidth * LENGTH_TO_TABLE_WIDTH / PICTURE_WIDTH;
    cueRSprite.SetScale(scale, scale);
    if (cueStrikeTimer > 0)
        HideCue(); // The ball has left the place that the stroke is drawn at.
    UpdateXY();
}

void Cue::ShowStrike(const CVector& direction, double power, double tipX, int ballIdx) {
    select = STRUCK;
    ServerUpdateCue(GetAngleDeg(direction), power, tipX, ballIdx, true);
    cueStrikeTimer = STROKE_FRAMES;
    cueing_strikedist = 0;
    cueing_strikedist_vel = 0.01;
}

void Cue::Process() {
    if (cueStrikeTimer > 0) {
        ShowCueStrike();
        return;
    }
    if (ball_select == NO_BALL || m_console.SimStage != Console::SIM_IDLE)
        return;
    cueingTimer += 0.1;
    ServerUpdateTimer = std::min(ServerUpdateTimer + 1, UPDATE_INTERVAL);
    if (bUpdateServer && ServerUpdateTimer == UPDATE_INTERVAL && PlayersTurn()) {
        ServerUpdateTimer = 0;
        SendServerCue();
    }
    ProcessCueFromServer();
    ProcessCue();
}

void Cue::ProcessCue() {
    if (!IsShowing())
        return;
    // Practice strokes, which lengthen with the power.
    const double swing = cuePower / 10 + 3 - std::cos(0.8 * cueingTimer) * (cuePower / 12 + 4);
    PlaceTip((swing * Main::gameScaleY + 13) * Main::gameScale, 8 * cueTipX * Main::gameScale);
}

void Cue::ShowCueStrike() {
    cueing_strikedist += cueing_strikedist_vel;
    cueing_strikedist_vel = (cueing_strikedist_vel + 0.2) * 0.98;
    PlaceTip(std::max(STROKE_START - cueing_strikedist, STROKE_END), 17 * cueTipX);

    // Each frame draws the fade as the frame before left it and a tenth brighter, so that the last frame drawn still
    // shows the cue at a sixth.
    if (--cueStrikeTimer == 0)
        HideCue();
    else
        cueRSprite.SetAlpha(std::min(1.0, (cueStrikeTimer + 1.0) / STROKE_FADE_FRAMES + 0.1));
}

void Cue::PlaceTip(double back, double side) {
    // The picture turns about its corner, and it is the middle that must lie on the line.
    const CVector along = UnitVector(cueAngle);
    const Point corner = spos + along * back + LeftOf(along) * (side + cueRSprite.height / 2);
    cueRSprite.SetPosition(corner.x, corner.y);
    cueRSprite.SetRotation(cueAngle * DEG2RAD);
}

} // namespace brisq
