#pragma once

namespace brisq {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    bool Empty() const { return !(width > 0 && height > 0); }
    /// Edges included.
    bool Contains(double px, double py) const { return px >= x && px <= Right() && py >= y && py <= Bottom(); }
    /// Whether they share some area; touching edges do not count.
    bool Intersects(const Rect& other) const {
        return !Empty() && !other.Empty() && x < other.Right() && other.x < Right() && y < other.Bottom() &&
               other.y < Bottom();
    }

    /// The box around both; a rectangle without any extent adds nothing.
    Rect Union(const Rect& other) const;
    Rect Inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix Scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix Translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

    Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the mapped rectangle.
    Rect Apply(const Rect& rect) const;
    /// This map followed by `next`.
    Matrix Then(const Matrix& next) const;
    Matrix Inverted() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace brisq
