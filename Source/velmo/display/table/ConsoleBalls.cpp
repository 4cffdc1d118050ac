#include "velmo/display/table/Console.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/CMobileStrike.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/callShots/CCallShots.h"
#include "velmo/display/chalkLines/CChalkLines.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display3D/CRender3D.h"
#include "velmo/display3D/CSphere.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/RulesSnooker.h"
#include "velmo/physics/Racks.h"
#include "velmo/uI/MouseCtrl.h"
#include "velmo/util/Numbers.h"

#include <algorithm>

namespace brisq {

// The set of balls.

void Console::InitTable() {
    InitBalls();
    if (const CTable* table = Main::tableCtrl->ShownTable()) {
        drawTable->SetDrawBallStats(table->gameType);
        Main::tableCtrl->rulesCtrl->SetGameType(table->gameType);
    }
}

void Console::InitBalls() {
    DestroyBalls();
    CreateBalls();
}

void Console::DestroyBalls() {
    balls.clear();
}

void Console::CreateBalls() {
    // The join that asks for the balls racks them too; a full frame stands in for a game type that has no rack.
    const physics::Position frame = physics::RackUp(physics::GAME_15_REDS, 0).value();
    for (const physics::BallState& state : frame)
        balls.push_back(std::make_unique<Ball>(state.m_P.x, state.m_P.y, 0, state.m_colour, int(balls.size())));
    ball_count = MAX_TOTALBALLS;
    Setup();
    ApplyGraphicsOptions();
}

bool Console::HasBall(int ballIdx) const {
    return ballIdx >= 0 && ballIdx < std::ssize(balls);
}

bool Console::ColideWithObjectBall(int ballIdx) const {
    return HasBall(ballIdx) && std::ranges::any_of(balls, [&ball = *balls[ballIdx]](const auto& other) {
               return other.get() != &ball && ball.OverBall(*other);
           });
}

bool Console::BallDetect(int ballIdx, double x, double y, double r2) const {
    return HasBall(ballIdx) && (TableToArea(balls[ballIdx]->m_P) - Point{x, y}).Magnitude2() <= r2;
}

void Console::RemoveBalls() {
    for (int i = 1; HasBall(i); ++i) {
        balls[i]->PotBall();
        balls[i]->ClearPotted();
    }
}

void Console::HideBalls() {
    for (const auto& ball : balls) {
        ball->visible = false;
        ball->bForceDraw = true;
    }
}

void Console::SetCueBall(double x, double y) {
    const CVector position = StageToTable({x, y});
    if (HasBall(0))
        balls[0]->Init(position.x, position.y, 0, physics::CUE_BALL);
}

void Console::DrawBalls() {
    for (const auto& ball : balls) {
        if (!ball->Motionless() || ball->bForceDraw || ball->g_CubBallGrab)
            ball->Draw();
    }
}

// Frames and shots.

void Console::ReRack(bool bTurn1P, int rval, int gameType) {
    if (!Main::tableCtrl->ShownTable())
        return;
    drawTable->chalkLines->ClearChalkLines();
    CRulesCtrl& rules = *Main::tableCtrl->rulesCtrl;
    if (!rules.rules || rules.m_gameType != gameType)
        rules.SetGameType(gameType);
    if (RackBalls(*this, gameType, rval))
        rules.rules->ReRack(bTurn1P, 0, 0, physics::FirstBallOn(gameType));
    for (int slot = 0; Main::b3D && slot < MAX_TOTALBALLS; ++slot) {
        if (CSphere* sphere = render3D->Sphere(slot))
            sphere->InitAdjustOrientation();
    }
    mouseCtrl->ResetClick(false);
}

bool Console::StartShot(const Shot& shot) {
    const bool finite = shot.aim.IsFinite() && shot.ballPosition.IsFinite() && shot.tip.IsFinite() &&
                        CVector{shot.error, shot.power}.IsFinite();
    if (!finite || !HasBall(shot.ballIdx) || SimStage == SIM_RUNNING)
        return false;

    SimStage = SIM_RUNNING;
    drawTable->ToggleBallInHand(true);
    HitCushionBallsInit();
    Set2DActive();
    balls[shot.ballIdx]->Strike(shot.aim, shot.ballPosition, shot.tip, shot.error, shot.power, shot.rollOff);

    cue->ShowStrike(shot.aim - shot.ballPosition, shot.power, shot.tip.x, shot.ballIdx);
    cue->HideCuePowerText();
    HideSightLines();
    HideGhostBall();
    powerBar->Enable(false);
    powerBar->pbarText.RemoveFromRender();
    powerBar->powerPercent = CPowerBar::MIN_POWER;
    powerBar->UpdatePowerBar();
    drawTable->callShotsCtrl->_pocketIdx = shot.calledPocket;
    drawTable->callShotsCtrl->Hide();
    drawTable->chalkLines->CreateChalkLine(shot.aim, shot.ballPosition, shot.tip, shot.power);
    return true;
}

void Console::HitCushionBallsInit() {
    for (const auto& ball : balls)
        ball->m_hitCushion = 0;
}

void Console::ProcessBalls() {
    const bool running = SimStage == SIM_RUNNING;
    bActiveSim = running && StepBalls(*this);
    if (running && !bActiveSim)
        SimEndReceive();
}

void Console::SimEndReceive() {
    SimStage = SIM_ENDED;
    controlsHelper->ResetHelpDelay();
    for (const auto& ball : balls) {
        if (ball->OnTable()) {
            ball->Stop();
            ball->m_flags |= Ball::Flg_BALL_MOTIONLESS;
        }
    }
    balls[0]->Set2DActive(true);

    const User& me = server::Registry().Me();
    CTable* table = Main::tableCtrl->Table(me.tableIdx);
    if (table && me.seatIdx != -1 && (table->BothPressedStart() || table->IsPractice())) {
        table->SimEndIdx = SaturatingAdd(table->SimEndIdx, 1);
        server::Send().SendServerBalls();
        if (Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE)
            mouseCtrl->ResetClick();
    }
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        drawTable->mobileBallStrike->SimEnd();
}

// The 3D view.

void Console::Setup() {
    if (Main::b3D && !balls.empty())
        Init3DBalls();
}

void Console::Init3DBalls() {
    for (const auto& ball : balls) {
        ball->Init3D();
        if (ball->m_idx != 0 && ball->Potted())
            ball->PotBall();
    }
    render3D->UpdateBalls();
    ApplyGraphicsOptions();
}

void Console::ApplyGraphicsOptions() {
    render3D->SetDetail(Main::g_graphicsDetail);
    render3D->SetAntiAlias(Main::g_antiAlias > 0);
}

void Console::Enable3D(bool on) {
    if (on)
        return;
    for (const auto& ball : balls) {
        ball->visible = ball->bForceDraw = true;
        ball->alpha = 1;
    }
    // The registry of tables comes with the lobby, after the table screen.
    if (const CTable* table = Main::tableCtrl ? Main::tableCtrl->ShownTable() : nullptr)
        drawTable->SetDrawBallStats(table->gameType);
}

void Console::Show3D(bool show) {
    if (!Main::b3D)
        return;
    if (!show)
        render3D->Clear();
    render3D->ShowView(show);
}

void Console::Set2DActive() {
    for (const auto& ball : balls)
        ball->Set2DActive(false);
}

void Console::SetTextures(bool on) {
    for (const auto& ball : balls)
        ball->SetTextures(on);
}

} // namespace brisq
