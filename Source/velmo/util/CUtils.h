#pragma once

#include <numbers>

/// Sine and cosine from + - x / alone. Those of the C library differ in the last bit from one system to the next,
/// which is enough to make two clients disagree about a shot.
namespace brisq::CUtils {

constexpr double Radians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

/// Good to about 1e-15 for a few hundred turns. An angle beyond a million radians, or none at all, counts as 0.
double Sin(double radians);
double Cos(double radians);

} // namespace brisq::CUtils
