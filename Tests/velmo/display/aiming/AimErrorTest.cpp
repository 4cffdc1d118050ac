#include "velmo/display/aiming/AimError.h"

#include "velmo/display/aiming/Angles.h"

#include <gtest/gtest.h>

namespace brisq {
namespace {

TEST(AimError, GrowsWithWhatMakesAShotHard) {
    const struct {
        const char* shot;
        double distance, cut, power, cushion, error;
    } cases[] = {
        {"straight and gentle", 800, 0, 35, 0, 0.02415},         {"straight, off a cushion", 800, 0, 35, 0.5, 0.16215},
        {"a firm half-ball", 500, 30, 70, 0, 0.14977},           {"balls that nearly touch", 60, 10, 20, 0, 0.60225},
        {"a middle-range cut", 1000, 30, 20, 0, 0.08208},        {"a long, fine cut", 1400, 50, 20, 0, 0.08880},
        {"long and wild, so capped", 2000, 40, 100, 0, 0.11000},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AimError({{c.distance, 0}, UnitVector(c.cut), c.power, c.cushion}), c.error, 1e-5) << c.shot;
}

TEST(AimError, TheCueAndSideSpinScaleItAfterTheCap) {
    EXPECT_NEAR(AimError({{2000, 0}, UnitVector(40), 100, 0, 1.05, 0.1}), 0.11 * 1.05 * 1.1, 1e-9);
}

TEST(AimError, ADeadStraightShotHasTheSameErrorInEveryDirection) {
    for (double degrees = 0; degrees < 360; degrees += 0.25)
        ASSERT_NEAR(AimError({UnitVector(degrees) * 900, UnitVector(degrees), 20}), 0.02415, 1e-6) << degrees;
}

} // namespace
} // namespace brisq
