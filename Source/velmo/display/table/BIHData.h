#pragma once

namespace brisq {

/// A rectangle in which a ball in hand may be placed, and the baulk line. Snooker has its D instead.
struct BIHData {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, baulk_x = 0;

    void Update(double left, double top, double right, double bottom, double baulk) {
        *this = {left, right, top, bottom, baulk};
    }
};

} // namespace brisq
