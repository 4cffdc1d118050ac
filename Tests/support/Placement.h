#pragma once

#include "platform/Geometry.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace brisq::test {

/// Whether a part was drawn at the place and size where it belongs, to within `tolerance` pixels on every edge.
inline testing::AssertionResult DrawnAt(const std::optional<Rect>& drawn, const Rect& expected,
                                        double tolerance = 0.01) {
    const auto text = [](const Rect& r) { return fmt::format("({}, {}) {} x {}", r.x, r.y, r.width, r.height); };
    if (!drawn)
        return testing::AssertionFailure() << "not drawn; expected at " << text(expected);
    const Rect& d = *drawn;
    if (std::abs(d.x - expected.x) > tolerance || std::abs(d.y - expected.y) > tolerance ||
        std::abs(d.width - expected.width) > tolerance || std::abs(d.height - expected.height) > tolerance)
        return testing::AssertionFailure() << "drawn at " << text(d) << ", expected at " << text(expected);
    return testing::AssertionSuccess();
}

} // namespace brisq::test
