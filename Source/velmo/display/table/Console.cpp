#include "velmo/display/table/Console.h"

#include "Main.h"
#include "platform/Sound.h"
#include "velmo/comms/Server.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawAimFineTuner.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/aiming/DrawSightLine.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display3D/CRender3D.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/physics/Simulation.h"
#include "velmo/uI/MouseCtrl.h"

namespace brisq {
namespace {

// Each click of two balls spends from a budget that is paid back by one a frame, so that a break-off is no roar.
constexpr int CLICK_COST = 20, CLICK_BUDGET = 80;

} // namespace

// Setting up.

Console::Console()
    : gameEndpracticeRSprite("endpracticebtn.png", 149, 32, 5, "endpracticebtn_mo.png"),
      ghostBall_spr("cueballghost.png", 35, 35, 5), ghostBallNo_spr("cueballnoghost.png", 35, 35, 5) {}

Console::~Console() = default;

void Console::Init() {
    mouseCtrl = std::make_unique<MouseCtrl>(*this);
    drawTable = std::make_unique<DrawTable>(*this);
    cue = std::make_unique<Cue>(*this);
    drawMiniCam = std::make_unique<DrawMiniCam>(*this);
    powerBar = std::make_unique<CPowerBar>(*this);
    drawSightLineCueBall = std::make_unique<DrawSightLine>();
    drawSightLineObjectBall = std::make_unique<DrawSightLine>();
    controlsHelper = std::make_shared<CControlsHelper>();
    Setup();
    drawTable->InitTableSpr();
    Enable3D(false);
    SetTextures(false);
}

void Console::Setup3D() {
    render3D = std::make_shared<CRender3D>();
    render3D->bSupports3D = false;
    render3D->bReady = true;
    Main::VPTableWidth = physics::TABLE_WIDTH;
    Main::VPTableHeight = physics::TABLE_HEIGHT;
    Main::b3D = Main::b3D_HW = Main::bTextures = false;
}

void Console::InitRenderEngineGame() {
    powerBar->Init();
}

void Console::ReSize() {
    for (const auto& ball : balls)
        ball->Resize();
    const double ghostScale = 0.33 * Main::_scaleFactor;
    ghostBall_spr.SetScale(ghostScale, ghostScale);
    ghostBallNo_spr.SetScale(ghostScale, ghostScale);
    gameEndpracticeRSprite.SetScale(Main::gameScaleY, Main::gameScaleY);
    gameEndpracticeRSprite.SetExtraRadius(Main::bMobile ? 20 * Main::gameScaleY : 0);
    powerBar->Resize();
    cue->Resize();
    controlsHelper->Resize();
    if (drawAimFineTuner) {
        drawAimFineTuner->Resize();
        mouseCtrl->PlaceFineTunerInfo(drawAimFineTuner->Centre());
    }
    mouseCtrl->PlaceCueInfo();
    game::UpdateTableTextLaidOut();
    if (gameButtons)
        gameButtons->Resize();
}

// The frame.

void Console::ProcessEnterFrame() {
    if (common::InLobby())
        return;
    if (playRateSFX > 0)
        --playRateSFX;
    TableInfoText.Process();
    TableInfoTextSub.Process();
    mouseCtrl->Process();

    for (int subStep = 0; subStep < physics::SUB_STEPS_PER_FRAME; ++subStep)
        ProcessBalls();
    DrawBalls();

    drawMiniCam->Process();
    cue->Process();
    controlsHelper->Process();
    if (drawAimFineTuner && !drawAimFineTuner->ProcessEnterFrame())
        ShowFineTuner(false);
    drawTable->Process();
}

// The pointer. A request can bring news that changes the table before it returns, so the balls are taken by index.

void Console::MouseDown(double x, double y) {
    if ((gameButtons && gameButtons->MouseDown(x, y)) || drawTable->MouseDown(x, y))
        return;
    if (!bActiveSim) {
        drawMiniCam->MouseDown(x, y);
        powerBar->MouseDown(x, y);
        if (drawAimFineTuner)
            drawAimFineTuner->MouseDown(x, y);
        for (int i = 0; HasBall(i); ++i)
            balls[i]->MouseDown(x, y);
    }
    if (MayEndPractice() && gameEndpracticeRSprite.MouseDown(x, y) && !common::PlayerList()->bUpSized)
        OnGameEndpracticeClick();
}

void Console::MouseMove(double x, double y) {
    if (!bActiveSim) {
        ResetCueUpdate();
        for (const auto& ball : balls)
            ball->MouseMove(x, y);
        if (drawAimFineTuner)
            drawAimFineTuner->MouseMove(x, y);
    }
    if (gameButtons)
        gameButtons->MouseMove(x, y);
    drawTable->MouseMove(x, y);
    if (MayEndPractice())
        gameEndpracticeRSprite.MouseMove(x, y);

    if (bActiveSim || !PlayersTurn() || !game::GameReady())
        return;
    drawMiniCam->MouseMove(x, y);
    if (SimStage == SIM_IDLE && HasBall(0)) {
        powerBar->ProcessTriggered(y);
        balls[0]->ProcessTriggered();
    }
}

void Console::MouseUp(double x, double y) {
    for (const auto& ball : balls)
        ball->MouseUp();
    if (drawAimFineTuner)
        drawAimFineTuner->MouseUp();
    drawTable->MouseUp(x, y);
}

/// A click that sets or tunes a shot must not end the practice because it happens to fall on the button.
bool Console::MayEndPractice() const {
    const bool aimFollowsMouse = cue->select == Cue::AIM_CHOSEN && Main::g_bContrlType != Main::CONTROL_TYPE_MOBILE;
    return !aimFollowsMouse && !(drawAimFineTuner && drawAimFineTuner->bMouseOver);
}

void Console::OnGameEndpracticeClick() {
    const CTable* table = Main::tableCtrl->ShownTable();
    if (table && table->IsPractice())
        server::Send().SendServerPractice(common::MyTableIdx(), false, false);
}

// Units.

double Console::S2Vx(double x) {
    return x * Main::ScreenToVPTableWidth;
}

double Console::S2Vy(double y) {
    return y * Main::ScreenToVPTableHeight;
}

double Console::V2Sx(double x) {
    return x * Main::VPToScreenTableWidth;
}

double Console::V2Sy(double y) {
    return y * Main::VPToScreenTableHeight;
}

// Parts that come and go.

void Console::ShowFineTuner(bool show) {
    if (!show) {
        drawAimFineTuner.reset();
        mouseCtrl->RemoveFineTunerInfoText();
    } else if (!drawAimFineTuner) {
        drawAimFineTuner = std::make_unique<DrawAimFineTuner>(*this);
    }
}

void Console::ResetFineTuner() {
    if (drawAimFineTuner)
        drawAimFineTuner->Reset();
}

void Console::AddControlsHelper() {
    if (!controlsHelper->Parent())
        Main::_contentLayer->AddChild(controlsHelper);
}

void Console::RemoveControlsHelper() {
    controlsHelper->RemoveFromParent();
}

void Console::CreateButtonsDlg() {
    DestroyButtonsDlg();
    gameButtons = std::make_unique<CGameButtons>();
}

void Console::DestroyButtonsDlg() {
    if (gameButtons)
        gameButtons->Destroy();
    Retire(gameButtons);
}

// Sounds.

void Console::PlaySFX_CueStrike(double volume) {
    Sound::Play("sfx/cuestrike2.ogg", volume);
}

void Console::PlaySFX_Ball2Pocket(double volume) {
    Sound::Play("sfx/Ball2Pocket.ogg", volume);
}

void Console::PlaySFX_Ball2Ball(double volume) {
    if (playRateSFX >= CLICK_BUDGET)
        return;
    playRateSFX += CLICK_COST;
    Sound::Play("sfx/ball2ball.ogg", volume);
}

} // namespace brisq
