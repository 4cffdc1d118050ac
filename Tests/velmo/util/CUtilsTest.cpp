#include "velmo/util/CUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brisq {
namespace {

TEST(CUtils, SineAndCosineAgreeWithTheLibrary) {
    for (double angle = -900; angle < 900; angle += 0.37) {
        ASSERT_NEAR(CUtils::Sin(angle), std::sin(angle), 1e-15) << angle;
        ASSERT_NEAR(CUtils::Cos(angle), std::cos(angle), 1e-15) << angle;
    }
    EXPECT_EQ(CUtils::Sin(1e300), 0);
    EXPECT_EQ(CUtils::Cos(std::nan("")), 1);
}

} // namespace
} // namespace brisq
