#pragma once

#include "platform/Sprite.h"

#include <array>

namespace brisq {

/// One chalk mark: a wedge on the cloth.
class CChalkLinesObj : public Sprite {
public:
    CChalkLinesObj(const std::array<Point, 4>& corners, double alpha);
};

} // namespace brisq
