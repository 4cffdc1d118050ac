#include "velmo/physics/Simulation.h"

#include "support/Allocations.h"
#include "velmo/physics/Racks.h"
#include "velmo/util/CUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace brisq::physics {
namespace {

constexpr CVector START = {1000, CENTRE_Y}, EAST = {1, 0};
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

double DegreesBetween(const CVector& a, const CVector& b) {
    return std::atan2(a.Cross(b).Magnitude(), a.Dot(b)) / CUtils::Radians(1);
}

/// An empty table that a test puts a few balls on.
struct Bench {
    Position balls;
    BallState &cue = balls[0], &object = balls[1];

    void Put(size_t slot, const CVector& place, int colour = RED) {
        balls[slot] = {.m_P = place, .m_colour = colour, .m_flags = BallState::Flg_BALL_ACTIVE};
    }
    void Hit(const CVector& from, const CVector& direction, double power, const CVector& tip = {}) {
        Put(0, from, CUE_BALL);
        ApplyStrike(cue, {from, from + direction, power, tip});
    }
    /// The cue ball, an instant before it cuts the object ball at that angle.
    void Approach(double cutDegrees, bool rolling) {
        Hit(START, EAST, 30, {0, rolling ? 0.4 : 0});
        Put(1, START + EAST.RotateXY(CUtils::Radians(cutDegrees)) * BALL_DIAMETER + EAST * 0.01);
    }
    void RunUntil(const auto& done) {
        while (SubStep(balls).moved && !done()) {
        }
    }
    void RunOut() {
        RunUntil([] { return false; });
    }
    void RunUntilRolling() {
        RunUntil([&] { return cue.m_V == cue.m_W; });
    }
    void RunToCushion() {
        RunUntil([&] { return cue.m_hitCushion > 0; });
    }
    void RunToContact() {
        RunUntil([&] { return !object.Motionless(); });
    }
};

TEST(Strike, PowerSetsTheSpeedAndTheErrorTurnsTheLine) {
    const std::pair<double, double> speeds[] = {{0, 0.08}, {50, 5.08}, {100, 10}, {1e30, 10}, {-5, 0}};
    for (const auto& [power, speed] : speeds) {
        Bench bench;
        bench.Hit(START, {3, 4}, power);
        EXPECT_NEAR(bench.cue.m_V.Magnitude(), speed, 1e-12) << power;
    }

    BallState ball;
    ApplyStrike(ball, {.from = START, .aim = START + EAST, .power = 50, .aimError = 2});
    EXPECT_EQ(ball.m_P, START);
    EXPECT_NEAR(DegreesBetween(ball.m_V, EAST), 2, 1e-9);
}

TEST(Strike, WildValuesAreClampedOrMoveNothing) {
    Bench wild, extreme;
    wild.Hit(START, EAST, 50, {9, -9, 9});
    extreme.Hit(START, EAST, 50, {MAX_TIP.x, -MAX_TIP.y, MAX_TIP.z});
    EXPECT_EQ(wild.cue.m_W, extreme.cue.m_W);
    EXPECT_EQ(wild.cue.m_V, extreme.cue.m_V);

    for (const Strike& strike : {Strike{START, START, 50}, Strike{{NOT_A_NUMBER, 0}, START, 50},
                                 Strike{START, EAST, NOT_A_NUMBER}, Strike{START, EAST, 50, {0, NOT_A_NUMBER}}}) {
        BallState ball;
        ApplyStrike(ball, strike);
        EXPECT_TRUE(ball.Motionless());
    }
}

TEST(Cloth, ACentreBallHitRollsAtFiveSeventhsAndThenSlowsGently) {
    Bench bench;
    bench.Hit(START, EAST, 30);
    const double struck = bench.cue.m_V.x;
    bench.RunUntilRolling();
    const double rolling = bench.cue.m_V.x;
    EXPECT_NEAR(rolling / struck, 5.0 / 7, 1e-9);

    for (int i = 0; i < SUB_STEPS_PER_SECOND; ++i)
        SubStep(bench.balls);
    EXPECT_NEAR((rolling - bench.cue.m_V.x) * SUB_STEPS_PER_SECOND, 125, 1e-6); // mm/s in a second
}

TEST(Cloth, FullPowerFromTheBaulkLineRunsFourToFiveLengths) {
    Bench bench;
    bench.Hit(Spot(BROWN), -EAST, 100);
    double distance = 0;
    bench.RunUntil([&] {
        distance += bench.cue.m_V.Magnitude();
        return false;
    });
    EXPECT_NEAR(distance / (BED_RIGHT - BED_LEFT), 4.5, 0.5);
}

TEST(Cloth, SideSwervesTheBallOnlyWithARaisedCue) {
    Bench level, raised;
    level.Hit(START, EAST, 20, {0.5, 0, 0});
    raised.Hit(START, EAST, 20, {0.5, 0, 0.4});
    EXPECT_LT(raised.cue.m_V.x, level.cue.m_V.x);
    level.RunUntilRolling();
    raised.RunUntilRolling();
    EXPECT_EQ(level.cue.m_P.y, START.y);
    EXPECT_GT(raised.cue.m_P.y, START.y + 20) << "right-hand side swerves to the right";
}

TEST(Contact, StunStopsTopFollowsAndBottomDraws) {
    Bench stun;
    stun.Approach(0, false);
    const double speed = stun.cue.m_V.x;
    SubStep(stun.balls);
    EXPECT_LE(stun.cue.m_V.Magnitude(), 0.03 * speed);

    for (const double top : {0.55, -0.55}) {
        Bench bench;
        bench.Put(1, START + EAST * 400);
        bench.Hit(START, EAST, 40, {0, top});
        bench.RunToContact();
        bench.RunUntilRolling();
        EXPECT_GT(bench.cue.m_V.x * top, 0.3) << top;
    }
}

TEST(Contact, CutsPartAtTheAnglesThatPlayersKnow) {
    for (const double cut : {30.0, 45.0, 70.0, 85.0}) {
        Bench bench;
        bench.Approach(cut, false);
        SubStep(bench.balls);
        EXPECT_NEAR(DegreesBetween(bench.cue.m_V, bench.object.m_V), 88.5, 1.5) << cut;
    }

    Bench halfBall;
    halfBall.Approach(30, true);
    halfBall.RunToContact();
    halfBall.RunUntilRolling();
    EXPECT_NEAR(DegreesBetween(halfBall.cue.m_V, EAST), 32.5, 1.5);
}

TEST(Contact, TheObjectBallLeavesAsPredictedAtEveryPowerAndSpin) {
    for (double power = 6; power <= 100; power += 7.8) {
        Bench bench;
        bench.Put(1, START + CVector(300, 40));
        bench.Hit(START, EAST, power, {0.6, 0.3});
        const auto predicted = Predict(bench.balls, 0, EAST);
        ASSERT_TRUE(predicted);
        EXPECT_NEAR(predicted->departure.y, 40 / BALL_DIAMETER, 1e-12);
        bench.RunToContact();
        EXPECT_LT(DegreesBetween(bench.object.m_V, predicted->departure), 0.05) << power;
    }
}

TEST(Contact, TheNearerOfTwoNeighboursIsHitFirstWhateverTheirSlots) {
    for (const size_t pinkSlot : {1, 3}) {
        Bench bench;
        bench.Put(2, START + CVector(400, 30), RED);
        bench.Put(pinkSlot, START + CVector(400.1, -30), PINK);
        bench.Put(4, START - EAST * 100, BLACK);
        bench.Put(0, START, CUE_BALL);
        EXPECT_EQ(Predict(bench.balls, 0, EAST)->ballIdx, 2);
        EXPECT_FALSE(Predict(bench.balls, 0, {0, 1}));
        EXPECT_EQ(PlayShot(bench.balls, {START, START + EAST, 100}), RED);
    }
}

TEST(Contact, BallsOnOnePointPart) {
    Bench bench;
    bench.Put(1, START + EAST * 300);
    bench.Put(2, START + EAST * 300);
    bench.Hit(START, {1, 0.05}, 30);
    bench.RunOut();
    EXPECT_TRUE(bench.object.m_P.IsFinite() && bench.balls[2].m_P.IsFinite());
    EXPECT_FALSE(bench.object.OverBall(bench.balls[2]));
}

TEST(Cushion, ARollingBallKeepsMostOfItsSpeed) {
    Bench bench;
    bench.Hit({BED_RIGHT - BALL_RADIUS - 1, CENTRE_Y}, EAST, 30, {0, 0.4});
    const double speed = bench.cue.m_V.x;
    bench.RunToCushion();
    EXPECT_NEAR(-bench.cue.m_V.x / speed, 0.875, 0.075);
    bench.RunUntilRolling();
    EXPECT_NEAR(-bench.cue.m_V.x / speed, 0.73, 0.01);
}

TEST(Cushion, SideSendsTheBallToThatSide) {
    for (const double side : {0.5, -0.5}) {
        Bench bench;
        bench.Hit(Spot(BROWN), EAST, 30, {side, 0});
        bench.RunToCushion();
        EXPECT_GT(bench.cue.m_V.y * side, 0);
        EXPECT_NEAR(DegreesBetween(bench.cue.m_V, -EAST), 18, 8);
        bench.RunOut();
        EXPECT_EQ(bench.cue.m_wSide, 0);
    }
}

TEST(Pockets, EachColourCanBePottedFromItsSpot) {
    const std::pair<int, int> pots[] = {{YELLOW, 2}, {GREEN, 3}, {BROWN, 2}, {BLUE, 1}, {BLUE, 4},
                                        {PINK, 0},   {PINK, 1},  {BLACK, 0}, {BLACK, 5}};
    for (const auto& [colour, pocket] : pots) {
        for (const double power : {25.0, 90.0}) {
            const CVector mouth = (OUTLINE[4 * pocket] + OUTLINE[4 * pocket + 3]) / 2;
            const CVector line = (mouth - Spot(colour)).Normalized();
            Bench bench;
            bench.Put(1, Spot(colour), colour);
            bench.Hit(Spot(colour) - line * 200, line, power);
            bench.RunOut();
            EXPECT_EQ(bench.object.m_InsidePocketIdx, pocket) << colour << " at power " << power;
            EXPECT_TRUE(bench.object.Potted() && !bench.object.OnTable());
            EXPECT_TRUE(bench.object.m_flags & BallState::Flg_BALL_POTTED_FIRST);
        }
    }
}

TEST(Pockets, ABallAlongTheCushionPassesTheMiddleAndDropsInTheCorner) {
    const struct {
        CVector from, direction;
        int pocket;
    } runs[] = {{{3000, BED_TOP + BALL_RADIUS}, -EAST, 0},
                {{700, BED_TOP + BALL_RADIUS}, EAST, 2},
                {{700, BED_BOTTOM - BALL_RADIUS}, EAST, 3},
                {{3000, BED_BOTTOM - BALL_RADIUS}, -EAST, 5}};
    for (const auto& run : runs) {
        Bench bench;
        bench.Hit(run.from, run.direction, 25);
        bench.RunOut();
        EXPECT_EQ(bench.cue.m_InsidePocketIdx, run.pocket);
    }
}

TEST(Pockets, TheJawsRattleABallOut) {
    Bench bench;
    const CVector jaw = OUTLINE[0];
    bench.Hit(jaw + CVector(514, 486), {-1, -1}, 30);
    bench.RunToCushion();
    EXPECT_LT((bench.cue.m_P - jaw).Magnitude(), BALL_DIAMETER);
    bench.RunUntil([&] { return (bench.cue.m_P - jaw).Magnitude() > 300; });
    EXPECT_TRUE(bench.cue.OnTable());
    EXPECT_GE(bench.cue.m_hitCushion, 2);
}

TEST(Pockets, ABallThatLeavesTheTableIsPottedInNoPocket) {
    Bench bench;
    bench.Hit({50, CENTRE_Y}, -EAST, 30);
    bench.RunOut();
    EXPECT_TRUE(bench.cue.Potted() && !bench.cue.OnTable());
    EXPECT_EQ(bench.cue.m_InsidePocketIdx, -1);
}

TEST(Shot, FlagsLeftByTheLastShotChangeNothing) {
    Position fresh = *RackUp(GAME_15_REDS, 7), stale = fresh;
    for (BallState& ball : stale)
        ball.m_flags |= ~BallState::Flg_BALL_POTTED;
    const Strike strike = {fresh[0].m_P, fresh[4].m_P, 80};
    EXPECT_EQ(PlayShot(fresh, strike), PlayShot(stale, strike));
    for (size_t slot = 0; slot < fresh.size(); ++slot)
        EXPECT_EQ(fresh[slot].m_P, stale[slot].m_P);
}

TEST(Shot, NoSubStepAllocates) {
    static std::unique_ptr<BallState> kept;
    if (test::CountAllocations([] { kept = std::make_unique<BallState>(); }) == 0)
        GTEST_SKIP() << "Allocations are counted only under AddressSanitizer";
    Position balls = *RackUp(GAME_15_REDS, 0);
    const Strike strike = {balls[0].m_P, balls[4].m_P, 100, {0.6, -0.6, 0.3}};
    EXPECT_EQ(test::CountAllocations([&] { EXPECT_EQ(PlayShot(balls, strike), RED); }), 0);
}

} // namespace
} // namespace brisq::physics
