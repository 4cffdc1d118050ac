#include "velmo/display/aiming/AimError.h"

#include "velmo/display/aiming/Angles.h"

#include <algorithm>
#include <cmath>

namespace brisq {
namespace {

// Distances between the two balls' centres, in table units.
constexpr double NEARLY_TOUCHING = 100, MIDDLE_RANGE = 800, LONG_RANGE = 1400;
constexpr double MAX_ERROR_TIMES_DISTANCE = 220;

constexpr double COMFORTABLE_POWER = 35;
constexpr double BASE_ERROR = 0.021;

double Square(double value) {
    return value * value;
}

/// At close range the same angle moves the contact point less, so it takes more error for a cut to be missed.
double DistanceFactor(double distance) {
    if (distance < MIDDLE_RANGE)
        return Square(Square(6 - distance / MIDDLE_RANGE * 6)) * 0.008 + 0.7;
    return 0.7 - (1 - MIDDLE_RANGE / distance) * 0.4;
}

double CloseRangeTerm(double distance) {
    return distance < NEARLY_TOUCHING ? Square((NEARLY_TOUCHING - distance) / 250 + 1) - 1 : 0;
}

double CutTerm(double cutDegrees, double distance) {
    double exponent = distance < MIDDLE_RANGE ? 1.8 : 1.75;
    if (distance >= LONG_RANGE) {
        exponent = 1.7;
        if (cutDegrees > 45)
            cutDegrees *= 1 - (cutDegrees - 30) / 60 * 0.65;
    }
    return (std::pow(cutDegrees + 1, exponent) - 1) * 0.0002;
}

double PowerTerm(double power) {
    return power > COMFORTABLE_POWER ? Square((power - COMFORTABLE_POWER) / 10) * 0.0012 : 0;
}

} // namespace

double AimError(const AimedShot& shot) {
    const double distance = shot.toObject.Magnitude();
    // The cut is the turn from the line of the two centres to the object ball's path. Rounding can take the cosine
    // of a dead-straight shot above 1.
    const double cosine = std::clamp(shot.toObject.Normalized().Dot(shot.departure), -1.0, 1.0);
    const double cut = CutTerm(std::acos(cosine) * RAD2DEG, distance);
    const double close = CloseRangeTerm(distance);
    const double force = PowerTerm(shot.power);

    const double gentle = cut * DistanceFactor(distance) + close * 0.1;
    const double forced = ((force * cut * 60 + 1) * gentle + force * cut * 2.5) * (force * 5 + 1) + force * 0.25;
    double error = (forced + shot.cushionError * 0.24 + BASE_ERROR + close) * 1.15;
    if (error * distance > MAX_ERROR_TIMES_DISTANCE)
        error = MAX_ERROR_TIMES_DISTANCE / distance;
    return error * shot.cueMultiplier * (1 + shot.sideError);
}

} // namespace brisq
