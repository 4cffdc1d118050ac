#include "velmo/display/render/HueColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisq {

namespace {

constexpr double LUMINANCE[3] = {0.213, 0.715, 0.072};
// What a quarter turn about the axis of greys does to a colour, at constant luminance.
constexpr double QUARTER_TURN[3][3] = {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};

/// Keeps each colour's grey, and replaces its difference from grey by `kept` times itself plus `turned` times that
/// difference turned by a quarter.
void ChangeChroma(ColorMatrixFilter& filter, double kept, double turned) {
    constexpr size_t COLUMNS = 5;
    const auto before = filter.matrix;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < COLUMNS; ++column) {
            double sum = 0;
            for (size_t k = 0; k < 3; ++k) {
                const double factor = LUMINANCE[k] + kept * ((row == k) - LUMINANCE[k]) + turned * QUARTER_TURN[row][k];
                sum += factor * before[k * COLUMNS + column];
            }
            filter.matrix[row * COLUMNS + column] = sum;
        }
    }
}

} // namespace

void HueColorMatrixFilter::set_Hue(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    if (angle != 0)
        ChangeChroma(m_filter, std::cos(angle), std::sin(angle));
}

void HueColorMatrixFilter::set_Saturation(double saturation) {
    if (saturation < 1)
        ChangeChroma(m_filter, std::max(saturation, 0.0), 0);
}

} // namespace brisq
