#include "support/AtTable.h"
#include "velmo/display/bet/CBetAward.h"
#include "velmo/display/hud/CScoreStats.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/CShotTimer.h"

#include <climits>

namespace brisq {
namespace {

class Results : public test::AtTable {
protected:
    /// Ann wins a frame.
    wire::GameOver Result(int framesOfPlayer, int framesOfAnn, int raceTo) {
        wire::GameOver result;
        result.tableIdx = TABLE;
        result.winnerSeatIdx = 1;
        result.racksP1 = framesOfPlayer;
        result.racksP2 = framesOfAnn;
        result.raceTo = raceTo;
        result.turn1P = false;
        const User& opponent = *Main::clientShell->m_users.Find("Ann");
        result.seats[0] = {
            .uid = Me().uid, .name = "Me", .rating = 1184, .vcash = Me().vcash - 10, .level = Me().level};
        result.seats[1] = {.uid = "Ann", .name = "Ann", .rating = 1216, .vcash = opponent.vcash + 10, .level = 5};
        return result;
    }
};

TEST_F(Results, AFrameShortOfTheMatchStartsTheNext) {
    StartMatch();
    wire::GameOver result = Result(1, 2, 3);
    result.seats[0].highestBreak = 49;
    result.seats[1].highestBreak = 50;
    client.Receive(result);

    EXPECT_TRUE(ChatSays("Ann just made a High Break of 50, on tbl 3"));
    EXPECT_FALSE(ChatSays("High Break of 49"));
    EXPECT_TRUE(ChatSays("Ann Wins rack 3 (Race To 3)"));
    EXPECT_TRUE(client.FindText("Me 1 (3) 2 Ann"));
    EXPECT_TRUE(Main::tableCtrl->GameStarted(TABLE) && !Table().bTurn1P && !Screen().bBallInHand);
    EXPECT_EQ(Table().racksP2, 2);
    client.Capture("frame-over");
}

TEST_F(Results, TheDecidingFrameSettlesTheMatch) {
    StartMatch();
    wire::GameOver result = Result(1, 3, 3);
    result.conceded = true;
    Common().CreateExitTableDlg();
    client.Receive(result);

    EXPECT_TRUE(ChatSays("Me has Conceded..."));
    EXPECT_TRUE(client.FindText("Ann Wins the Match 3 - 1"));
    EXPECT_TRUE(ChatSays("Ann -> Rating: 1216") && ChatSays("(+16 pts, +$0.10)") && ChatSays("(-16 pts, -$0.10)"));
    EXPECT_TRUE(client.FindText("Click 'Start' to begin game"));
    EXPECT_FALSE(Game().shotTimer->IsShown() || Common().exitTableDlg);
    EXPECT_EQ(Table().racksP2, 0);
    const CScoreStats& panel = *Screen().drawTable->_scoreStats;
    EXPECT_EQ(panel.player1.racks.str + "-" + panel.player2.racks.str, "1-3") << "The final frames stay in view.";

    const auto coins = Common().betAward;
    ASSERT_TRUE(coins);
    client.Step(40);
    client.Capture("match-over");
    EXPECT_TRUE(client.RunUntil([] { return !Common().betAward; }, 150));
    EXPECT_NEAR(coins->x, Screen().drawTable->_namePlayer2Xpos - 40, 10);
}

TEST_F(Results, TheResultLineNamesTheFrameThatWasDecided) {
    const struct {
        int before[2]; // Frames of the player and of Ann as the frame was played.
        bool conceded;
        int after[2], raceTo;
        const char* line;
    } cases[] = {
        // A concession ends the match, and the server gives Ann the frames she still needed.
        {{1, 0}, true, {1, 3}, 3, "Ann Wins rack 2 (Race To 3)"},
        {{0, 0}, true, {0, 3}, 3, "Ann Wins rack 1 (Race To 3)"},
        {{2, 2}, true, {2, 5}, 5, "Ann Wins rack 5 (Race To 5)"},
        {{0, 2}, true, {0, 3}, 3, "Ann Wins rack 3 (Race To 3)"},
        // A frame played out is the last that the result counts.
        {{1, 1}, false, {1, 2}, 3, "Ann Wins rack 3 (Race To 3)"},
        {{0, 1}, false, {0, 2}, 2, "Ann Wins rack 2 (Race To 2)"},
    };
    StartMatch();
    for (const auto& c : cases) {
        Table().racksP1 = c.before[0];
        Table().racksP2 = c.before[1];
        wire::GameOver result = Result(c.after[0], c.after[1], c.raceTo);
        result.conceded = c.conceded;
        client.Receive(result);

        std::string said;
        for (const auto& message : Common().chatEdit->Messages())
            if (message.text.find(" Wins rack ") != std::string::npos)
                said = message.text;
        EXPECT_EQ(said, c.line);
    }
}

TEST_F(Results, TheRatingLinesGiveTheWinnersGainAndTheLosersLossEachWithItsSign) {
    const struct {
        int stake; // Cents that Ann takes from the player.
        const char *winner, *loser;
    } cases[] = {
        {10, "Ann -> Rating: 1216 & vCash: $100.10 (+16 pts, +$0.10)",
         "Me -> Rating: 1183 & vCash: $99.90 (-17 pts, -$0.10)"},
        {12345, "Ann -> Rating: 1216 & vCash: $223.45 (+16 pts, +$123.45)",
         "Me -> Rating: 1183 & vCash: $0.00 (-17 pts, -$123.45)"},
        {0, "Ann -> Rating: 1216 & vCash: $100.00 (+16 pts, +$0.00)",
         "Me -> Rating: 1183 & vCash: $100.00 (-17 pts, +$0.00)"},
    };
    StartMatch();
    for (const auto& c : cases) {
        User& opponent = *Main::clientShell->m_users.Find("Ann");
        Me().rating = opponent.rating = 1200;
        opponent.vcash = 10000;
        Me().vcash = std::max(10000, c.stake);
        wire::GameOver result = Result(1, 3, 3);
        result.seats[0].rating = 1183;
        result.seats[0].vcash = Me().vcash - c.stake;
        result.seats[1].vcash = opponent.vcash + c.stake;
        client.Receive(result);

        const auto& chat = Common().chatEdit->Messages();
        ASSERT_GE(chat.size(), 2u);
        EXPECT_EQ(chat[chat.size() - 2].text, c.winner);
        EXPECT_EQ(chat.back().text, c.loser);
    }
}

TEST_F(Results, AnotherTablesResultOnlyUpdatesItsPlayers) {
    ann->Join(TABLE, 1);
    wire::GameOver result = Result(0, 1, 1);
    result.seats[0] = {};
    result.seats[1].highestBreak = 104;
    client.Receive(result);

    EXPECT_EQ(Main::clientShell->m_users.GetRatingFromUID("Ann"), 1216);
    EXPECT_TRUE(ChatSays("High Break of 104"));
    EXPECT_FALSE(ChatSays("Wins") || Common().betAward);
}

TEST_F(Results, ExtremeNumbersAreOnlyPrinted) {
    StartMatch();
    wire::GameOver result = Result(INT_MAX, INT_MAX, 2);
    result.winnerSeatIdx = -7;
    result.seats[0].rating = INT_MIN;
    result.seats[1] = {};
    for (const int tableIdx : {-1, 50, TABLE}) {
        result.tableIdx = tableIdx;
        client.Receive(result);
    }
    EXPECT_TRUE(ChatSays("Player 2 Wins rack"));
}

} // namespace
} // namespace brisq
