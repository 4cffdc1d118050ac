#pragma once

#include <cmath>

namespace brisq {

/// The vector of the physics, the aiming and the 3D view. Every operation gives the same bits on every machine.
struct CVector {
    double x = 0, y = 0, z = 0;

    constexpr CVector() = default;
    constexpr CVector(double newX, double newY, double newZ = 0) : x(newX), y(newY), z(newZ) {}

    constexpr double Dot(const CVector& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr CVector Cross(const CVector& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double Magnitude2() const { return Dot(*this); }
    double Magnitude() const { return std::sqrt(Magnitude2()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// At unit length; a zero vector stays zero.
    CVector Normalized() const {
        const double length = Magnitude();
        return length > 0 ? *this / length : *this;
    }
    void Normalize() { *this = Normalized(); }

    /// Turned about z by `angle` radians, from y towards x.
    CVector RotateXY(double angle) const;

    constexpr CVector operator-() const { return {-x, -y, -z}; }
    constexpr CVector operator+(const CVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr CVector operator-(const CVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr CVector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr CVector operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr CVector& operator+=(const CVector& v) { return *this = *this + v; }
    constexpr CVector& operator-=(const CVector& v) { return *this = *this - v; }
    constexpr bool operator==(const CVector&) const = default;
};

} // namespace brisq
