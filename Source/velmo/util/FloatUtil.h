#pragma once

#include <cmath>

namespace brisq::FloatUtil {

/// Rounded to that many decimals, halves upwards.
inline double fixedFloat(double value, int decimals = 2) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

} // namespace brisq::FloatUtil
