#pragma once

#include "platform/Sprite.h"

namespace brisq {

/// The marker of one pocket in the call-shot layer. Snooker has no called pockets, so it shows nothing and lies on
/// no sight line.
class CCallShotPocket : public Sprite {
public:
    static constexpr double OFF_LINE = -1;

    /// How well the line between two points leads into this pocket; higher is better.
    double CheckSightLine(Point /*from*/, Point /*to*/) const { return OFF_LINE; }
};

} // namespace brisq
