#pragma once

#include "velmo/util/CVector.h"

#include <cmath>

namespace brisq {

// The aim error and the cue angle go to the other clients, which all take pi to these digits.
constexpr double DEG2RAD = 3.1415926 / 180, RAD2DEG = 180 / 3.1415926;

/// Degrees clockwise from the right of the screen, from -180 to 180; 0 for a zero vector.
inline double AngleOf(const CVector& direction) {
    return direction.x == 0 && direction.y == 0 ? 0 : std::atan2(direction.y, direction.x) * RAD2DEG;
}

inline CVector UnitVector(double degrees) {
    return {std::cos(degrees * DEG2RAD), std::sin(degrees * DEG2RAD)};
}

/// A quarter turn anticlockwise on the screen.
inline CVector LeftOf(const CVector& direction) {
    return {direction.y, -direction.x};
}

} // namespace brisq
