// The queued messages of a frame: start presses, final ball states, cue-ball placements, foul decisions and undos.

#include "velmo/general/CGameCtrl.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/display/callShots/CCallShots.h"
#include "velmo/display/hud/CScoreStats.h"
#include "velmo/display/hud/DrawSnookerStats.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/facebook/FBSession.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/PopUpStack.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/uI/MouseCtrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brisq {
namespace {

constexpr int ANNOUNCEMENT_FRAMES = 120;
constexpr double ANNOUNCEMENT_SCALE = 1.2;

/// Null unless the index names the table on screen.
CTable* OwnTable(int tableIdx) {
    return tableIdx == common::MyTableIdx() ? Main::tableCtrl->ShownTable() : nullptr;
}

bool InPlay(const CTable& table) {
    return table.BothPressedStart() || table.IsPractice();
}

bool IsSound(const wire::BallState& state) {
    const auto finite = [](const wire::BallRecord& ball) { return std::isfinite(ball.x) && std::isfinite(ball.y); };
    return (state.turn1P == 0 || state.turn1P == 1) && state.balls.size() <= physics::MAX_BALLS &&
           std::ranges::all_of(state.balls, finite);
}

struct Scores {
    int score1P, break1P, score2P, break2P;

    static Scores Unpack(int32_t word) { return {word >> 24 & 0xFF, word >> 16 & 0xFF, word >> 8 & 0xFF, word & 0xFF}; }

    void WriteTo(RulesSnooker& rules) const {
        rules.m_score1P = score1P;
        rules.m_break1P = break1P;
        rules.m_score2P = score2P;
        rules.m_break2P = break2P;
    }
};

} // namespace

void CGameCtrl::ProcessBallsReceive(const wire::BallState& state) {
    CTable* table = OwnTable(state.tableIdx);
    if (!bGameReady || !table || !IsSound(state))
        return;
    UpdateTableText();
    if (!InPlay(*table))
        return;

    CRulesCtrl& rulesCtrl = *Main::tableCtrl->rulesCtrl;
    const bool turn1P = state.turn1P == 1;
    table->bTurn1P = turn1P;
    table->SimEndIdx = state.SimEndIdx;
    rulesCtrl.rules->m_nextBall = state.nextBall;
    Scores{state.score1P, state.break1P, state.score2P, state.break2P}.WriteTo(*rulesCtrl.rules);
    PlaceBalls(state);

    rulesCtrl.SimEnd(state.tableIdx, table->practice != 0, !state.bRules);
    if (!state.bRules) {
        rulesCtrl.UpdateTurn(turn1P);
        // A newcomer's clock goes on from where the table's stands.
        const int left = state.shotTimeLeft;
        if (left == wire::BallState::CLOCK_WAITS)
            rulesCtrl.rules->WaitForAnswer();
        else if (left > 0 && left <= table->ShotTime() && shotTimer->IsRunning())
            shotTimer->SetShotTime(left);
    }
    console->drawTable->UpdateStatsTimerReset();
}

/// Ends the shot with the balls where the message has them. A ball without a record is off the table.
void CGameCtrl::PlaceBalls(const wire::BallState& state) {
    physics::Position position = GetPosition(*console);
    for (physics::BallState& ball : position)
        ball.m_flags = 0;
    for (const wire::BallRecord& record : state.balls) {
        if (record.ballIdx < 0 || record.ballIdx >= std::ssize(state.balls))
            continue;
        physics::BallState& ball = position[record.ballIdx] = {};
        ball.m_P = {record.x, record.y};
        ball.m_colour = record.m_colour;
        ball.m_flags = record.m_flags;
        ball.m_hitCushion = record.m_hitCushion;
        ball.m_InsidePocketIdx = record.m_InsidePocketIdx;
    }
    SetPosition(*console, position);

    console->m_dominoHit1st = state.firstHit;
    console->drawTable->callShotsCtrl->Show();
    Main::tableCtrl->SetSimEnd(state.tableIdx, true);
    console->ResetSimStage();
}

void CGameCtrl::ProcessCueBallReceive(const wire::CueBallPlaced& placed) {
    const CTable* table = OwnTable(placed.tableIdx);
    if (table && InPlay(*table) && std::isfinite(placed.x) && std::isfinite(placed.y))
        console->balls.front()->Init(placed.x, placed.y, 0, physics::CUE_BALL);
}

void CGameCtrl::ProcessPlayerTurnReceive(const wire::PlayerTurn& turn) {
    const CTable* table = OwnTable(turn.tableIdx);
    if (!table || (turn.previous && !IsSound(*turn.previous)))
        return;

    CRulesCtrl& rulesCtrl = *Main::tableCtrl->rulesCtrl;
    // A player who fouled is put back in play; one who was fouled and plays on keeps the turn.
    const bool handedBack = turn.putBack || table->practice != 0 || turn.turn1P != table->bTurn1P;
    rulesCtrl.UpdateTurn(turn.turn1P);
    rulesCtrl.rules->UpdateBallInHand(turn.ballInHand, handedBack);
    if (!Main::tableCtrl->MyShot())
        console->mouseCtrl->ResetClick(false);

    if (turn.previous)
        PutBackPosition(turn);
    else if (turn.putBack)
        PutBackOpeningPosition(turn);
}

/// The shot that is taken back was the frame's first. In a match its foul points stand.
void CGameCtrl::PutBackOpeningPosition(const wire::PlayerTurn& turn) {
    CRulesCtrl& rulesCtrl = *Main::tableCtrl->rulesCtrl;
    RulesSnooker& rules = *rulesCtrl.rules;
    DrawTable& drawTable = *console->drawTable;
    const Scores kept = Main::tableCtrl->GetPractice()
                            ? Scores::Unpack(turn.practiceScores)
                            : Scores{rules.m_score1P, rules.m_break1P, rules.m_score2P, rules.m_break2P};

    console->ReRack(rulesCtrl.IsTurn1P(), 0, rulesCtrl.m_gameType);
    rules.m_score1P = kept.score1P;
    rules.m_score2P = kept.score2P;
    drawTable.drawSnookerStats->UpdateStats();
    drawTable._scoreStats->UpdateScores(kept.score1P, kept.break1P, kept.score2P, kept.break2P, rulesCtrl.IsTurn1P());
    if (Main::tableCtrl->MyShot())
        drawTable.ToggleBallInHand(false);
}

void CGameCtrl::PutBackPosition(const wire::PlayerTurn& turn) {
    const CTable* table = OwnTable(turn.previous->tableIdx);
    if (!table)
        return;
    UpdateTableText();
    if (!InPlay(*table))
        return;

    CRulesCtrl& rulesCtrl = *Main::tableCtrl->rulesCtrl;
    rulesCtrl.rules->m_nextBall = turn.restoreWord & 0xFF;
    if (table->IsPractice())
        Scores::Unpack(turn.practiceScores).WriteTo(*rulesCtrl.rules);
    PlaceBalls(*turn.previous);

    rulesCtrl.SetPrevious((turn.restoreWord & wire::BALL_IN_HAND_BIT) != 0);
    console->drawTable->UpdateStatsTimerReset();
}

void CGameCtrl::ProcessPressedStartReceive(const wire::StartPressed& press) {
    CTableCtrl& tables = *Main::tableCtrl;
    if (tables.GameStarted(common::MyTableIdx()))
        return;

    const bool starting = tables.StartPressed(press.tableIdx, press.seatIdx, press.state != 0);
    CTable* table = OwnTable(press.tableIdx);
    if (!table)
        return;

    if (const auto name = tables.GetPlayer(press.tableIdx, press.seatIdx))
        ShowSecondLine(*name + (press.state == 1 ? " has just clicked Start" : " has just clicked cancelled Start"),
                       SecondLine::UNDER_MAIN, ANNOUNCEMENT_FRAMES, ANNOUNCEMENT_SCALE);
    if (starting) {
        table->bTurn1P = press.turn1P;
        StartGame(press.tableIdx, press.ridx);
        common::DestroyJoinTableDlg();
        common::DestroyNoticeDlg();
        common::PopUps().End({Reason::Kind::MATCH});
        common::PopUps().End({Reason::Kind::FRAME});
    } else {
        UpdateTableText();
    }
    console->drawTable->UpdateTableButtons();
}

void CGameCtrl::StartGame(int tableIdx, int ridx) {
    CTableCtrl& tables = *Main::tableCtrl;
    const CTable& table = tables.m_tables[tableIdx];

    ShowSetupDlg(false);
    common::DestroyRankingsDlg();
    tables.SetSimEnd(tableIdx, true);
    tables.SetSimEndIdx(tableIdx, 0);
    console->ResetSimStage();
    console->ReRack(table.bTurn1P, ridx, table.gameType);
    if (FBSession::AdminMode())
        ChatLine(fmt::format("ridx: {}", ridx), "a75e00");

    // This wipes the table's main line, so the announcement comes after it.
    tables.UpdatePractice(tableIdx, 0);
    ShowMainLine("Game Starting", ANNOUNCEMENT_FRAMES, ANNOUNCEMENT_SCALE);
    console->DestroyButtonsDlg();
    shotTimer->Reset();
    shotTimer->Start();
    if (server::Registry().Me().seatIdx != -1)
        CallHostPage("enableBeforeUnload");

    if (tables.MyTurn())
        console->drawTable->ToggleBallInHand(false);
    else
        console->drawTable->BallInHandOff();
}

} // namespace brisq
