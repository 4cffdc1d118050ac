#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace brisq {

Rect Rect::Union(const Rect& other) const {
    if (!(other.width > 0 || other.height > 0))
        return *this;
    if (!(width > 0 || height > 0))
        return other;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Rect Matrix::Apply(const Rect& rect) const {
    const Point corner = Apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width}, down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::Then(const Matrix& next) const {
    const Point origin = next.Apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::Inverted() const {
    const double det = a * d - b * c;
    if (det == 0)
        return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace brisq
