#pragma once

#include "velmo/util/CVector.h"

namespace brisq {

/// What makes a shot at a ball hard to play true.
struct AimedShot {
    CVector toObject;  ///< From the cue ball to the centre of the ball that is hit, in table units.
    CVector departure; ///< The unit vector along which that ball leaves.
    double power = 0;  ///< 0 to 100.
    double cushionError = 0;
    double cueMultiplier = 1;
    double sideError = 0;
};

/// The most that the stroke may stray, in degrees. It grows with the cut, the power and a cushion under the cue, and
/// when the balls nearly touch.
double AimError(const AimedShot& shot);

} // namespace brisq
