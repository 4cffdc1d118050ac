#pragma once

#include <array>
#include <cstdint>

namespace brisq {

/// channel' = channel x multiplier + offset, on straight (not premultiplied) channels of 0 to 255.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;
};

/// Four rows (red, green, blue, alpha) of four factors and an offset, on straight channels of 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// A blurred copy of an object's outline, drawn beneath it.
struct GlowFilter {
    uint32_t color = 0xFF0000;
    double alpha = 1; ///< Clamped to 0..1.
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

/// A glow that is moved by `distance` pixels along `angle` degrees.
struct DropShadowFilter {
    double distance = 4, angle = 45;
    GlowFilter glow{.color = 0x000000, .blurX = 4, .blurY = 4, .strength = 1};

    bool operator==(const DropShadowFilter&) const = default;
};

} // namespace brisq
