#pragma once

#include "velmo/physics/Table.h"

#include <limits>

/// When a ball that moves in a straight line first touches something. Times are in sub-steps.
namespace brisq::physics {

constexpr double NEVER = std::numeric_limits<double>::infinity();

/// Things that close more slowly than this do not collide. It keeps rounding from repeating a contact for ever.
constexpr double MIN_CLOSING_SPEED = 1e-7;

/// When a point moving at `velocity` comes within `reach` of a target that now lies at `toTarget` from it.
/// If it is that near already: at once while it closes, and otherwise never, which covers a distance of 0.
inline double TimeToTouch(const CVector& toTarget, const CVector& velocity, double reach) {
    const double closing = toTarget.Dot(velocity);
    if (closing <= MIN_CLOSING_SPEED * reach)
        return NEVER;
    const double gap = toTarget.Magnitude2() - reach * reach;
    if (gap <= 0)
        return 0;
    const double discriminant = closing * closing - velocity.Magnitude2() * gap;
    return discriminant > 0 ? gap / (closing + std::sqrt(discriminant)) : NEVER;
}

/// Whether a ball centred there is more than `margin` from touching any cushion.
constexpr bool ClearOfCushions(const CVector& centre, double margin) {
    const double inset = BALL_RADIUS + margin;
    return centre.x > BED_LEFT + inset && centre.x < BED_RIGHT - inset && centre.y > BED_TOP + inset &&
           centre.y < BED_BOTTOM - inset;
}

struct CushionContact {
    double time = NEVER;
    CVector normal; ///< From the cushion to the ball.
};

/// The first face or point of the outline that the ball meets.
CushionContact NextCushionContact(const CVector& centre, const CVector& velocity);

} // namespace brisq::physics
