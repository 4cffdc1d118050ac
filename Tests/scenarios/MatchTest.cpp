#include "local-lobby/Accounts.h"
#include "platform/TextField.h"
#include "support/Client.h"
#include "support/Club.h"
#include "velmo/display/bet/CBetAward.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/bet/CBetSetDlg.h"
#include "velmo/display/bet/CVCashBox.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/physics/Racks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace brisq::test {

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The won bet's coins, as one client showed them.
struct CoinFlight {
    bool labelled = false;
    float distanceToName = 1e9; ///< Where they were last seen, from the winner's name.

    void Fields(auto& io) { io(labelled, distanceToName); }
};

} // namespace

class Match : public Club {
protected:
    void AgreeOnABet() {
        ann.Do([](Client& client) {
            client.ClickText("BET");
            const CBetSetDlg& dialog = *Main::gameCtrl->betDlg->_betSetDlg;
            const Point knob = Client::Centre(Client::BoundsOf(*dialog.betNumBox->sliderSpr));
            client.Drag(knob, {knob.x + 120, knob.y});
            while (dialog.betNumBox->Value() != 2500)
                client.Click(dialog.betNumBox->Value() < 2500 ? *dialog.betNumBox->arrowR : *dialog.betNumBox->arrowL);
            client.Click(*dialog.okBtn);
        });
        Until("the proposal", [&] { return bob.Shows("Ann bets $25.00"); });
        Capture("bet");
        bob.ClickText("Yes");
        Until("the answer", [&] { return ann.Shows("Bet Accepted!") && bob.Shows("$25.00"); });
    }

    void FoulAndPlayAgain() {
        Member &fouler = OnTurn(), &opponent = OpponentOf(fouler);
        const int points = ann.Sees().scores[opponent.view.seat];
        Play(Intent::MISS);
        EXPECT_EQ(wes.Sees().scores[opponent.view.seat], points + 4);
        EXPECT_THAT(wes.Chat(), HasSubstr(fmt::format("Foul: {} hit no ball.", fouler.name)));
        EXPECT_FALSE(fouler.view.foulDialog || wes.view.foulDialog);
        Capture("foul");

        const Standing left = ann.Sees();
        PutBackIn("Put opponent in Play");
        EXPECT_EQ(wes.Sees().balls, left.balls);
    }

    void FoulAndPutBack() {
        const Standing before = ann.Sees();
        Play(Intent::IN_OFF);
        EXPECT_TRUE(OnTurn().view.ballInHand);
        const Standing left = ann.Sees();
        PutBackIn("Miss Rule");
        EXPECT_EQ(wes.Sees().balls, before.balls);
        EXPECT_EQ(wes.Sees().ballOn, before.ballOn);
        EXPECT_EQ(wes.Sees().scores, left.scores);
        EXPECT_FALSE(ann.view.ballInHand || bob.view.ballInHand);
    }

    /// The player who did not foul keeps the turn, and nothing goes back.
    void FoulAndPlayOn() {
        Member &fouler = OnTurn(), &opponent = OpponentOf(fouler);
        Play(Intent::MISS);
        const Standing left = ann.Sees();
        ASSERT_TRUE(opponent.view.foulDialog);
        opponent.PlayOn();
        EXPECT_FALSE(opponent.view.foulDialog);
        Run(1);
        UntilAgreed("the decline", [&] { return &OnTurn() == &opponent; });
        EXPECT_EQ(wes.Sees(), left);
        Play(Intent::SAFE);
    }

    void RunOutOfTime() {
        Member &idler = OnTurn(), &opponent = OpponentOf(idler);
        const int points = ann.Sees().scores[opponent.view.seat];
        Run(20);
        Capture("clock");
        UntilAgreed("the time-up", [&] { return opponent.view.timeUpDialog; });
        EXPECT_EQ(wes.Sees().scores[opponent.view.seat], points + 4);
        Capture("time-up");
        PutBackIn("Yes");
    }

    void PlayOutFrame() {
        const auto frames = ann.Sees().frames;
        while (ann.Sees().inPlay && ann.Sees().frames == frames) {
            ASSERT_LT(ann.Sees().shots, 200);
            Play(Intent::SCORE);
            if (ann.Sees().shots == 25)
                Capture("score");
        }
    }

    void ExpectForfeitTo(Member& winner) {
        UntilAgreed("the forfeit", [&] { return !winner.Sees().inPlay; });
        for (Member* member : {&winner, &wes})
            EXPECT_THAT(member->Chat(), HasSubstr(fmt::format("{} has Conceded...", OpponentOf(winner).name)));
        EXPECT_THAT(winner.Chat(), HasSubstr(fmt::format("{} -> Rating: 1216", winner.name)));
        EXPECT_FALSE(winner.view.foulDialog);
    }
};

TEST_F(Match, TwoPlayersAndAWatcherSeeTheSameMatchFromTheSearchToTheCoins) {
    ann.ClickPicture("img/findmatchbtn.png");
    bob.ClickPicture("img/findmatchbtn.png");
    UntilAgreed("a table", [&] { return ann.view.seat != -1 && bob.view.seat != -1; });
    SetUpTable(physics::GAME_6_REDS, 2);
    AgreeOnABet();
    PressStart();
    Capture("start");
    EXPECT_FALSE(ann.Shows("Finding Game") || bob.Shows("Finding Game"));
    EXPECT_EQ(ann.Sees().balls.size(), 13U);

    OnTurn().PlaceCueBall(3000, 850);
    UntilAgreed("the cue ball's place", [&] { return OpponentOf(OnTurn()).Sees().balls[0].y < 860; });
    Play(Intent::SAFE);
    Watch();
    EXPECT_TRUE(wes.Shows("$25.00")) << "The watcher finds the bet of the table.";

    FoulAndPlayAgain();
    FoulAndPutBack();
    FoulAndPlayOn();
    RunOutOfTime();
    PlayOutFrame();
    Capture("frame-over");
    const auto frames = ann.Sees().frames;
    const Member& leader = InSeat(frames[1]);
    const std::string summary = fmt::format("{} {} (2) {} {}", InSeat(0).name, frames[0], frames[1], InSeat(1).name);
    for (Member* member : members) {
        EXPECT_THAT(member->Chat(), HasSubstr(fmt::format("{} Wins rack 1 (Race To 2)", leader.name)));
        EXPECT_TRUE(member->Shows(summary)) << member->name << " lacks " << summary;
    }
    EXPECT_THAT(wes.Sees().scores, ElementsAre(0, 0));

    PlayOutFrame();
    PlayOutFrame();
    ASSERT_FALSE(ann.Sees().inPlay);
    Capture("match-over");
    EXPECT_EQ(reportPairs, strikes);

    const Member& winner = InSeat(ann.Sees().scores[1] > ann.Sees().scores[0]);
    for (Member* member : members) {
        EXPECT_EQ(member->Sees(), ann.Sees());
        EXPECT_TRUE(member->Shows(&winner == &ann ? "Ann Wins the Match 2 - " : "Bob Wins the Match 2 - "));
        EXPECT_TRUE(member->Do([](Client&) { return Main::commonCtrl->betAward != nullptr; }));
        EXPECT_THAT(member->Chat(), HasSubstr(fmt::format("{} -> Rating: 1216 & vCash: $125.00 (+16 pts, +$25.00)\n"
                                                          "{} -> Rating: 1184 & vCash: $75.00 (-16 pts, -$25.00)",
                                                          winner.name, OpponentOf(winner).name)));
    }
    Run(1);
    Capture("coins");
    for (Member* member : members) {
        const CoinFlight flight = member->Do([seat = winner.view.seat](Client& client) {
            const DrawTable& table = *Main::gameCtrl->console->drawTable;
            const Point name = seat == 0 ? Point{table._namePlayer1Xpos, table._namePlayer1Ypos}
                                         : Point{table._namePlayer2Xpos, table._namePlayer2Ypos};
            if (!Main::commonCtrl->betAward)
                return CoinFlight{};
            bool labelled = false;
            for (const auto& child : Main::commonCtrl->betAward->Children())
                if (const auto* label = dynamic_cast<const TextField*>(child.get()))
                    labelled = label->Text() == "$25.00";
            Point last;
            client.RunUntil([&] {
                const auto& coins = Main::commonCtrl->betAward;
                if (coins)
                    last = {coins->x, coins->y};
                return !coins;
            });
            return CoinFlight{labelled, float(std::hypot(last.x - name.x, last.y - name.y))};
        });
        EXPECT_TRUE(flight.labelled) << member->name;
        // They stop short of the name's anchor, and the other name is hundreds of pixels away.
        EXPECT_LT(flight.distanceToName, 80) << "The coins of " << member->name << " end away from the winner's name.";
    }

    PressStart();
    Play(Intent::SAFE);
    EXPECT_THAT(wes.Sees().frames, ElementsAre(0, 0));
}

TEST_F(Match, AWatcherWhoComesInMidTurnSeesTheClockOfTheTable) {
    SitDown();
    PressStart();
    Run(12);
    Watch();
    Run(1);
    Capture("watcher-clock");
    std::vector<int> clocks;
    for (Member* member : members)
        clocks.push_back(member->Do([](Client&) { return Main::gameCtrl->shotTimer->ShotTime(); }));
    EXPECT_LT(clocks[0], 40);
    for (size_t i = 1; i < clocks.size(); ++i)
        EXPECT_NEAR(clocks[i], clocks[0], 1) << members[i]->name;
}

TEST_F(Match, APractisingPlayerAndAWatcherAgreeAfterAnUndo) {
    ann.ClickPicture("img/gamepracticebtn.png");
    UntilAgreed("the practice", [&] { return ann.Sees().inPlay; });
    Play(Intent::SCORE);
    Watch();

    std::vector<Standing> before;
    while (ann.Sees().scores[0] < 3 && before.size() < 30) {
        before.push_back(ann.Sees());
        Play(Intent::SCORE);
    }
    ASSERT_GE(ann.Sees().scores[0], 3);
    for (Standing expected : {before.rbegin()[0], before.rbegin()[1]}) {
        expected.shots = ann.Sees().shots;
        ann.ClickText("UNDO");
        UntilAgreed("the undo", [&] { return wes.Sees() == expected; });
    }
    Play(Intent::SCORE);
}

TEST_F(Match, LeavingAStartedGameConcedesIt) {
    SitDown();
    PressStart();
    Watch();
    Play(Intent::MISS);
    ann.Leave();
    ExpectForfeitTo(bob);
    EXPECT_EQ(ann.view.tableIdx, -1);
}

TEST_F(Match, AClientKilledInMidShotLeavesTheOtherAWinAndAUsableTable) {
    SitDown();
    PressStart();
    Watch();
    ann.Strike(Intent::IN_OFF);
    Until("the shot", [&] { return ann.view.rolling && bob.view.rolling; });
    ann.Kill();
    ExpectForfeitTo(bob);
    Capture("forfeit");

    wes.ClickText("SIT");
    Until("the new opponent", [&] { return wes.view.seat == 0 && bob.Shows("Click 'Start'"); });
    bob.ClickTile("gamestartbtn.png");
    wes.ClickTile("gamestartbtn.png");
    UntilAgreed("the start", [&] { return bob.Sees().inPlay; });
    (bob.Sees().turn == 0 ? wes : bob).Strike(Intent::SAFE);
    UntilAgreed("the break-off", [&] { return bob.Sees().shots == 1; });
}

} // namespace brisq::test
