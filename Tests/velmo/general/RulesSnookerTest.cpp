#include "velmo/general/RulesSnooker.h"

#include "support/Client.h"
#include "support/Peer.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/hud/CScoreStats.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/gui/CChatField.h"
#include "velmo/physics/Racks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brisq::test {
namespace {

using namespace physics;

constexpr int TABLE = 3;

/// The client at a table, told the outcome of each stroke as the server would tell it.
class RulesSnookerTest : public testing::Test {
protected:
    Client client;

    static RulesSnooker& Rules() { return *Main::tableCtrl->rulesCtrl->rules; }
    static Console& Screen() { return *Main::gameCtrl->console; }
    static CTable& Table() { return *Main::tableCtrl->ShownTable(); }
    static CScoreStats& Panel() { return *Screen().drawTable->_scoreStats; }

    /// Ann sits in seat 2 and, when the client only watches, Bob in seat 1, which breaks off.
    void StartMatch(bool watching = false) {
        client.LogIn();
        Peer& ann = client.AddPeer("Ann");
        client.JoinTable(TABLE, watching ? -1 : 0);
        ann.Join(TABLE, 1);
        if (watching) {
            Peer& bob = client.AddPeer("Bob");
            bob.Join(TABLE, 0);
            bob.Send(wire::StartRequest{TABLE, 0});
        } else {
            Main::gameCtrl->OnTableStartPressed();
        }
        ann.Send(wire::StartRequest{TABLE, 1});
        client.Settle();
        ASSERT_TRUE(Table().bGameStarted && Table().bTurn1P);
    }

    void StartPractice(bool challenge) {
        client.LogIn();
        client.JoinTable(TABLE, 0);
        Main::clientShell->SendServerPractice(TABLE, true, challenge, challenge ? GAME_CHALLENGE_TOUGH_TABLE : -1);
        client.Settle();
        client.ForgetSent();
    }

    /// The table as it stands, after a stroke that hit that colour first and potted the balls of those slots.
    static wire::BallState Stroke(int firstHit, const std::vector<size_t>& pottedSlots = {}) {
        const RulesSnooker& rules = Rules();
        wire::BallState state{.SimEndIdx = Table().SimEndIdx + 1,
                              .tableIdx = TABLE,
                              .turn1P = Table().bTurn1P,
                              .firstHit = firstHit,
                              .nextBall = rules.m_nextBall,
                              .score1P = rules.m_score1P,
                              .break1P = rules.m_break1P,
                              .score2P = rules.m_score2P,
                              .break2P = rules.m_break2P};
        for (const auto& ball : Screen().balls) {
            state.balls.push_back({ball->m_idx, ball->m_colour, ball->m_flags, 0, ball->m_InsidePocketIdx,
                                   static_cast<float>(ball->m_P.x), static_cast<float>(ball->m_P.y)});
        }
        for (const size_t slot : pottedSlots) {
            state.balls[slot].m_flags = Ball::Flg_BALL_POTTED;
            state.balls[slot].m_InsidePocketIdx = 0;
        }
        return state;
    }

    /// Potting the black with nothing else left.
    static wire::BallState LastBlack(int score1P, int score2P) {
        wire::BallState state = Stroke(BLACK, {SlotOf(BLACK)});
        for (size_t slot = 1; slot < SlotOf(BLACK); ++slot)
            state.balls[slot].m_flags = 0;
        state.nextBall = BLACK;
        state.break1P = state.break2P = 0;
        state.score1P = score1P;
        state.score2P = score2P;
        return state;
    }

    void Tell(const auto& message) {
        client.Receive(message);
        client.Step(3);
    }

    /// Of the newest chat message that holds the text; 0 when there is none.
    static uint32_t ChatColour(std::string_view part) {
        const auto& messages = Main::commonCtrl->chatEdit->Messages();
        const auto found = std::find_if(messages.rbegin(), messages.rend(), [&](const CChatField::Message& message) {
            return message.text.find(part) != std::string::npos;
        });
        return found == messages.rend() ? 0 : found->colour;
    }
};

TEST_F(RulesSnookerTest, ABreakShowsOnThePanelsAndAMissPassesTheTurn) {
    StartMatch();
    EXPECT_TRUE(client.FindTile("snookerballs_red.png"));

    Tell(Stroke(RED, {1}));
    EXPECT_FALSE(Rules().m_bBreak);
    EXPECT_EQ(RulesSnooker::NumberOfReds(), 14);
    EXPECT_TRUE(client.FindTile("snookerballs_yellow.png") && client.FindTile("snookerballs_black.png"));
    EXPECT_FALSE(client.FindTile("snookerballs_red.png"));
    EXPECT_TRUE(Rules().IsTargetLegal(SlotOf(BLUE)));
    EXPECT_FALSE(Rules().IsTargetLegal(2) || Rules().IsTargetLegal(-1));
    client.Capture("rules-any-colour");

    Tell(Stroke(BLACK, {SlotOf(BLACK)}));
    EXPECT_EQ(Screen().balls[SlotOf(BLACK)]->m_P, Spot(BLACK));
    EXPECT_EQ(Panel().player1.score.str, "8");
    EXPECT_EQ(Panel().player1.currentBreak.str, "(8)");

    Main::gameCtrl->shotTimer->SetShotTime(5);
    Main::gameCtrl->shotTimer->Stop();
    Main::clientShell->m_users.Find("Ann")->cueIdx = 9;
    Tell(Stroke(RED));
    EXPECT_FALSE(Table().bTurn1P || Rules().m_bTurn1P || Main::commonCtrl->foulMissDlg);
    EXPECT_TRUE(Panel().player2.currentBreak.IsDrawn() && !Panel().player1.currentBreak.IsDrawn());
    EXPECT_GE(Main::gameCtrl->shotTimer->ShotTime(), CShotTimer::SHOT_TIME - 1);
    EXPECT_TRUE(Main::gameCtrl->shotTimer->IsRunning());
    EXPECT_EQ(Screen().cue->ShownCue(), 9) << "the cue of the player on turn";

    wire::BallState mine = Stroke(RED, {2}); // The message, not this client's own idea of the turn, says who struck.
    mine.turn1P = true;
    Tell(mine);
    EXPECT_EQ(Rules().m_score1P, 9);
    Tell(wire::TimeUp{{TABLE}});
    EXPECT_TRUE(client.FindTile("snookerballs_red.png"));
    EXPECT_FALSE(client.FindTile("snookerballs_yellow.png"));
}

TEST_F(RulesSnookerTest, OnlyThePlayerFouledAgainstGetsTheChoiceAndTheBallInHand) {
    StartMatch();
    Tell(Stroke(RED, {0}));
    EXPECT_TRUE(Rules().m_bFouled);
    EXPECT_FALSE(Main::commonCtrl->foulMissDlg || Screen().bBallInHand);
    EXPECT_TRUE(Screen().balls[0]->OnTable());

    Tell(Stroke(PINK, {0}));
    EXPECT_TRUE(Main::commonCtrl->foulMissDlg && Screen().bBallInHand);
    EXPECT_TRUE(client.ShowsText("Foul: Ann hit the pink first. 6 points to"));
    EXPECT_EQ(ChatColour("Foul: Ann"), 0x997711u);
    EXPECT_EQ(Rules().m_score1P, 6);
    EXPECT_EQ(Rules().m_score2P, 4);
    client.Capture("rules-foul");
}

TEST_F(RulesSnookerTest, APositionPutBackIsSpottedAgainAndTheFoulPointsStand) {
    StartMatch();
    const wire::BallState previous = Stroke(RED, {0, SlotOf(BLUE)});
    Tell(previous);
    Tell(Stroke(YELLOW, {4}));

    Tell(wire::PlayerTurn{TABLE, false, false, true, RED | wire::BALL_IN_HAND_BIT, 0, previous});
    EXPECT_TRUE(client.ShowsText(" has put Ann back into play."));
    EXPECT_TRUE(
        std::ranges::all_of(Screen().balls, [](const auto& ball) { return ball->OnTable() && !ball->Potted(); }));
    EXPECT_FALSE(Main::tableCtrl->MyTurn() || Screen().bBallInHand);
    EXPECT_EQ(Panel().player1.score.str, "4");
    EXPECT_EQ(Panel().player2.score.str, "5");
}

TEST_F(RulesSnookerTest, OnlyTheWinnerReportsTheFrame) {
    StartMatch();
    wire::BallState breakEnds = Stroke(RED);
    breakEnds.break1P = 31;
    Tell(breakEnds);
    Tell(LastBlack(40, 50));
    EXPECT_TRUE(client.Sent<wire::GameOverRequest>().empty());

    Tell(LastBlack(60, 50));
    const auto reports = client.Sent<wire::GameOverRequest>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].winnerSeatIdx, 0);
    EXPECT_EQ(reports[0].result, wire::GameOverRequest::PLAYED_OUT);
    EXPECT_EQ(reports[0].highBreaks, 31 << 16 | 7);
    EXPECT_EQ(reports[0].score2P, 57);
}

TEST_F(RulesSnookerTest, AFoulThatDecidesTheFrameOffersNoChoice) {
    StartMatch();
    Tell(Stroke(RED));
    wire::BallState inOff = LastBlack(48, 60);
    inOff.turn1P = false;
    inOff.balls[0].m_flags = Ball::Flg_BALL_POTTED;
    inOff.balls[0].m_InsidePocketIdx = 0;
    Tell(inOff);
    EXPECT_TRUE(client.ShowsText("Foul: Ann potted the cue ball. 7 points to"));
    EXPECT_FALSE(Main::commonCtrl->foulMissDlg) << "Ann has won all the same";
    EXPECT_TRUE(client.Sent<wire::GameOverRequest>().empty()) << "her client reports it";

    Tell(wire::TimeUp{{TABLE}});
    EXPECT_FALSE(client.ShowsText("ran out of time"));
    EXPECT_EQ(Rules().m_score1P, 55);
    EXPECT_EQ(Rules().m_score2P, 60);
}

TEST_F(RulesSnookerTest, AClientThatComesBackReportsTheBreakThatWasRunning) {
    StartMatch();
    wire::BallState rejoined = Stroke(NO_BALL, {1, 2, 3});
    rejoined.bRules = false;
    rejoined.score1P = rejoined.break1P = 40;
    Tell(rejoined);
    EXPECT_FALSE(Rules().m_bFouled || client.ShowsText("Foul"));

    Tell(LastBlack(60, 50));
    const auto reports = client.Sent<wire::GameOverRequest>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].highBreaks, 40 << 16);
}

TEST_F(RulesSnookerTest, ANewRackTakesBackBothFoulChoices) {
    StartMatch();
    Tell(Stroke(RED));
    Tell(wire::TimeUp{{TABLE}});
    Tell(Stroke(RED));
    Tell(Stroke(PINK, {0}));
    ASSERT_TRUE(Main::commonCtrl->foulDlg && Main::commonCtrl->foulMissDlg);

    Tell(wire::ReRack{false, 0, GAME_COLOURS});
    EXPECT_FALSE(Main::commonCtrl->foulDlg || Main::commonCtrl->foulMissDlg);
    EXPECT_FALSE(Rules().m_bTurn1P || Table().bTurn1P || Rules().m_bFouled);
    EXPECT_TRUE(Rules().m_bBreak);
    EXPECT_EQ(Rules().m_score1P + Rules().m_score2P + Rules().m_highBreak1P, 0);
    EXPECT_EQ(Panel().player1.score.str, "0");
    EXPECT_EQ(RulesSnooker::NumberOfReds(), 0);
    EXPECT_EQ(Rules().m_nextBall, YELLOW);
}

TEST_F(RulesSnookerTest, TimeUpIsAFoulUnlessAShotRunsAndTheThirdLosesTheFrame) {
    StartMatch();
    Table().bSimEnd = false;
    Tell(wire::TimeUp{{TABLE}});
    EXPECT_EQ(Rules().m_score2P, 0);
    Table().bSimEnd = true;

    Tell(wire::TimeUp{{TABLE}});
    EXPECT_FALSE(Main::commonCtrl->foulDlg || Main::tableCtrl->MyTurn() || Screen().bBallInHand);
    for (int timeFouls = 1; timeFouls <= 2; ++timeFouls) {
        Tell(wire::TimeUp{{TABLE}});
        EXPECT_TRUE(Main::commonCtrl->foulDlg && Main::tableCtrl->MyTurn());
        Tell(Stroke(RED));
    }
    EXPECT_TRUE(client.ShowsText("Ann loses the frame"));
    EXPECT_TRUE(client.Sent<wire::GameOverRequest>().empty());

    Tell(wire::TimeUp{{TABLE}});
    EXPECT_EQ(client.Sent<wire::GameOverRequest>().size(), 1u);
    EXPECT_FALSE(Main::commonCtrl->foulDlg);
}

TEST_F(RulesSnookerTest, RunningOutOfTimeWithTheChoiceOpenWithdrawsItAndTheAim) {
    StartMatch();
    Tell(Stroke(RED));
    Tell(wire::TimeUp{{TABLE}});
    ASSERT_TRUE(Main::commonCtrl->foulDlg && Main::tableCtrl->MyTurn());

    Screen().cue->select = Cue::AIM_CHOSEN;
    Tell(wire::TimeUp{{TABLE}});
    EXPECT_FALSE(Main::commonCtrl->foulDlg || Main::tableCtrl->MyTurn());
    EXPECT_EQ(Screen().cue->select, Cue::AIMING);
    EXPECT_EQ(Rules().m_score1P, 4);
    EXPECT_EQ(Rules().m_score2P, 4);
}

TEST_F(RulesSnookerTest, ATimeUpThatArrivesWithAStrokeCountsAgainstTheNextPlayer) {
    StartMatch();
    Table().bSimEnd = false;
    Main::gameCtrl->ReceiveQueue(Stroke(RED));
    Tell(wire::TimeUp{{TABLE}});
    EXPECT_EQ(Rules().m_score1P, 4);
    EXPECT_TRUE(Main::tableCtrl->MyTurn() && Main::commonCtrl->foulDlg);

    Main::clientShell->SendServerConcedePressed(0, TABLE);
    client.Settle();
    EXPECT_FALSE(Table().bGameStarted || Main::commonCtrl->foulDlg) << "the choice ends with the match";
}

TEST_F(RulesSnookerTest, AWatcherFollowsTheScoreButIsAskedNothing) {
    StartMatch(true);
    wire::BallState joined = Stroke(NO_BALL, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    joined.bRules = false;
    joined.score1P = 104;
    joined.break1P = 104;
    joined.score2P = 60;
    Tell(joined);
    EXPECT_FALSE(client.ShowsText("Foul"));
    EXPECT_EQ(Panel().player1.score.str, "104");
    EXPECT_TRUE(Panel().player2.snookersReq.IsDrawn());
    EXPECT_EQ(Panel().player2.snookersReq.str, "-3");
    client.Capture("rules-snookers");
    client.Resize(1920, 1080);
    Tell(Stroke(RED, {15}));
    EXPECT_EQ(Rules().m_score1P, 105) << "the reds potted before the watcher came do not count again";
    client.Capture("rules-large");

    Tell(Stroke(RED, {0}));
    EXPECT_FALSE(Main::commonCtrl->foulMissDlg || Screen().bBallInHand);
    Tell(LastBlack(1, 0));
    EXPECT_TRUE(client.Sent<wire::GameOverRequest>().empty());
}

TEST_F(RulesSnookerTest, EveryClockWaitsAtTheWholeTimeWhileTheOneFouledAgainstChooses) {
    StartMatch(true);
    const CShotTimer& clock = *Main::gameCtrl->shotTimer;
    const auto waits = [&] {
        client.Step(180);
        return !clock.IsRunning() && clock.IsShown() && clock.ShotTime() == CShotTimer::SHOT_TIME;
    };
    const auto runs = [&] {
        client.Step(120);
        return clock.IsRunning() && clock.ShotTime() < CShotTimer::SHOT_TIME;
    };

    Tell(Stroke(NO_BALL)); // Bob misses, and Ann is asked.
    EXPECT_TRUE(waits());
    Tell(wire::PlayerTurn{TABLE, false});
    EXPECT_TRUE(runs()) << "Ann plays on";
    EXPECT_FALSE(client.ShowsText("back into play")) << "nobody was put back";

    Tell(wire::TimeUp{{TABLE}}); // Ann runs out of time, and Bob is asked.
    EXPECT_TRUE(waits());
    Tell(wire::PlayerTurn{TABLE, false});
    EXPECT_TRUE(runs()) << "Bob puts Ann back in play";
    EXPECT_TRUE(client.ShowsText("Bob has put Ann back into play."));

    Tell(Stroke(RED)); // A fair shot asks nothing.
    EXPECT_TRUE(runs());
}

TEST_F(RulesSnookerTest, ANewcomersClockGoesOnFromTheTimeThatTheTableIsTold) {
    StartMatch(true);
    constexpr int WHOLE = CShotTimer::SHOT_TIME;
    const struct {
        int32_t told, shown;
        bool runs;
    } clocks[] = {
        {12, 12, true},
        {0, WHOLE, true},
        {WHOLE + 1, WHOLE, true},
        {-3, WHOLE, true},
        {wire::BallState::CLOCK_WAITS, WHOLE, false}, // A player is being asked after a foul.
    };
    for (const auto& [told, shown, runs] : clocks) {
        wire::BallState joined = Stroke(NO_BALL);
        joined.bRules = false;
        joined.shotTimeLeft = told;
        client.Receive(joined);
        EXPECT_EQ(Main::gameCtrl->shotTimer->IsRunning(), runs) << told;
        EXPECT_EQ(Main::gameCtrl->shotTimer->ShotTime(), shown) << told;
    }
}

TEST_F(RulesSnookerTest, PracticeGoesOnAfterAFoulAndAsksForARackWhenCleared) {
    StartPractice(false);
    Tell(Stroke(RED, {1}));
    Tell(Stroke(BLUE, {0}));
    Tell(wire::TimeUp{{TABLE}});
    EXPECT_TRUE(Main::tableCtrl->MyTurnPractice() && Screen().bBallInHand);
    EXPECT_FALSE(Main::commonCtrl->foulMissDlg || client.ShowsText("out of time"));
    EXPECT_EQ(Panel().player1.currentBreak.str, "(0)");
    EXPECT_TRUE(client.Sent<wire::PracticeRequest>().empty());

    Tell(LastBlack(30, 0));
    EXPECT_EQ(client.Sent<wire::PracticeRequest>().size(), 1u);
    EXPECT_TRUE(client.Sent<wire::GameOverRequest>().empty() && client.Sent<wire::PracticeBreakRequest>().empty());
    EXPECT_EQ(RulesSnooker::NumberOfReds(), 15);
}

TEST_F(RulesSnookerTest, OnlyThePractisingPlayerAsksForANewRack) {
    client.LogIn();
    Peer& ann = client.AddPeer("Ann");
    ann.Join(TABLE, 0);
    ann.Send(wire::PracticeRequest{TABLE, -1, false, true});
    client.JoinTable(TABLE, -1);
    client.ForgetSent();
    ASSERT_TRUE(Table().IsPractice());

    Tell(LastBlack(30, 0));
    EXPECT_EQ(RulesSnooker::NumberOfReds(), 0);
    EXPECT_TRUE(client.Sent<wire::PracticeRequest>().empty());
}

TEST_F(RulesSnookerTest, AChallengeEndsAtTheFirstMissWithoutTheShotsThatWereUndone) {
    StartPractice(true);
    const wire::BallState red = Stroke(RED, {1});
    Tell(red);
    const wire::BallState black = Stroke(BLACK, {SlotOf(BLACK)});
    Tell(black);
    Tell(Stroke(RED, {2}));
    Tell(wire::PlayerTurn{TABLE, true, false, true, RED | wire::BALL_IN_HAND_BIT, 0x08080000, black});
    EXPECT_TRUE(Screen().bBallInHand);
    Tell(wire::PlayerTurn{TABLE, true, false, true, RulesSnooker::ANY_COLOUR, 0x01010000, red});
    EXPECT_TRUE(client.ShowsText("Shot has been undone!"));
    EXPECT_EQ(ChatColour("Shot has been undone!"), 0x997711u);
    Tell(Stroke(BLUE, {SlotOf(BLUE)}));
    Tell(Stroke(RED));

    const auto results = client.Sent<wire::PracticeBreakRequest>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameType, GAME_CHALLENGE_TOUGH_TABLE);
    EXPECT_EQ(results[0].highBreak, 6);
    EXPECT_TRUE(client.ShowsText("Tough Challenge Break: 6"));
    EXPECT_EQ(ChatColour("Tough Challenge Break: 6"), 0x997711u);
    EXPECT_TRUE(Table().challenge && RulesSnooker::NumberOfReds() == 15);
}

} // namespace
} // namespace brisq::test
