#include "velmo/physics/Motion.h"

#include "velmo/physics/Simulation.h"
#include "velmo/util/CUtils.h"

#include <algorithm>

namespace brisq::physics {

namespace {

/// From m/s² to units a sub-step, each sub-step.
constexpr double PerSubStep(double acceleration) {
    return acceleration * 1000 / (SUB_STEPS_PER_SECOND * SUB_STEPS_PER_SECOND);
}

constexpr double SLIDING_FRICTION = PerSubStep(2.1);
constexpr double ROLLING_FRICTION = PerSubStep(0.125);
constexpr double SIDE_FRICTION = PerSubStep(22 * BALL_RADIUS / 1000); // 22 rad/s²

/// A blow along the surface of a solid sphere changes its spin 5/2 times as much as its velocity...
constexpr double SPIN_PER_IMPULSE = 2.5;
/// ...and so the speed at which that surface slips by 7/2 times as much.
constexpr double SLIP_PER_IMPULSE = 1 + SPIN_PER_IMPULSE;

constexpr double BALL_RESTITUTION = 0.95;
constexpr double CUSHION_RESTITUTION = 0.9;
constexpr double CUSHION_FRICTION = 0.18;
/// The nose meets the ball above its centre, and turns it this far towards rolling away.
constexpr double CUSHION_GRIP = 0.687;

constexpr double DEGREES_PER_RAISE = 100;

/// A quarter turn clockwise on the screen: the right hand of someone who faces `direction`.
constexpr CVector RightOf(const CVector& direction) {
    return {-direction.y, direction.x};
}

} // namespace

void ApplyStrike(BallState& ball, const Strike& strike) {
    const CVector line = CVector(strike.aim.x - strike.from.x, strike.aim.y - strike.from.y).Normalized();
    const double speed = std::min(strike.power * CUE_POWER_MAX / 16000 + CUE_POWER_PERCENTAGE_SHIFT, MAX_STRIKE_SPEED);
    if (!line.IsFinite() || !strike.tip.IsFinite() || line == CVector() || !(speed > 0))
        return;

    const CVector forward = line.RotateXY(CUtils::Radians(strike.aimError));
    const double raise = CUtils::Radians(std::clamp(strike.tip.z, 0.0, MAX_TIP.z) * DEGREES_PER_RAISE);
    const double side = std::clamp(strike.tip.x, -MAX_TIP.x, MAX_TIP.x) * SPIN_PER_IMPULSE * speed;
    const double top = std::clamp(strike.tip.y, -MAX_TIP.y, MAX_TIP.y) * SPIN_PER_IMPULSE * speed;

    // A raised cue drives part of the blow into the slate, and tilts the axis of the side spin so that the cloth
    // pulls the ball sideways.
    ball.m_P = {strike.from.x, strike.from.y};
    ball.m_V = forward * (speed * CUtils::Cos(raise));
    ball.m_W = forward * top + RightOf(forward) * (side * CUtils::Sin(raise));
    ball.m_wSide = side * CUtils::Cos(raise);
}

void ApplyCloth(BallState& ball) {
    ball.m_wSide -= std::clamp(ball.m_wSide, -SIDE_FRICTION, SIDE_FRICTION);

    if (ball.m_V == ball.m_W) {
        const double speed = ball.m_V.Magnitude();
        if (speed > ROLLING_FRICTION)
            ball.m_V = ball.m_W = ball.m_V * (1 - ROLLING_FRICTION / speed);
        else
            ball.Stop();
        return;
    }

    const CVector slip = ball.m_V - ball.m_W;
    const double slipSpeed = slip.Magnitude();
    if (slipSpeed > SLIDING_FRICTION * SLIP_PER_IMPULSE) {
        const CVector drag = slip * (SLIDING_FRICTION / slipSpeed);
        ball.m_V -= drag;
        ball.m_W += drag * SPIN_PER_IMPULSE;
    } else {
        ball.m_V = ball.m_W = ball.m_V - slip / SLIP_PER_IMPULSE;
    }
}

void ReboundFromCushion(BallState& ball, const CVector& normal) {
    const double impulse = -ball.m_V.Dot(normal) * (1 + CUSHION_RESTITUTION);
    ball.m_V += normal * impulse;

    const double turn = (ball.m_V - ball.m_W).Dot(normal) * CUSHION_GRIP;
    ball.m_W += normal * std::clamp(turn, -impulse, impulse);

    // Friction along the cushion trades side spin for speed along it, or the other way round.
    const CVector along = RightOf(normal);
    const double slip = ball.m_V.Dot(along) + ball.m_wSide;
    const double limit = impulse * CUSHION_FRICTION;
    const double drag = std::clamp(slip / SLIP_PER_IMPULSE, -limit, limit);
    ball.m_V -= along * drag;
    ball.m_wSide -= drag * SPIN_PER_IMPULSE;
}

void Collide(BallState& a, BallState& b, const CVector& normal) {
    const CVector impulse = normal * ((a.m_V - b.m_V).Dot(normal) * (1 + BALL_RESTITUTION) / 2);
    a.m_V -= impulse;
    b.m_V += impulse;
}

} // namespace brisq::physics
