#include "velmo/general/TableView.h"

#include "velmo/comms/wire/GameMessages.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/callShots/CCallShots.h"
#include "velmo/display/hud/CTutorial.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/Game.h"
#include "velmo/uI/MouseCtrl.h"

#include "Main.h"

namespace brisq::table_view {

namespace {

Console& Screen() {
    return *game::TheConsole();
}

CVector Widen(const wire::Vector3& v) {
    return {v.x, v.y, v.z};
}

} // namespace

bool Simulating() {
    return Screen().bActiveSim;
}

bool Idle() {
    return Screen().SimStage == Console::SIM_IDLE;
}

bool StartShot(const wire::StrikeEcho& echo) {
    const wire::Stroke& stroke = echo.stroke;
    const Console::Shot shot{
        .ballIdx = echo.ballIdx,
        .aim = Widen(stroke.aimPoint),
        .ballPosition = Widen(stroke.cueBallPos),
        .tip = Widen(stroke.cueTip),
        .error = double{stroke.aimError} * echo.errorFactor,
        .power = stroke.power,
        .rollOff = static_cast<double>(echo.rollOff),
        .calledPocket = echo.pocketIdx,
    };
    return Screen().StartShot(shot);
}

void ResetSimStage() {
    Screen().ResetSimStage();
}

std::vector<wire::BallRecord> BallRecords() {
    const Console& console = Screen();
    std::vector<wire::BallRecord> records;
    for (int i = 0; i < console.ball_count; ++i) {
        const Ball& ball = *console.balls.at(i);
        records.push_back({i, ball.m_colour, ball.m_flags, ball.m_hitCushion, ball.m_InsidePocketIdx,
                           static_cast<float>(ball.m_P.x), static_cast<float>(ball.m_P.y)});
    }
    return records;
}

CVector CueBallPosition() {
    return Screen().balls.at(0)->m_P;
}

int FirstHit() {
    return Screen().m_dominoHit1st;
}

double CueError() {
    return Screen().m_cueError;
}

int CalledPocket() {
    return Screen().drawTable->callShotsCtrl->_pocketIdx;
}

void ReRack(bool turn1P, int ridx, int gameType) {
    Screen().ReRack(turn1P, ridx, gameType);
}

void ShowOpponentCue(const wire::CueMoved& message) {
    Screen().cue->ServerUpdateCue(message.angle, message.power, message.tipX, message.ballIdx);
}

void HideCue() {
    Screen().cue->HideCue();
}

void PlayersCueChanged() {
    Screen().cue->UpdatePlayersCue();
}

void ResetClick() {
    Screen().mouseCtrl->ResetClick(false);
}

CButtonRender* SitButton(int seat) {
    const DrawTable& table = *Screen().drawTable;
    return (seat == 0 ? table.sit1PButton : table.sit2PButton).get();
}

void ToggleBallInHand(bool off) {
    Screen().drawTable->ToggleBallInHand(off);
}

void ShowEndPracticeButton(bool show) {
    Screen().ShowEndPracticeButton(show);
}

void SetDrawBallStats(int gameType) {
    Screen().drawTable->SetDrawBallStats(gameType);
}

void UpdateTableButtons() {
    Screen().drawTable->UpdateTableButtons();
}

void EnableTutorial() {
    if (const auto& tutorial = Screen().drawTable->tutorialCtrl)
        tutorial->enable();
}

} // namespace brisq::table_view
