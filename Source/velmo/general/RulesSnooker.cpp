#include "velmo/general/RulesSnooker.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/hud/CScoreStats.h"
#include "velmo/display/hud/CTutorial.h"
#include "velmo/display/hud/DrawSnookerStats.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/rules/Commentary.h"
#include "velmo/rules/Referee.h"
#include "velmo/uI/MouseCtrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace brisq {

static_assert(RulesSnooker::ANY_COLOUR == rules::ANY_COLOUR);

namespace {

constexpr const char* REFEREE_COLOUR = "997711";

Console& Screen() {
    return *game::TheConsole();
}

int TableIdx() {
    return common::MyTableIdx();
}

CTable& Table() {
    return *Main::tableCtrl->ShownTable();
}

int MySeat() {
    return server::Registry().Me().seatIdx;
}

/// A player who has lost the connection is still known by the name that the game started with.
std::string NameOf(size_t seat) {
    const auto& startName = seat == 0 ? Table().P1StartName : Table().P2StartName;
    return Main::tableCtrl->GetPlayer(TableIdx(), static_cast<int>(seat))
        .value_or(startName.value_or(fmt::format("Player {}", seat + 1)));
}

void Announce(const rules::Verdict& verdict, size_t striker) {
    for (const std::string& line : rules::Commentary(verdict, striker, {NameOf(0), NameOf(1)}))
        ChatLine(line, REFEREE_COLOUR);
}

void CloseFoulDialogs() {
    common::DestroyFoulDlg();
    common::DestroyFoulMissDlg();
}

void UpdateTutorial() {
    if (const auto& tutorial = Screen().drawTable->tutorialCtrl)
        tutorial->Update();
}

/// Only the client of the player on turn has the ball in hand.
void SetBallInHand(bool inHand) {
    if (inHand && Main::tableCtrl->MyShot())
        Screen().drawTable->ToggleBallInHand(false);
    else
        Screen().drawTable->BallInHandOff();
}

} // namespace

int RulesSnooker::NumberOfReds() {
    return rules::CountReds(GetPosition(Screen()));
}

bool RulesSnooker::IsTargetLegal(int ballIdx) const {
    return Screen().HasBall(ballIdx) && rules::IsOn(Screen().balls[ballIdx]->m_colour, m_nextBall);
}

void RulesSnooker::ReRack(bool turn1P, int score1P, int score2P, int nextBall) {
    *this = {};
    m_score1P = score1P;
    m_score2P = score2P;
    m_nextBall = nextBall;
    SetTurn(turn1P);
    CloseFoulDialogs();
    StartVisit();
    UpdateTutorial();
}

void RulesSnooker::SimEnd() {
    const rules::Verdict verdict = JudgeStroke();
    // Asked while the turn is still the striker's, so that it opens for the other player. Once the frame is
    // decided there is nothing left to choose.
    m_bAsking = m_bFouled && !verdict.frameOver;
    if (m_bAsking && !Main::tableCtrl->MyTurn())
        common::CreateFoulMissDlg();
    Apply(verdict);
}

void RulesSnooker::SimEndPractice() {
    const rules::Verdict verdict = JudgeStroke();
    Apply(verdict);
    UpdateTutorial();
    FinishPracticeStroke(verdict);
}

rules::Verdict RulesSnooker::JudgeStroke() {
    m_bTurn1P = Table().bTurn1P;
    m_bBreak = false;
    const rules::Frame played = CurrentFrame();
    rules::Verdict verdict = rules::Judge(played, Screen().m_dominoHit1st);
    m_bFouled = verdict.foul != rules::Foul::NONE;
    Announce(verdict, played.striker);
    return verdict;
}

void RulesSnooker::AdoptState() {
    m_bTurn1P = Table().bTurn1P;
    m_bBreak = false;
    // A player who comes back in mid-frame knows no more of the high breaks than the breaks now running.
    m_highBreak1P = std::max(m_highBreak1P, m_break1P);
    m_highBreak2P = std::max(m_highBreak2P, m_break2P);
    for (const auto& ball : Screen().balls)
        ball->ClearPotted();
    m_bAsking = false;
    StartVisit();
}

void RulesSnooker::SimEndShotTimeExpired() {
    const CTable& table = Table();
    const bool shotRuns = !table.bSimEnd || Screen().SimStage != Console::SIM_IDLE;
    if (table.practice != 0 || !table.bGameStarted || shotRuns || m_bFrameOver)
        return;

    m_bTurn1P = table.bTurn1P;
    Screen().drawTable->BallInHandOff(); // A held ball goes back to where the other clients have it.
    const rules::Frame frame = CurrentFrame();
    const rules::Verdict verdict = rules::JudgeTimeUp(frame);
    m_bFouled = true;
    m_bAsking = !verdict.frameOver;
    Announce(verdict, frame.striker);

    if (verdict.frameOver || Main::tableCtrl->MyTurn())
        CloseFoulDialogs();
    else
        common::CreateFoulDlg();

    Apply(verdict);
    Screen().mouseCtrl->ResetClick();
}

void RulesSnooker::UpdateTurn(bool turn1P) {
    SetTurn(turn1P);
    m_bAsking = false;
    StartVisit();
}

void RulesSnooker::WaitForAnswer() {
    m_bAsking = true;
    StartVisit();
}

void RulesSnooker::UpdateBallInHand(int ballInHand, bool handedBack) {
    SetBallInHand(ballInHand == 1);
    if (handedBack && Table().practice != 0)
        ChatLine("Shot has been undone!", REFEREE_COLOUR);
    else if (handedBack)
        ChatLine(NameOf(1 - SeatOnTurn()) + " has put " + NameOf(SeatOnTurn()) + " back into play.", REFEREE_COLOUR);
    UpdateScores();
}

void RulesSnooker::RestoreStatesOld(bool ballInHand) {
    SetPosition(Screen(), rules::Restore(GetPosition(Screen()), m_nextBall, ballInHand));
    m_bFrameOver = false;
    if (Table().practice != 0 && Table().challenge != 0) {
        // A challenge is a single break, and what has been undone is no part of its result.
        m_highBreak1P = m_break1P;
        m_highBreak2P = m_break2P;
    }
    SetBallInHand(ballInHand);
    StartVisit();
}

void RulesSnooker::UpdateScores() {
    const rules::Frame frame = CurrentFrame();
    m_snookersReq1P = m_bFrameOver ? 0 : rules::SnookersRequired(frame, 0);
    m_snookersReq2P = m_bFrameOver ? 0 : rules::SnookersRequired(frame, 1);

    const DrawTable& drawTable = *Screen().drawTable;
    if (drawTable._scoreStats)
        drawTable._scoreStats->UpdateScores(m_score1P, m_break1P, m_score2P, m_break2P, m_bTurn1P);
    if (drawTable.drawSnookerStats)
        drawTable.drawSnookerStats->UpdateStats();
}

void RulesSnooker::SendServerWinner(bool conceded) const {
    const int seat = MySeat();
    if (!CTableCtrl::IsSeat(seat))
        return;
    const auto own = static_cast<uint32_t>(seat == 0 ? m_highBreak1P : m_highBreak2P);
    const auto opponents = static_cast<uint32_t>(seat == 0 ? m_highBreak2P : m_highBreak1P);
    using enum wire::GameOverRequest::Result;
    server::Send().SendServerGameOver(TableIdx(), seat, conceded ? MATCH_FORFEITED : PLAYED_OUT,
                                      static_cast<int>(own << 16 | opponents), m_score1P, m_score2P);
}

rules::Frame RulesSnooker::CurrentFrame() const {
    return {.balls = GetPosition(Screen()),
            .ballOn = m_nextBall,
            .players = {{{m_score1P, m_break1P, m_highBreak1P, m_timeFouls[0]},
                         {m_score2P, m_break2P, m_highBreak2P, m_timeFouls[1]}}},
            .striker = SeatOnTurn(),
            .practice = Table().practice != 0};
}

void RulesSnooker::Apply(const rules::Verdict& verdict) {
    const rules::Frame& frame = verdict.next;
    const rules::Player &first = frame.players[0], &second = frame.players[1];
    m_score1P = first.score;
    m_score2P = second.score;
    m_break1P = first.currentBreak;
    m_break2P = second.currentBreak;
    m_highBreak1P = first.highBreak;
    m_highBreak2P = second.highBreak;
    m_timeFouls = {first.timeFouls, second.timeFouls};
    m_nextBall = frame.ballOn;
    m_bFrameOver = verdict.frameOver;

    // The shot input reads the balls, the ball on and the turn, so they come first.
    SetPosition(Screen(), frame.balls);
    SetTurn(frame.striker == 0);
    SetBallInHand(verdict.ballInHand);
    StartVisit();

    if (verdict.winner && static_cast<int>(*verdict.winner) == MySeat())
        SendServerWinner(false);
}

void RulesSnooker::FinishPracticeStroke(const rules::Verdict& verdict) const {
    const bool challenge = Table().challenge != 0;
    if (!verdict.frameOver && (!challenge || verdict.BreakGoesOn()))
        return;

    const int gameType = Table().gameType, best = m_bTurn1P ? m_highBreak1P : m_highBreak2P;
    if (challenge)
        ChatLine(fmt::format("Tough Challenge Break: {}", best), REFEREE_COLOUR);
    if (!Main::tableCtrl->MyTurnPractice())
        return;
    if (challenge)
        server::Send().SendServerPracticeBreak(gameType, best);
    server::Send().SendServerPractice(TableIdx(), true, challenge, challenge ? gameType : -1);
}

void RulesSnooker::SetTurn(bool turn1P) {
    m_bTurn1P = Table().bTurn1P = turn1P;
}

void RulesSnooker::StartVisit() {
    UpdateScores();
    Screen().cue->UpdatePlayersCue();

    CShotTimer& clock = *game::ShotTimer();
    clock.Reset();
    if (m_bFrameOver || !(Table().bGameStarted || Table().practice != 0))
        return;
    if (m_bAsking) {
        clock.Stop(); // At the whole time until the answer.
        clock.Show(true);
    } else {
        clock.Start();
    }
}

} // namespace brisq
