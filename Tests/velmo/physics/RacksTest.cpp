#include "velmo/physics/Racks.h"

#include "velmo/physics/PoolRacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace brisq::physics {
namespace {

void ExpectAt(const BallState& ball, const CVector& place) {
    EXPECT_TRUE(ball.OnTable());
    EXPECT_NEAR(ball.m_P.x, place.x, 1e-4);
    EXPECT_NEAR(ball.m_P.y, place.y, 1e-4);
}

TEST(Racks, BallsLieWhereEveryOtherClientPutsThem) {
    const struct {
        int gameType, startIndex;
        size_t slot;
        CVector place;
    } cases[] = {
        {GAME_15_REDS, 0, 0, {3012, 858}},
        {GAME_15_REDS, 0, 1, {942.12, 999.12}},
        {GAME_15_REDS, 0, 15, {752.2951625, 1107.94585}},
        {GAME_15_REDS, 0, 21, {426.56, 999.56}},
        {GAME_10_REDS, 0, 0, {3022, 868}},
        {GAME_10_REDS, 0, 10, {798.9213719, 1079.9093875}},
        {GAME_6_REDS, 0, 6, {847.5019812, 1053.827325}},
        {GAME_COLOURS, 0, 16, {2924.12, 707.12}},
        {GAME_SINGLE_RED, 0, 1, {2000.12, 999.12}},
        {GAME_RED_BLACK_I, 0, 5, {690.6528, 1284.0528}},
        {GAME_RED_BLACK_III, 0, 10, {1324.0936, 998.0936}},
        {GAME_SCATTERED_II, 0, 2, {1072.0968, 1420.8568}},
        {GAME_GROUPS, 0, 10, {769.66393125, 1435.8888}},
        {GAME_CUSHIONS, 0, 5, {163.5248, 1577.4048}},
        {GAME_CUSHIONS, 0, 6, {379.6312, 186.6552}},
        {GAME_CUSHIONS, 0, 15, {1618.24, 1781.104}},
        {GAME_RESPOT_BLACK, 41, 21, {425.2248, 998.2248}},
        {GAME_LINE_UP, 0, 1, {209.18, 988.608}},
        {GAME_SCATTERED_I, 0, 1, {2201.2, 438.48}},
        {GAME_SCATTERED_I, 0, 15, {2201.2, 438.48}},
        {GAME_CHALLENGE_TOUGH_TABLE, 0, 1, {3601.932, 734.5136}},
        {GAME_CHALLENGE_TOUGH_TABLE, 0, 14, {846.8071, 1032.6441}},
        {GAME_CHALLENGE_SPIRAL, 0, 2, {1869.1161, 941.6696}},
        {GAME_CHALLENGE_SPIRAL, 0, 19, {749.7672, 998.7672}},
        {GAME_CHALLENGE_T_DRILL, 0, 8, {997.68, 1400.68}},
        {GAME_CHALLENGE_T_DRILL, 0, 13, {1989.928, 1003.928}},
        {GAME_CHALLENGE_T_DRILL, 0, 14, {184.436, 707.6928}},
        {GAME_CHALLENGE_SPLIT_SIX_REDS, 0, 7, {423.616, 596.616}},
        // A start index outside the jitter table gives no jitter.
        {GAME_RESPOT_BLACK, 83, 21, Spot(BLACK)},
        {GAME_15_REDS, INT_MAX, 21, Spot(BLACK)},
        {GAME_15_REDS, INT_MIN, 21, Spot(BLACK)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "game type " << test.gameType << ", slot " << test.slot);
        ExpectAt((*RackUp(test.gameType, test.startIndex))[test.slot], test.place);
    }
    ExpectAt(RackUpSnookerTutorial(0)[1], {2600.12, 749.12});
    ExpectAt(RackUpSnookerTutorial(0)[21], {425.7616, 998.7616});
    ExpectAt(RackUpTestBalls()[21], {1844, 510});
    EXPECT_FALSE(RackUp(-1, 0));
    EXPECT_FALSE(RackUp(GAME_TYPE_COUNT, 0));
}

TEST(Racks, EachHasItsRedsAndDrawsItsShareOfTheJitter) {
    const int reds[] = {15, 10, 6, 0, 0, 1, 6, 8, 10, 15, 15, 15, 12, 15, 15, 15, 15, 15};
    const int draws[] = {21, 16, 12, 6, 1, 7, 24, 30, 36, 51, 51, 51, 20, 51, 37, 21, 23, 21};
    for (int gameType = 0; gameType < GAME_TYPE_COUNT; ++gameType) {
        const Position rack = *RackUp(gameType, 0);
        const int colours = gameType == GAME_RESPOT_BLACK ? 1 : 6;
        EXPECT_EQ(std::ranges::count_if(rack, &BallState::OnTable), 1 + reds[gameType] + colours) << gameType;
        // The black always takes the last draw.
        EXPECT_EQ(rack.back().m_P, RackUp(GAME_RESPOT_BLACK, (draws[gameType] - 1) % 42)->back().m_P) << gameType;
    }
}

TEST(PoolRacks, PacksHoldEveryBallOnceWithTheKeyBallInTheMiddle) {
    const struct { int kind, balls, middle; } games[] = {{0, 15, 8}, {1, 9, 9}, {2, 6, 6}, {3, 15, 15}};
    CRandom random(0);
    for (const auto& game : games) {
        const Pack pack = *RandomizePack(random, true, game.kind);
        const std::set<int> numbers(pack.begin(), pack.begin() + game.balls);
        EXPECT_EQ(std::ssize(numbers), game.balls);
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), game.balls);
        EXPECT_EQ(pack[4], game.middle);
    }
    EXPECT_GT(RandomizePack8Ball(random, true)[0], 8);
    EXPECT_LT(RandomizePack8Ball(random, false)[0], 8);

    const Position diamond = RackUp9Ball(RandomizePack9Ball(random), 0);
    EXPECT_EQ(std::ranges::count_if(diamond, &BallState::OnTable), 10);
    ExpectAt(diamond[9], {942 - 3.6 * RACK_RADIUS + 0.076, 999.076});

    const Position unshuffled = RackUp9Ball({}, 0);
    EXPECT_EQ(std::ranges::count_if(unshuffled, &BallState::OnTable), 1);
    ExpectAt(unshuffled[0], {942 - 7.2 * RACK_RADIUS + 0.752, 999.752});
}

} // namespace
} // namespace brisq::physics
