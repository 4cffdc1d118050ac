#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace brisq::backend {

/// Clamps; what is not a number becomes `low`.
inline double Limit(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

/// Brings a coordinate into a range that no picture leaves and no sum of a few overflows.
inline double Sane(double coordinate) {
    constexpr double FARTHEST = 1e6;
    return std::isnan(coordinate) ? 0 : std::clamp(coordinate, -FARTHEST, FARTHEST);
}

inline int NearestPixel(double coordinate) {
    return static_cast<int>(std::floor(Sane(coordinate) + 0.5));
}

inline bool IsUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

/// False for a map that collapses everything, blows it up absurdly, or is not made of numbers.
inline bool IsDrawable(const Matrix& m) {
    return std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d) < 1e5 &&
           std::abs(m.a * m.d - m.b * m.c) > 1e-8 && std::abs(m.tx) + std::abs(m.ty) < 1e8;
}

/// Whole pixels from (left, top) up to, but without, (right, bottom).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static PixelRect Nearest(const Rect& r) {
        return {NearestPixel(r.x), NearestPixel(r.y), NearestPixel(r.Right()), NearestPixel(r.Bottom())};
    }
    static PixelRect Around(const Rect& r) {
        return Nearest({std::floor(r.x), std::floor(r.y), std::ceil(r.Right()) - std::floor(r.x),
                        std::ceil(r.Bottom()) - std::floor(r.y)});
    }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    PixelRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    PixelRect Inflated(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelRect Within(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const PixelRect&) const = default;
};

/// Multiplies all four channels by `factor` / 255.
inline uint32_t Faded(uint32_t pixel, uint32_t factor) {
    const auto pair = [factor](uint32_t channels) {
        const uint32_t product = (channels & 0xFF00FF) * factor + 0x800080;
        return (product + (product >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
    };
    return pair(pixel >> 8) << 8 | pair(pixel);
}

inline uint32_t Premultiplied(uint32_t argb) {
    return Faded(argb | 0xFF000000, argb >> 24);
}

inline uint32_t Premultiplied(uint32_t rgb, double alpha) {
    return Faded(rgb | 0xFF000000, static_cast<uint32_t>(Limit(alpha, 0, 1) * 255 + 0.5));
}

inline uint32_t Straight(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [=](int shift) {
        return std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255u) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// A number that was never handed out before.
inline uint64_t NewStamp() {
    static uint64_t last = 0;
    return ++last;
}

/// Folds further values into a stamp.
template <class... Values>
uint64_t Mixed(uint64_t stamp, const Values&... values) {
    const auto fold = [&stamp](uint64_t hash) {
        stamp = (stamp * 0x9E3779B97F4A7C15 + hash) * 0xBF58476D1CE4E5B9;
        stamp ^= stamp >> 31;
    };
    (fold(std::hash<Values>{}(values)), ...);
    return stamp;
}

} // namespace brisq::backend
