// The requests that carry the play at a table.
#include "velmo/comms/Shell.h"

#include "velmo/comms/ShellSupport.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/bet/Bets.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/general/PopUpView.h"
#include "velmo/general/RulesSnooker.h"
#include "velmo/general/TableView.h"
#include "velmo/util/Numbers.h"

namespace brisq {

using namespace shell;

namespace {

float Narrow(double value) {
    return static_cast<float>(value);
}

wire::Vector3 Narrow(const CVector& v) {
    return {Narrow(v.x), Narrow(v.y), Narrow(v.z)};
}

/// A value above 255 runs into its neighbour's byte; servers expect just that.
int32_t PackScores(const RulesSnooker& rules) {
    uint32_t packed = 0;
    for (const int value : {rules.m_score1P, rules.m_break1P, rules.m_score2P, rules.m_break2P})
        packed = packed << 8 | static_cast<uint32_t>(value);
    return static_cast<int32_t>(packed);
}

int32_t NewStrikeID() {
    constexpr double RANGE = 9999999999;
    return static_cast<int32_t>(static_cast<int64_t>(Random() * RANGE));
}

} // namespace

void Shell::SendServerStartPressed(int seat, int tableIdx, int pressed) {
    Send(wire::StartRequest{tableIdx, seat, pressed});
}

void Shell::SendServerConcedePressed(int seat, int tableIdx) {
    Send(wire::ConcedeRequest{tableIdx, seat});
}

void Shell::SendServerPractice(int tableIdx, bool practice, bool challenge, int challengeIdx) {
    constexpr int MATCH_FOUND = 2;
    if (!practice || m_users.Me().searchGameStatus != MATCH_FOUND)
        Send(wire::PracticeRequest{tableIdx, challengeIdx, challenge, practice});
}

void Shell::SendServerPracticeBreak(int gameType, int highBreak) {
    Send(wire::PracticeBreakRequest{gameType, highBreak});
}

bool Shell::SendServerProposeBet(int bet) {
    const std::optional<bets::Refusal> refusal =
        bets::WhyNot({.atTable = !common::InLobby(),
                      .gameStarted = Main::tableCtrl->GameStarted(MyTableIdx()),
                      .seated = m_users.Me().seatIdx != -1,
                      .vcash = m_users.GetMyVCash()},
                     bet);
    if (!refusal) {
        Send(wire::ProposeBetRequest{MyTableIdx(), m_users.Me().seatIdx, bet});
        return true;
    }
    if (*refusal == bets::Refusal::GAME_IN_PROGRESS)
        ChatLine("Bet cannot be changed while game is in progress!", "119911");
    else if (*refusal != bets::Refusal::NOT_AT_A_TABLE)
        popup_view::ShowBetOutcome("Bet Declined."); // As the server would answer it.
    return false;
}

void Shell::SendServerBet(int bet) {
    if (!common::InLobby())
        Send(wire::BetAnswerRequest{MyTableIdx(), m_users.Me().seatIdx, bet});
}

void Shell::SendServerCue(double angle, double power, double tipX, int cueType, int ballSelect) {
    if (!common::InLobby())
        Send(wire::CueMoved{MyTableIdx(), Narrow(angle), Narrow(power), Narrow(tipX), cueType, ballSelect});
}

void Shell::SendServerCancelShot() {
    if (!common::InLobby())
        Send(wire::ShotCancelled{{MyTableIdx()}});
}

void Shell::SendServerCueBall(const std::string& uid) {
    if (common::InLobby())
        return;
    const CVector position = table_view::CueBallPosition();
    Send(wire::CueBallPlaced{MyTableIdx(), uid, Narrow(position.x), Narrow(position.y)});
}

void Shell::SendServerGameStrike(int tableIdx, int ballIdx, int simEndIdx, const CVector& aimPoint,
                                 const CVector& cueBallPos, const CVector& cueTip, double power, bool ballInHand) {
    const RulesSnooker& rules = *Main::tableCtrl->rulesCtrl->rules;
    const int32_t strikeID = NewStrikeID();
    Main::tableCtrl->SetStrikeID(tableIdx, strikeID);
    Send(wire::StrikeRequest{
        .uid = MyUid(),
        .tableIdx = tableIdx,
        .ballIdx = ballIdx,
        .SimEndIdx = simEndIdx,
        .stroke = {Narrow(aimPoint), Narrow(cueBallPos), Narrow(cueTip), Narrow(table_view::CueError()), Narrow(power)},
        .pocketIdx = table_view::CalledPocket(),
        .nextBall = rules.m_nextBall | (ballInHand ? wire::BALL_IN_HAND_BIT : 0),
        .scores = PackScores(rules),
        .strikeID = strikeID,
    });
}

void Shell::SendServerGameStrikeBuf(std::vector<uint8_t> body) {
    SendBody(std::move(body));
}

void Shell::SendServerBalls(const std::string& uid, bool final) {
    const CTable* table = Main::tableCtrl->ShownTable();
    if (!table)
        return;
    const RulesSnooker& rules = *Main::tableCtrl->rulesCtrl->rules;

    wire::BallState state;
    state.SimEndIdx = table->SimEndIdx;
    state.rack = SaturatingAdd(table->racksP1, table->racksP2);
    state.tableIdx = MyTableIdx();
    state.bRules = final;
    if (const CShotTimer& clock = *game::ShotTimer(); !final && rules.m_bAsking)
        state.shotTimeLeft = wire::BallState::CLOCK_WAITS;
    else if (!final && clock.IsRunning())
        state.shotTimeLeft = clock.ShotTime();
    state.uid = uid;
    state.turn1P = table->bTurn1P;
    state.strikeID = table->strikeID;
    state.firstHit = table_view::FirstHit();
    state.nextBall = rules.m_nextBall;
    state.score1P = rules.m_score1P;
    state.break1P = rules.m_break1P;
    state.score2P = rules.m_score2P;
    state.break2P = rules.m_break2P;
    state.balls = table_view::BallRecords();
    Send(std::move(state));
}

void Shell::SendServerPlayerTurn(int tableIdx, bool turn1P, bool ballInHand, bool putBack) {
    Send(wire::PlayerTurnRequest{tableIdx, turn1P, ballInHand, putBack, table_view::Simulating()});
}

void Shell::SendServerPushShot(int tableIdx) {
    Send(wire::PushShot{{tableIdx}});
}

void Shell::SendServerTimeUp(int tableIdx) {
    Send(wire::TimeUp{{tableIdx}});
}

void Shell::SendServerReplayState(int state) {
    Send(wire::ReplayStateRequest{state});
}

void Shell::SendServerGameOver(int tableIdx, int winnerSeat, int result, int highBreaks, int score1P, int score2P) {
    if (m_users.Me().seatIdx == winnerSeat)
        Send(wire::GameOverRequest{tableIdx, winnerSeat, result, highBreaks, score1P, score2P});
}

} // namespace brisq
