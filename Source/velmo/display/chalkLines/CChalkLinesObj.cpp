#include "velmo/display/chalkLines/CChalkLinesObj.h"

namespace brisq {

CChalkLinesObj::CChalkLinesObj(const std::array<Point, 4>& corners, double alpha) {
    constexpr uint32_t CHALK_COLOUR = 0x66D17B;
    graphics.BeginFill(CHALK_COLOUR);
    graphics.MoveTo(corners.back().x, corners.back().y);
    for (const Point& corner : corners)
        graphics.LineTo(corner.x, corner.y);
    graphics.EndFill();
    SetAlpha(alpha);
}

} // namespace brisq
