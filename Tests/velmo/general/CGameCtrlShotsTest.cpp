#include "support/AtTable.h"
#include "velmo/display/table/Ball.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"

#include <cmath>

namespace brisq {
namespace {

class Shots : public test::AtTable {
protected:
    static RulesSnooker& Rules() { return *Main::tableCtrl->rulesCtrl->rules; }
    static const CVector& CueBall() { return Screen().balls[0]->m_P; }

    /// The table as it stands, but for the cue ball; not to be judged.
    static wire::BallState StateWithCueBallAt(float x) {
        wire::BallState state;
        state.tableIdx = Common().myTableIdx;
        state.bRules = false;
        state.nextBall = 1;
        for (const auto& ball : Screen().balls)
            state.balls.push_back(
                {ball->m_idx, ball->m_colour, ball->m_flags, 0, -1, float(ball->m_P.x), float(ball->m_P.y)});
        state.balls[0].x = x;
        return state;
    }

    /// A gentle shot up the table, as the server would echo it.
    static wire::StrikeEcho Strike(float fromX) {
        const auto y = float(CueBall().y);
        wire::StrikeEcho echo;
        echo.tableIdx = Common().myTableIdx;
        echo.SimEndIdx = Table(echo.tableIdx).SimEndIdx;
        echo.stroke = {.aimPoint = {fromX - 400, y}, .cueBallPos = {fromX, y}, .cueTip = {}, .power = 10};
        return echo;
    }

    /// Within one read from the socket, with no frame in between.
    static void ReceiveAtOnce(const auto&... messages) { (Main::clientShell->Receive(wire::Encode(messages)), ...); }

    static wire::PlayerTurn PutBack(int tableIdx) {
        wire::PlayerTurn turn;
        turn.tableIdx = tableIdx;
        turn.putBack = true;
        turn.restoreWord = 1;
        return turn;
    }
};

TEST_F(Shots, ResultsWaitUntilTheBallsHaveStoppedAndKeepTheirOrder) {
    StartMatch();
    wire::BallState first = StateWithCueBallAt(1000), second = StateWithCueBallAt(1200);
    second.SimEndIdx = 5;
    second.turn1P = 0;
    second.score2P = 33;

    ReceiveAtOnce(Strike(2800), first, second);
    client.Step(3);
    EXPECT_TRUE(Screen().bActiveSim);
    EXPECT_GT(CueBall().x, 2000);

    // Without the lobby, which would answer the report of the shot with a state of its own.
    while (Screen().bActiveSim)
        client.App().Step();
    client.App().Step();
    EXPECT_EQ(CueBall().x, 1200);
    EXPECT_EQ(Table().SimEndIdx, 5);
    EXPECT_EQ(Rules().m_score2P, 33);
    EXPECT_FALSE(Main::tableCtrl->MyTurn());
}

TEST_F(Shots, AStrikeDoesNotOvertakeThePlacementBeforeIt) {
    StartMatch();
    ReceiveAtOnce(wire::CueBallPlaced{.tableIdx = TABLE, .x = 3000, .y = float(CueBall().y)}, Strike(3000));
    client.Step(3);
    EXPECT_TRUE(Screen().bActiveSim);
    EXPECT_LT(CueBall().x, 3000);
}

TEST_F(Shots, AStateThatMakesNoSenseChangesNothing) {
    StartMatch();
    const CVector before = CueBall();
    const std::function<void(wire::BallState&)> spoilers[] = {
        [](auto& state) { state.tableIdx = TABLE + 1; }, [](auto& state) { state.turn1P = 2; },
        [](auto& state) { state.balls[5].y = NAN; },     [](auto& state) { state.balls[21].x = INFINITY; },
        [](auto& state) { state.balls.emplace_back(); },
    };
    for (const auto& spoil : spoilers) {
        wire::BallState state = StateWithCueBallAt(1000);
        state.score1P = 50;
        spoil(state);
        client.Receive(state);
    }
    client.Receive(wire::CueBallPlaced{.tableIdx = TABLE, .x = NAN});
    client.Receive(wire::CueBallPlaced{.tableIdx = -1, .x = 1000, .y = 1000});
    client.Receive(PutBack(TABLE + 1));
    wire::BallState noBalls = StateWithCueBallAt(1000);
    noBalls.balls.clear();
    noBalls.score1P = 50;
    wire::Bytes negativeCount = wire::Encode(noBalls);
    negativeCount.end()[-9 * 4] = 0xFF; // Eight numbers follow the count.
    client.ReceiveBody(negativeCount);

    EXPECT_EQ(CueBall(), before);
    EXPECT_EQ(Rules().m_score1P, 0);

    wire::BallState state = StateWithCueBallAt(1000);
    state.balls[3].ballIdx = -1;
    state.balls[4].ballIdx = 22;
    client.Receive(state);
    EXPECT_EQ(CueBall().x, 1000) << "only the bad records are skipped";
    EXPECT_EQ(RulesSnooker::NumberOfReds(), 13);
}

TEST_F(Shots, PuttingBackKeepsTheFoulPointsOfAMatch) {
    StartMatch();
    wire::PlayerTurn turn = PutBack(TABLE);
    turn.practiceScores = 0x01020304;
    turn.previous = StateWithCueBallAt(900);
    wire::BallState afterFoul = StateWithCueBallAt(1000);
    afterFoul.score2P = 4;
    afterFoul.SimEndIdx = 3;
    client.Receive(afterFoul);

    client.Receive(turn);
    EXPECT_EQ(CueBall().x, 900);
    EXPECT_EQ(Table().SimEndIdx, 3);
    EXPECT_EQ(Rules().m_score2P, 4);

    client.Receive(PutBack(TABLE));
    EXPECT_GT(CueBall().x, 2900) << "racked again";
    EXPECT_EQ(Rules().m_score2P, 4);
    EXPECT_TRUE(Screen().bBallInHand);
}

TEST_F(Shots, AnUndoAtPracticeTakesTheScoresFromTheMessage) {
    client.Practise();
    wire::PlayerTurn turn = PutBack(Common().myTableIdx);
    turn.practiceScores = int32_t(0x93'81'00'00);
    turn.restoreWord = 7;
    turn.previous = StateWithCueBallAt(900);
    client.Receive(turn);
    EXPECT_EQ(Rules().m_score1P, 147);
    EXPECT_EQ(Rules().m_break1P, 129);
    EXPECT_EQ(Rules().m_nextBall, 7);

    client.Receive(PutBack(Common().myTableIdx));
    EXPECT_EQ(Rules().m_score1P, 0);
}

TEST_F(Shots, LeavingInMidShotCarriesNothingToTheNextTable) {
    client.Practise();
    const int tableIdx = Common().myTableIdx;
    ReceiveAtOnce(Strike(2800), StateWithCueBallAt(1000));
    client.Step(2);
    client.LeaveTable();

    client.Receive(wire::StartPressed{.tableIdx = 9});
    EXPECT_TRUE(Table(9).bPressedStart[0]) << "the queue runs in the lobby";
    EXPECT_TRUE(Table(tableIdx).bSimEnd);
    client.Practise();
    EXPECT_GT(CueBall().x, 2900);
    EXPECT_FALSE(Screen().bActiveSim);
}

TEST_F(Shots, AHostTellsANewcomerWhatItsClockShows) {
    StartMatch();
    client.Step(300);
    const CShotTimer& clock = *Game().shotTimer;
    ASSERT_TRUE(clock.IsRunning());
    test::Peer& wes = client.AddPeer("Wes");
    wes.Join(TABLE, -1);
    client.Settle();
    const auto states = wes.Received<wire::BallState>();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_FALSE(states[0].bRules);
    EXPECT_NEAR(states[0].shotTimeLeft, clock.ShotTime(), 1);
    EXPECT_LT(states[0].shotTimeLeft, CShotTimer::SHOT_TIME - 3);

    Rules().WaitForAnswer(); // As while Ann is asked after a foul.
    test::Peer& vic = client.AddPeer("Vic");
    vic.Join(TABLE, -1);
    client.Settle();
    ASSERT_EQ(vic.Received<wire::BallState>().size(), 1u);
    EXPECT_EQ(vic.Received<wire::BallState>()[0].shotTimeLeft, wire::BallState::CLOCK_WAITS);
}

TEST_F(Shots, TheClockStopsWhenTheLobbyIsGone) {
    StartMatch();
    const CShotTimer& clock = *Game().shotTimer;
    client.Step(120);
    ASSERT_TRUE(clock.IsRunning());
    client.StopLobby();
    ASSERT_TRUE(client.Await([] { return Main::commonCtrl->mDisconnectCtrl != nullptr; }));
    const int left = clock.ShotTime();
    client.Step(300);
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_EQ(clock.ShotTime(), left) << "only the server says when the time is up";
}

/// A lobby that gives a shot less time than the client would.
class QuickClock : public test::AtTable {
protected:
    QuickClock() : AtTable({.lobby = {.gatewayPort = 0, .port = 0, .seed = 1, .shotClock = 30}}) {}
};

TEST_F(QuickClock, TheClockCountsFromTheTimeOfTheLobbysTable) {
    StartMatch();
    EXPECT_EQ(Table().ShotTime(), 30);
    client.Step(120);
    EXPECT_THAT(Game().shotTimer->ShotTime(), testing::AnyOf(27, 28));
}

TEST_F(Shots, TheClockCountsDownToNought) {
    StartMatch();
    const CShotTimer& clock = *Game().shotTimer;
    client.Step(120);
    EXPECT_THAT(clock.ShotTime(), testing::AnyOf(47, 48));
    EXPECT_TRUE(client.FindText(std::to_string(clock.ShotTime())));

    Game().shotTimer->SetShotTime(1);
    client.Step(180);
    EXPECT_EQ(clock.ShotTime(), 0);
    EXPECT_FALSE(clock.IsRunning());
}

} // namespace
} // namespace brisq
