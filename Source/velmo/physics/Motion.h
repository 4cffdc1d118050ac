#pragma once

#include "velmo/physics/BallState.h"

/// How the cloth, a cushion and another ball change a ball's velocity and spin. None of them adds energy.
namespace brisq::physics {

/// One sub-step of friction: sliding turns into rolling, and rolling into rest.
void ApplyCloth(BallState& ball);

/// `normal` is the unit vector from the cushion to the ball, which must be moving into it.
void ReboundFromCushion(BallState& ball, const CVector& normal);

/// `normal` is the unit vector from `a` to `b`, which must be closing. Spin does not pass between them.
void Collide(BallState& a, BallState& b, const CVector& normal);

} // namespace brisq::physics
