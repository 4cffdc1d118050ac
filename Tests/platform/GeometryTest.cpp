#include "platform/Geometry.h"

#include <gtest/gtest.h>

namespace brisq {
namespace {

TEST(Geometry, RectsIntersectOnlyWhereTheyShareArea) {
    const Rect box{10, 10, 20, 20};
    const struct {
        Rect other;
        bool shared;
    } cases[] = {
        {{25, 25, 20, 20}, true},  // a corner
        {{0, 0, 100, 100}, true},  // around it
        {{15, 15, 2, 2}, true},    // inside
        {{30, 10, 10, 20}, false}, // edge to edge
        {{10, 30, 20, 5}, false},  // below
        {{15, 15, 0, 10}, false},  // no width
        {{}, false},
    };
    for (const auto& [other, shared] : cases) {
        EXPECT_EQ(box.Intersects(other), shared) << other.x << ',' << other.y << ' ' << other.width;
        EXPECT_EQ(other.Intersects(box), shared) << other.x << ',' << other.y << ' ' << other.width;
    }
}

} // namespace
} // namespace brisq
