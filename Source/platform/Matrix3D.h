#pragma once

#include <array>

namespace brisq {

/// Scene coordinates: x to the right, y up, z away from the viewer.
struct Vector3D {
    double x = 0, y = 0, z = 0;

    bool operator==(const Vector3D&) const = default;
};

/// An affine map of the scene. What is appended applies after what was there.
struct Matrix3D {
    std::array<double, 16> columns{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix3D Scaling(double scale);
    static Matrix3D Translation(const Vector3D& offset);

    void Append(const Matrix3D& next);
    /// About an axis through the origin; a zero axis turns nothing.
    void AppendRotation(double radians, const Vector3D& axis);
    Vector3D Apply(const Vector3D& point) const;
    Vector3D Position() const { return Apply({}); }
};

} // namespace brisq
