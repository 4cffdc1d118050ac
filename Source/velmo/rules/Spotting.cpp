#include "velmo/rules/Spotting.h"

#include <algorithm>
#include <optional>

namespace brisq::rules {

using namespace physics;

namespace {

/// Balls this far apart do not touch, even after their positions have been rounded for the wire.
constexpr double CLEARANCE = BALL_DIAMETER + 0.05;

constexpr CVector CUE_BALL_HOME = {3022, 868};

/// A ball that would touch one placed there.
const BallState* Blocker(const Position& balls, const CVector& place) {
    const auto found = std::ranges::find_if(balls, [&](const BallState& ball) {
        return ball.OnTable() && (ball.m_P - place).Magnitude2() < CLEARANCE * CLEARANCE;
    });
    return found == balls.end() ? nullptr : &*found;
}

void Put(BallState& ball, int colour, const CVector& place) {
    ball = {.m_P = place, .m_colour = colour, .m_flags = BallState::Flg_BALL_ACTIVE};
}

/// The first free place on the line from `place` along x, which `direction` gives as -1 or 1.
CVector NearestInLine(const Position& balls, CVector place, double direction) {
    constexpr double STEP_ASIDE = CLEARANCE + 1e-6;
    while (const BallState* blocker = Blocker(balls, place)) {
        const double across = blocker->m_P.y - place.y;
        place.x = blocker->m_P.x + direction * std::sqrt(STEP_ASIDE * STEP_ASIDE - across * across);
    }
    return place;
}

CVector OtherPlace(const Position& balls, int colour) {
    for (int spot = BLACK; spot >= YELLOW; --spot) {
        if (!Blocker(balls, Spot(spot)))
            return Spot(spot);
    }
    const CVector towardsTop = NearestInLine(balls, Spot(colour), -1);
    return towardsTop.x >= BED_LEFT + BALL_RADIUS ? towardsTop : NearestInLine(balls, Spot(colour), 1);
}

/// The free point of a grid over the D that is nearest to CUE_BALL_HOME.
CVector FreePointOfD(const Position& balls) {
    constexpr double SPACING = 20;
    constexpr int STEPS = 22;
    std::optional<CVector> best;
    for (int row = -STEPS; row <= STEPS; ++row) {
        for (int column = -STEPS; column <= STEPS; ++column) {
            const CVector shift = CVector(column, row) * SPACING;
            const CVector place = CUE_BALL_HOME + shift;
            if ((!best || shift.Magnitude2() < best->Magnitude2()) && InsideD(place) && !Blocker(balls, place))
                best = shift;
        }
    }
    return CUE_BALL_HOME + best.value_or(CVector());
}

} // namespace

void SpotColours(Position& balls, int lowest) {
    for (int colour = BLACK; colour >= lowest; --colour) {
        if (BallState& ball = balls[SlotOf(colour)]; !ball.OnTable() && !Blocker(balls, Spot(colour)))
            Put(ball, colour, Spot(colour));
    }
    for (int colour = BLACK; colour >= lowest; --colour) {
        if (BallState& ball = balls[SlotOf(colour)]; !ball.OnTable())
            Put(ball, colour, OtherPlace(balls, colour));
    }
}

void ReturnCueBall(Position& balls) {
    Put(balls.front(), CUE_BALL, FreePointOfD(balls));
}

} // namespace brisq::rules
