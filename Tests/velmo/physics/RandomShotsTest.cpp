#include "determinism/SeededShots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace brisq::physics {
namespace {

constexpr int MAX_SUB_STEPS = 40 * SUB_STEPS_PER_SECOND;
constexpr double ROUNDING = 1e-4;

double Energy(const Position& balls) {
    double energy = 0;
    for (const BallState& ball : balls)
        energy += ball.m_V.Magnitude2() + 0.4 * (ball.m_W.Magnitude2() + ball.m_wSide * ball.m_wSide);
    return energy;
}

bool InSuctionZone(const BallState& ball) {
    return ball.OnTable() && std::ranges::any_of(POCKETS, [&](const Pocket& pocket) {
               return (ball.m_P - pocket.m_pos).Magnitude() < pocket.m_suctionRadius;
           });
}

double DistanceToOutline(const CVector& point) {
    double nearest = TABLE_WIDTH;
    for (size_t i = 0; i < OUTLINE.size(); ++i) {
        const CVector start = OUTLINE[i], edge = OUTLINE[(i + 1) % OUTLINE.size()] - start;
        const double share = std::clamp((point - start).Dot(edge) / edge.Magnitude2(), 0.0, 1.0);
        nearest = std::min(nearest, (point - start - edge * share).Magnitude());
    }
    return nearest;
}

/// What one sub-step did that it must not; empty if nothing. A ball moves less than its radius in a sub-step, so
/// it cannot get through anything without being caught inside it.
std::string Fault(const Position& before, const Position& after) {
    if (Energy(after) > Energy(before) * (1 + 1e-12) && std::ranges::none_of(after, InSuctionZone))
        return "energy grew";
    for (size_t i = 0; i < after.size(); ++i) {
        const BallState& ball = after[i];
        if (ball.m_P == before[i].m_P)
            continue;
        if (!ball.m_P.IsFinite() || !ball.m_V.IsFinite() || !ball.m_W.IsFinite() || !std::isfinite(ball.m_wSide))
            return "a value is not finite";
        if ((ball.m_P - before[i].m_P).Magnitude() > BALL_RADIUS)
            return "a ball jumped";
        if (DistanceToOutline(ball.m_P) < BALL_RADIUS - ROUNDING)
            return "a ball went into a cushion";
        for (size_t k = 0; k < after.size(); ++k) {
            if (k != i && ball.OverBall(after[k]) &&
                (ball.m_P - after[k].m_P).Magnitude() <
                    std::min(BALL_DIAMETER, (before[i].m_P - before[k].m_P).Magnitude()) - ROUNDING)
                return "a ball went into another";
        }
    }
    return {};
}

/// Plays the strike sub-step by sub-step, failing at the first fault. Returns the sub-steps that it took.
int PlayAndWatch(Position& balls, const Strike& strike) {
    ApplyStrike(balls.front(), strike);
    int steps = 0;
    for (Position before = balls; SubStep(balls).moved; before = balls) {
        EXPECT_LT(++steps, MAX_SUB_STEPS);
        const std::string fault = Fault(before, balls);
        EXPECT_EQ(fault, "") << "sub-step " << steps;
        if (steps >= MAX_SUB_STEPS || !fault.empty())
            return steps;
    }
    EXPECT_EQ(Energy(balls), 0);
    return steps;
}

void PlayAndWatch(int seed, int count) {
    SeededShots shots(seed);
    int longest = 0, potted = 0;
    for (int shot = 0; shot < count; ++shot) {
        const Strike strike = shots.Next();
        SCOPED_TRACE(testing::Message() << "shot " << shot);
        longest = std::max(longest, PlayAndWatch(shots.position, strike));
        if (testing::Test::HasFailure())
            return;
        potted += static_cast<int>(std::ranges::count_if(shots.position, &BallState::Potted));
    }
    testing::Test::RecordProperty("longestSubSteps", longest);
    testing::Test::RecordProperty("potted", potted);
}

TEST(RandomShots, ObeyTheLawsOfMotionOnEveryRack) {
    PlayAndWatch(1, 4 * GAME_TYPE_COUNT);
}

TEST(RandomShots, ARackThatOverlapsBallsPlaysCleanly) {
    const struct {
        int gameType, startIndex;
        size_t slot, partner;
        double distance;
    } racks[] = {
        {GAME_SCATTERED_I, 0, 1, 15, 0},
        {GAME_SCATTERED_II, 5, 1, 15, 0},
        {GAME_GROUPS, 0, 6, 8, 53.596},
        {GAME_RED_BLACK_II, 10, 8, 21, 44.8796},
        {GAME_RED_BLACK_III, 10, 8, 21, 44.6465},
        {GAME_CHALLENGE_SPIRAL, 39, 1, 3, 52.7147},
        {GAME_CHALLENGE_SPLIT_SIX_REDS, 0, 2, 3, 53.2475},
    };
    for (const auto& rack : racks) {
        for (const CVector& tip : {CVector(), CVector(0.6, -0.6, 0.8)}) {
            SCOPED_TRACE(testing::Message() << "game type " << rack.gameType << ", tip " << tip.x);
            Position balls = *RackUp(rack.gameType, rack.startIndex);
            EXPECT_NEAR((balls[rack.slot].m_P - balls[rack.partner].m_P).Magnitude(), rack.distance, 1e-3);
            PlayAndWatch(balls, {balls.front().m_P, balls[rack.slot].m_P, 100, tip});
        }
    }
}

// Takes minutes in an optimised build: run it after changing the model.
TEST(RandomShots, DISABLED_AHundredThousand) {
    PlayAndWatch(2, 100'000);
}

} // namespace
} // namespace brisq::physics
