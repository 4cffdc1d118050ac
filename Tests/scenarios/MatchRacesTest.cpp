// Messages that cross on the way, and clients that fall behind.

#include "support/Client.h"
#include "support/Club.h"
#include "velmo/physics/Racks.h"

#include <gmock/gmock.h>

namespace brisq::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class MatchRaces : public Club {
protected:
    /// Ann is to break off.
    void Begin() {
        SitDown();
        PressStart();
    }

    /// Returns with the shot under way on every client at the table.
    void StrikeAndWait(Member& striker, Intent intent) {
        striker.Strike(intent);
        Until("the echo", [&] {
            return std::ranges::all_of(members, [](Member* m) { return m->view.tableIdx == -1 || m->view.rolling; });
        });
    }

    void AskToWatch() {
        wes.Join(0, -1);
        Until("the watcher", [&] { return wes.view.tableIdx == 0; });
    }

    void StopWatching() {
        wes.Leave();
        Until("the watcher's exit", [&] { return wes.view.tableIdx == -1; });
    }
};

TEST_F(MatchRaces, AWatcherCatchesUpWheneverItJoins) {
    SitDown();
    ann.ClickTile("gamestartbtn.png");
    bob.speed = 0;
    bob.ClickTile("gamestartbtn.png");
    Until("the start", [&] { return ann.Sees().inPlay; });
    AskToWatch();
    bob.speed = 1;
    UntilAgreed("a join that reaches Bob together with the start");
    StopWatching();

    StrikeAndWait(ann, Intent::SAFE);
    AskToWatch();
    UntilAgreed("a join in mid-shot", [&] { return wes.Sees().shots == 1; });
    StopWatching();

    StrikeAndWait(bob, Intent::MISS);
    ann.line->holdAnswers = true;
    Until("Bob's verdict", [&] { return !bob.view.unjudged; });
    AskToWatch();
    ann.line->holdAnswers = false;
    UntilAgreed("a join that reaches the host together with a final state");
    StopWatching();

    Play(Intent::MISS);
    ann.line->holdAnswers = true;
    AskToWatch();
    bob.ClickText("Put opponent in Play");
    Until("the decision", [&] { return bob.Sees().turn == 0; });
    ann.line->holdAnswers = false;
    UntilAgreed("a decision that overtakes the host's answer");
    StopWatching();

    StrikeAndWait(ann, Intent::SAFE);
    ann.speed = 0;
    Until("Bob's verdict", [&] { return !bob.view.unjudged; });
    AskToWatch();
    ann.speed = 1;
    UntilAgreed("a join while the host is still playing a shot that is over");
}

TEST_F(MatchRaces, PressesRepeatedBeforeTheLobbyAnswersMoveThePlayerOnce) {
    // Bob presses Join twice and Ann hammers Practice, which finds her the first free table, while the first answers
    // are on their way.
    ann.line->holdAnswers = bob.line->holdAnswers = true;
    bob.Join(2, 0);
    bob.Join(2, 0);
    ann.Do([](Client& client) {
        const Point button = Client::Centre(client.FindPicture("img/gamepracticebtn.png").value());
        for (int press = 0; press < 20; ++press)
            client.Click(button);
    });
    Run(0.5);
    ann.line->holdAnswers = bob.line->holdAnswers = false;
    Until("the seats", [&] { return ann.view.seat == 0 && bob.view.seat == 0; });
    Run(2);
    EXPECT_EQ(seatRequests["Ann"], 1);
    EXPECT_EQ(seatRequests["Bob"], 1);
    EXPECT_THAT(bob.Chat(), Not(HasSubstr("Join Table failed.")));
    EXPECT_EQ(ann.view.tableIdx, 0);
    EXPECT_EQ(bob.view.tableIdx, 2);
}

TEST_F(MatchRaces, AStrikeThatCrossesTheLossOfTheTurnIsNotPlayed) {
    Begin();
    Watch();
    ann.line->holdRequests = true;
    ann.Strike(Intent::SAFE);
    SkipShotClock();
    ann.line->holdRequests = false;
    Until("the strike", [&] { return strikes == 1; });
    UntilAgreed("the time-up", [&] { return bob.view.timeUpDialog; });
    EXPECT_EQ(ann.Sees().shots, 0);
    EXPECT_THAT(ann.Sees().scores, ElementsAre(0, 4));

    PutBackIn("Yes");
    Play(Intent::IN_OFF);
    const Standing fouled = ann.Sees();
    bob.ClickText("Put opponent in Play");
    bob.Strike(Intent::SAFE);
    Until("the strike", [&] { return strikes == 3; });
    UntilAgreed("the decision", [&] { return &OnTurn() == &ann; });
    EXPECT_EQ(ann.Sees().shots, 1);
    EXPECT_EQ(ann.Sees().balls, fouled.balls);
    EXPECT_TRUE(ann.view.ballInHand);
    Play(Intent::SAFE);
    Play(Intent::SAFE);
}

TEST_F(MatchRaces, ASlowClientMissesAShotButNoVerdict) {
    Begin();
    Watch();

    // Wes stands still in the first shot, and finds all that followed waiting.
    StrikeAndWait(ann, Intent::SAFE);
    wes.speed = 0;
    Until("the verdict", [&] { return !bob.view.unjudged; });
    bob.Strike(Intent::MISS);
    Until("the foul", [&] { return ann.view.foulDialog; });
    ann.PlayOn(); // Her time starts with her answer.
    Run(1);
    SkipShotClock();
    Until("the time-up", [&] { return bob.view.timeUpDialog; });
    wes.speed = 1;
    UntilAgreed("the time-up");
    EXPECT_THAT(wes.Sees().scores, ElementsAre(4, 4));

    // The opponent too, across a shot and the time-up that gives her the turn.
    Play(Intent::SAFE);
    StrikeAndWait(ann, Intent::SAFE);
    ann.speed = 0;
    Until("the verdict", [&] { return !bob.view.unjudged; });
    SkipShotClock();
    Until("the time-up", [&] { return bob.Sees().turn == 0; });
    ann.speed = 1;
    UntilAgreed("the time-up", [&] { return ann.view.timeUpDialog; });
    Play(Intent::SAFE);
}

TEST_F(MatchRaces, ANewRackOutlastsTheShotThatItInterrupts) {
    ann.ClickPicture("img/gamepracticebtn.png");
    UntilAgreed("the practice", [&] { return ann.Sees().inPlay; });
    Watch();
    StrikeAndWait(ann, Intent::SAFE);
    wes.speed = 0.1;
    SetUpTable(physics::GAME_6_REDS, 1);
    wes.speed = 1;
    EXPECT_EQ(wes.Sees().balls.size(), 13U);
    Play(Intent::SAFE);
}

TEST_F(MatchRaces, AWinnerWhoLeavesBeforeReportingHasConceded) {
    SitDown();
    SetUpTable(physics::GAME_RESPOT_BLACK, 2);
    PressStart();
    Watch();
    StrikeAndWait(ann, Intent::MISS);
    bob.line->holdAnswers = true;
    Until("the verdict", [&] { return !ann.view.unjudged; });
    EXPECT_THAT(ann.Sees().scores, ElementsAre(0, 7));
    bob.Leave();
    Until("the result", [&] { return !ann.Sees().inPlay; });
    bob.line->holdAnswers = false;
    UntilAgreed("the result", [&] { return bob.view.tableIdx == -1; });
    EXPECT_THAT(wes.Chat(), HasSubstr("Bob has Conceded..."));
}

TEST_F(MatchRaces, AnExitThatArrivesTogetherWithTheStartStillConcedes) {
    SitDown();
    bob.ClickTile("gamestartbtn.png");
    bob.speed = 0;
    ann.ClickTile("gamestartbtn.png");
    Until("the start", [&] { return ann.Sees().inPlay; });
    ann.Leave();
    Until("the exit", [&] { return ann.view.tableIdx == -1; });
    bob.speed = 1;
    Until("the win", [&] { return bob.Shows("Bob Wins the Game!"); });
}

} // namespace brisq::test
