#include "velmo/rules/Referee.h"

#include "velmo/physics/Racks.h"
#include "velmo/rules/Commentary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace brisq::rules {
namespace {

using namespace physics;
using testing::ElementsAre;

constexpr int OFF_TABLE = -1;

/// A frame with that many reds, or with the colours from `ballOn` up.
Frame FrameOn(int ballOn, int reds = 15) {
    Frame frame{*RackUp(GAME_15_REDS, 0), ballOn};
    const bool coloursOnly = ballOn >= YELLOW && ballOn <= BLACK;
    for (BallState& ball : frame.balls) {
        if (ball.m_colour != CUE_BALL && (coloursOnly ? ball.m_colour < ballOn : ball.m_colour == RED && reds-- <= 0))
            ball.m_flags = 0;
    }
    return frame;
}

void Drop(Frame& frame, int colour, int pocket = 0) {
    const auto ball = std::ranges::find_if(
        frame.balls, [&](const BallState& state) { return state.OnTable() && state.m_colour == colour; });
    ASSERT_NE(ball, frame.balls.end()) << "no ball of colour " << colour;
    ball->m_flags = BallState::Flg_BALL_POTTED;
    ball->m_InsidePocketIdx = pocket;
}

Verdict Play(Frame& frame, int firstHit, const std::vector<int>& potted = {}, int pocket = 0) {
    for (const int colour : potted)
        Drop(frame, colour, pocket);
    const Verdict verdict = Judge(frame, firstHit);
    frame = verdict.next;
    return verdict;
}

Verdict Pot(Frame& frame, int colour) {
    return Play(frame, colour, {colour});
}

CVector PlaceOf(const Frame& frame, int colour) {
    EXPECT_TRUE(frame.balls[SlotOf(colour)].OnTable()) << colour;
    return frame.balls[SlotOf(colour)].m_P;
}

TEST(Referee, JudgesEveryKindOfStroke) {
    using enum Foul;
    constexpr int ANY = ANY_COLOUR;
    const struct {
        const char* what;
        int reds, ballOn, firstHit;
        std::vector<int> potted;
        Foul foul;
        int points, nextOn, ballsLeft, pocket = 0;
    } cases[] = {
        // clang-format off
        // what happened                      reds on      hit      potted             foul               pts next    left
        {"plays safe",                        15, RED,    RED,     {},                NONE,              0, RED,    22},
        {"pots a red",                        15, RED,    RED,     {RED},             NONE,              1, ANY,    21},
        {"pots three reds",                   15, RED,    RED,     {RED, RED, RED},   NONE,              3, ANY,    19},
        {"pots a colour",                     14, ANY,    BLUE,    {BLUE},            NONE,              5, RED,    21},
        {"misses the colour",                 14, ANY,    BLUE,    {},                NONE,              0, RED,    21},
        {"pots the last red",                 1,  RED,    RED,     {RED},             NONE,              1, ANY,    7},
        {"pots the colour after it",          0,  ANY,    YELLOW,  {YELLOW},          NONE,              2, YELLOW, 7},
        {"misses the colour after it",        0,  ANY,    PINK,    {},                NONE,              0, YELLOW, 7},
        {"pots the yellow in its turn",       0,  YELLOW, YELLOW,  {YELLOW},          NONE,              2, GREEN,  6},
        {"plays safe on the black",           0,  BLACK,  BLACK,   {},                NONE,              0, BLACK,  2},
        {"misses everything",                 15, RED,    NO_BALL, {},                NO_BALL_HIT,       4, RED,    22},
        {"misses every colour",               14, ANY,    NO_BALL, {},                NO_BALL_HIT,       4, RED,    21},
        {"misses the pink",                   0,  PINK,   NO_BALL, {},                NO_BALL_HIT,       6, PINK,   3},
        {"hits the yellow first",             15, RED,    YELLOW,  {},                WRONG_BALL_FIRST,  4, RED,    22},
        {"pots a red off the black",          15, RED,    BLACK,   {RED},             WRONG_BALL_FIRST,  7, RED,    21},
        {"hits a red when on a colour",       14, ANY,    RED,     {},                WRONG_BALL_FIRST,  4, RED,    21},
        {"pots the pink off a red",           14, ANY,    RED,     {PINK},            WRONG_BALL_POTTED, 6, RED,    21},
        {"pots the pink with a red",          15, RED,    RED,     {RED, PINK},       WRONG_BALL_POTTED, 6, RED,    21},
        {"pots a red with the black",         14, ANY,    BLACK,   {BLACK, RED},      WRONG_BALL_POTTED, 7, RED,    20},
        {"plants the green with the blue",    14, ANY,    BLUE,    {GREEN},           WRONG_BALL_POTTED, 5, RED,    21},
        {"pots two colours in their turn",    0,  BROWN,  BROWN,   {BROWN, BLUE},     WRONG_BALL_POTTED, 5, BROWN,  5},
        {"goes in off a red",                 15, RED,    RED,     {CUE_BALL},        CUE_BALL_POTTED,   4, RED,    22},
        {"goes in off the yellow",            15, RED,    YELLOW,  {CUE_BALL},        WRONG_BALL_FIRST,  4, RED,    22},
        {"jumps the cue ball off",            15, RED,    RED,     {CUE_BALL},        OFF_THE_TABLE,     4, RED,    22, OFF_TABLE},
        {"follows the black in",              14, ANY,    BLACK,   {BLACK, CUE_BALL}, CUE_BALL_POTTED,   7, RED,    21},
        {"follows the last red in",           1,  RED,    RED,     {RED, CUE_BALL},   CUE_BALL_POTTED,   4, YELLOW, 7},
        {"follows the pink in",               0,  PINK,   PINK,    {PINK, CUE_BALL},  CUE_BALL_POTTED,   6, PINK,   3},
        {"forces a red off the table",        15, RED,    RED,     {RED},             OFF_THE_TABLE,     4, RED,    21, OFF_TABLE},
        {"forces the blue off the table",     14, ANY,    BLUE,    {BLUE},            OFF_THE_TABLE,     5, RED,    21, OFF_TABLE},
        // clang-format on
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Frame frame = FrameOn(test.ballOn, test.reds);
        frame.striker = 1;
        frame.players[1] = {.score = 20, .currentBreak = 9};
        const Verdict verdict = Play(frame, test.firstHit, test.potted, test.pocket);

        const int scored = test.foul == NONE ? test.points : 0;
        EXPECT_EQ(verdict.foul, test.foul);
        EXPECT_EQ(frame.players[1].score, 20 + scored);
        EXPECT_EQ(frame.players[0].score, test.points - scored);
        EXPECT_EQ(frame.players[1].currentBreak, scored ? 9 + scored : 0);
        EXPECT_EQ(frame.players[1].highBreak, 9 + scored);
        EXPECT_EQ(frame.striker, scored ? 1u : 0u);
        EXPECT_EQ(frame.ballOn, test.nextOn);
        EXPECT_EQ(verdict.ballInHand, std::ranges::count(test.potted, CUE_BALL) > 0);
        EXPECT_FALSE(verdict.frameOver);
        EXPECT_EQ(std::ranges::count_if(frame.balls, &BallState::OnTable), test.ballsLeft);
        EXPECT_TRUE(std::ranges::none_of(frame.balls, &BallState::Potted));
        const std::vector<std::string> said = Commentary(verdict, 1, {"Ann", "Bob"});
        if (test.foul == NONE) {
            EXPECT_THAT(said, testing::IsEmpty());
        } else {
            ASSERT_EQ(said.size(), 1u);
            EXPECT_THAT(said[0], testing::StartsWith("Foul: Bob "));
            EXPECT_THAT(said[0], testing::EndsWith(". " + std::to_string(test.points) + " points to Ann."));
        }
    }
}

TEST(Referee, MaximumBreaksWinTheFrame) {
    const std::pair<int, int> maximums[] = {{GAME_15_REDS, 147}, {GAME_10_REDS, 107}, {GAME_6_REDS, 75}};
    for (const auto& [gameType, maximum] : maximums) {
        Frame frame{*RackUp(gameType, 3)};
        for (int reds = CountReds(frame.balls); reds > 0; --reds) {
            Pot(frame, RED);
            Pot(frame, BLACK);
        }
        for (int colour = YELLOW; colour < BLACK; ++colour)
            EXPECT_FALSE(Pot(frame, colour).frameOver);
        EXPECT_EQ(Pot(frame, BLACK).winner, 0u);
        EXPECT_EQ(frame.players[0].score, maximum);
        EXPECT_EQ(frame.players[0].highBreak, maximum);
    }
}

struct PlayedOut {
    Frame frame;
    Verdict last;
    int respots = 0;
};

/// Plays a frame from its rack, a stroke a word: "R" pots a red and "RR" two, a digit pots that colour, "-" plays
/// safe off the ball on and "x" hits nothing; an "i" at the end goes in off as well. A pot must be of a ball on, so
/// that a slip in the script cannot pass for a foul. Checks after every stroke what must always hold.
PlayedOut PlayOut(int gameType, const std::string& script) {
    PlayedOut out{{*RackUp(gameType, 7), FirstBallOn(gameType)}};
    Frame& frame = out.frame;
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        SCOPED_TRACE(word);
        const int on = frame.ballOn == ANY_COLOUR ? BLACK : frame.ballOn;
        int hit = on;
        std::vector<int> potted;
        const bool inOff = word.back() == 'i';
        if (inOff)
            word.pop_back();
        if (word == "x")
            hit = NO_BALL;
        else if (word.starts_with('R'))
            potted.assign(word.size(), hit = RED);
        else if (!word.empty() && word != "-")
            potted = {hit = word[0] - '0'};
        if (!potted.empty() && !IsOn(hit, frame.ballOn)) {
            ADD_FAILURE() << "not on: " << hit;
            return out;
        }
        if (inOff)
            potted.push_back(CUE_BALL);

        const Position before = frame.balls;
        out.last = Play(frame, hit, potted);
        out.respots += out.last.blackRespotted;
        EXPECT_EQ(CountReds(frame.balls), CountReds(before) - std::ranges::count(potted, RED)) << "reds never return";
        EXPECT_TRUE(frame.balls[0].OnTable());
        for (size_t slot = 0; slot < frame.balls.size(); ++slot) {
            if (frame.balls[slot].m_P == before[slot].m_P && before[slot].OnTable())
                continue; // Where the rack put it.
            for (size_t other = 0; other < frame.balls.size(); ++other)
                EXPECT_TRUE(other == slot || !frame.balls[slot].OverBall(frame.balls[other]))
                    << slot << " on " << other;
        }
    }
    return out;
}

TEST(Referee, PlaysWholeFramesOut) {
    const struct {
        const char* what;
        int gameType;
        std::string script;
        std::array<int, 2> scores, highBreaks;
        size_t winner;
        int respots = 0;
    } frames[] = {
        {"six reds, level on the last black",
         GAME_6_REDS,
         "R 7 R 7 -   R 6 R 5 R 7 R 7 -   2 3 4 5 6 -   7   7",
         {43, 36},
         {20, 29},
         0,
         1},
        {"ten reds, lost by a foul on the black",
         GAME_10_REDS,
         "RR 7 R -   x   i   R 7 R 2 R 2 R 2 R 2 R 2 R 2 -   2 3 4 5 6 -   -   x",
         {34, 37},
         {20, 26},
         1},
        {"fifteen reds, the last of them in a foul",
         GAME_15_REDS,
         "R 7 R 7 R 7 R 7 R 7 R 7 R 7 -   R 5 R 6 R 4 R 3 RR 7 R 7 -   Ri   2 3 4 5 x   6 7",
         {75, 57},
         {56, 39},
         0},
    };
    for (const auto& test : frames) {
        SCOPED_TRACE(test.what);
        const PlayedOut out = PlayOut(test.gameType, test.script);
        EXPECT_TRUE(out.last.frameOver);
        EXPECT_EQ(out.last.winner, test.winner);
        EXPECT_EQ(out.respots, test.respots);
        EXPECT_EQ(out.frame.players[0].score, test.scores[0]);
        EXPECT_EQ(out.frame.players[1].score, test.scores[1]);
        EXPECT_EQ(out.frame.players[0].highBreak, test.highBreaks[0]);
        EXPECT_EQ(out.frame.players[1].highBreak, test.highBreaks[1]);
        EXPECT_EQ(CountReds(out.frame.balls), 0);
        EXPECT_EQ(std::ranges::count_if(out.frame.balls, &BallState::OnTable), out.last.foul == Foul::NONE ? 1 : 2)
            << "the cue ball, and the black after a foul";
    }
}

TEST(Referee, ATieIsSettledOnTheRespottedBlack) {
    Frame frame{*RackUp(GAME_COLOURS, 0), YELLOW};
    for (const int colour : {YELLOW, GREEN, BROWN})
        Pot(frame, colour);
    Play(frame, BLUE);
    Pot(frame, BLUE);
    Play(frame, PINK);
    Play(frame, NO_BALL); // 9 to 11
    frame.players[0].score += 15;
    Pot(frame, PINK);
    frame.balls[0].m_P = Spot(BLACK);

    const Verdict tie = Pot(frame, BLACK);
    EXPECT_TRUE(tie.blackRespotted && tie.ballInHand && !tie.frameOver);
    EXPECT_EQ(frame.striker, 0u);
    EXPECT_EQ(PlaceOf(frame, BLACK), Spot(BLACK));
    EXPECT_TRUE(InsideD(frame.balls[0].m_P));

    EXPECT_FALSE(Play(frame, BLACK).frameOver);
    EXPECT_EQ(Pot(frame, BLACK).winner, 1u);
}

TEST(Referee, TheFirstFoulOnTheLastBlackEndsTheFrame) {
    const std::pair<int, std::optional<size_t>> leads[] = {{6, 1}, {7, std::nullopt}, {8, 0}};
    for (const auto& [lead, winner] : leads) {
        Frame frame = FrameOn(BLACK);
        frame.players[0].score = lead;
        frame.balls.back().m_P = Spot(BLUE);
        EXPECT_EQ(JudgeTimeUp(frame).winner, winner);
        const Verdict verdict = Play(frame, BLACK, {CUE_BALL});
        EXPECT_EQ(verdict.winner, winner);
        EXPECT_EQ(verdict.blackRespotted, !winner);
        EXPECT_EQ(PlaceOf(frame, BLACK), Spot(winner ? BLUE : BLACK));
    }
}

TEST(Referee, TheThirdTimeFoulInARowLosesTheFrame) {
    Frame frame = FrameOn(ANY_COLOUR);
    const auto timeUp = [&] {
        frame.striker = 0;
        const Verdict verdict = JudgeTimeUp(frame);
        frame = verdict.next;
        return verdict;
    };
    EXPECT_THAT(Commentary(timeUp(), 0, {"Ann", "Bob"}), ElementsAre("Foul: Ann ran out of time. 4 points to Bob."));
    EXPECT_EQ(frame.striker, 1u);
    EXPECT_EQ(frame.ballOn, RED);

    frame.striker = 0;
    Play(frame, RED); // A stroke starts the count again, but not one of the opponent's.
    timeUp();
    EXPECT_THAT(Commentary(timeUp(), 0, {"Ann", "Bob"}).back(), testing::StartsWith("Warning"));
    Play(frame, RED);
    frame.players[0].score = 100;
    EXPECT_EQ(timeUp().winner, 1u);
    EXPECT_EQ(frame.ballOn, NO_BALL);
    EXPECT_EQ(frame.players[1].score, 16);
}

TEST(Referee, InPracticeTheTurnNeverPassesAndOnlyAClearanceEnds) {
    Frame frame = FrameOn(PINK);
    frame.practice = true;
    Pot(frame, PINK);
    const Verdict foul = Play(frame, BLACK, {BLACK, CUE_BALL});
    EXPECT_TRUE(foul.ballInHand && !foul.frameOver);
    EXPECT_EQ(frame.striker, 0u);
    EXPECT_EQ(frame.players[0].currentBreak, 0);
    EXPECT_EQ(frame.players[1].score, 0);

    const Verdict cleared = Pot(frame, BLACK);
    EXPECT_TRUE(cleared.frameOver && !cleared.winner);
    EXPECT_EQ(frame.players[0].score, 13);
}

TEST(Referee, CountsTheSnookersRequired) {
    const struct {
        int reds, ballOn, deficit, snookers;
        bool practice = false;
    } cases[] = {{1, RED, 35, 0},    {1, RED, 36, 1},      {1, RED, 39, 1},        {1, RED, 40, 2},
                 {0, YELLOW, 28, 1}, {0, BLUE, 23, 1},     {0, ANY_COLOUR, 34, 0}, {0, ANY_COLOUR, 35, 1},
                 {0, PINK, 20, 2},   {1, RED, 40, 0, true}};
    for (const auto& test : cases) {
        Frame frame = FrameOn(test.ballOn, test.reds);
        frame.practice = test.practice;
        frame.players[1].score = test.deficit;
        EXPECT_EQ(SnookersRequired(frame, 0), test.snookers) << test.ballOn << ", " << test.deficit << " behind";
        EXPECT_EQ(SnookersRequired(frame, 1), 0);
    }
}

TEST(Referee, SurvivesAnyNumbersFromTheServer) {
    for (const int wild : {INT_MIN, -2, 0, 8, INT_MAX}) {
        Frame frame = FrameOn(RED);
        frame.ballOn = frame.balls[3].m_colour = wild;
        frame.players = {{{wild, wild}, {INT_MAX, 0}}};
        EXPECT_GE(SnookersRequired(frame, 0), 0);
        const Verdict verdict = Play(frame, wild, {wild});
        EXPECT_EQ(verdict.points, 4);
        EXPECT_EQ(frame.ballOn, RED);
        EXPECT_EQ(Commentary(verdict, 0, {"Ann", "Bob"}).size(), 1u);
    }
}

TEST(Spotting, OwnSpotsFirstAndThenTheHighestFreeOne) {
    Frame frame = FrameOn(RED, 3);
    frame.balls[1].m_P = Spot(BLACK) + CVector(0, 50);
    frame.balls[2].m_P = Spot(GREEN);
    frame.balls[3].m_P = {1500, 500};
    frame.balls[SlotOf(BLUE)].m_P = {1500, 1500};
    frame.balls[SlotOf(BROWN)].m_P = {2500, 1500};
    Play(frame, RED, {GREEN, PINK, BLACK});
    EXPECT_EQ(PlaceOf(frame, PINK), Spot(PINK));
    EXPECT_EQ(PlaceOf(frame, BLACK), Spot(BLUE));
    EXPECT_EQ(PlaceOf(frame, GREEN), Spot(BROWN));
}

TEST(Spotting, WithEverySpotTakenTheBlackGoesUpTheTableOrElseDown) {
    Frame frame = FrameOn(RED, 4);
    frame.balls[1].m_P = Spot(BLACK);
    Play(frame, RED, {BLACK});
    EXPECT_EQ(PlaceOf(frame, BLACK).y, CENTRE_Y);
    EXPECT_NEAR(PlaceOf(frame, BLACK).x, Spot(BLACK).x - BALL_DIAMETER - 0.05, 0.04);

    for (size_t slot = 2; slot <= 4; ++slot)
        frame.balls[slot].m_P = frame.balls[slot - 1].m_P - CVector(90, 0);
    Play(frame, RED, {BLACK});
    EXPECT_NEAR(PlaceOf(frame, BLACK).x, Spot(BLACK).x + BALL_DIAMETER + 0.05, 0.04);
}

TEST(Spotting, TheCueBallFindsRoomInACrowdedD) {
    Frame frame = FrameOn(RED);
    for (size_t slot = 1; slot < MAX_BALLS; ++slot) {
        Play(frame, RED, {CUE_BALL});
        const BallState& cueBall = frame.balls[0];
        EXPECT_TRUE(cueBall.OnTable() && InsideD(cueBall.m_P));
        EXPECT_EQ(std::ranges::count_if(frame.balls, [&](const BallState& ball) { return ball.OverBall(cueBall); }), 1);
        frame.balls[slot].m_P = cueBall.m_P;
    }
}

TEST(Spotting, APositionPutBackGetsOnlyTheColoursThatItsBallOnNeeds) {
    Frame frame = FrameOn(BROWN);
    Drop(frame, BROWN);
    EXPECT_FALSE(Restore(frame.balls, BLUE, false)[SlotOf(BROWN)].OnTable());

    Drop(frame, CUE_BALL);
    const Position restored = Restore(frame.balls, BROWN, true), judged = Judge(frame, BROWN).next.balls;
    for (size_t slot = 0; slot < restored.size(); ++slot) {
        EXPECT_EQ(restored[slot].m_P, judged[slot].m_P);
        EXPECT_EQ(restored[slot].OnTable(), slot == 0 || slot >= SlotOf(BROWN));
    }
}

} // namespace
} // namespace brisq::rules
