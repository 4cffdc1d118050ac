#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace brisq {

namespace backend {
class Artwork;
class Drawing;
} // namespace backend

struct GradientStop {
    uint32_t color = 0;
    double alpha = 1;
    int ratio = 0; ///< Place along the gradient, 0 to 255.
};

/// The vector drawing of a sprite. Shapes of one fill cut even-odd holes in each other; a new fill ends the last.
class Graphics {
public:
    Graphics();
    ~Graphics();

    void Clear();

    void BeginFill(uint32_t color, double alpha = 1);
    /// A linear gradient between two points; without them, from the left edge of the filled shapes to the right.
    void BeginGradientFill(std::vector<GradientStop> stops, std::optional<Point> from = {},
                           std::optional<Point> to = {});
    void EndFill();

    /// Outlines what is drawn from here on. A thickness of 0 is a hairline.
    void LineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    void NoLine();

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void DrawRect(double x, double y, double width, double height);
    /// The corners are ellipses of the given diameters; circles when the height is left out.
    void DrawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = {});
    void DrawCircle(double x, double y, double radius);

    Rect Bounds() const;
    /// Whether something that can be seen is drawn at this point: a transparent fill takes the pointer but shows
    /// nothing.
    bool Shows(Point point) const;
    /// Null while nothing is drawn.
    const backend::Artwork* GetArtwork() const;

private:
    backend::Drawing& Edit();

    std::unique_ptr<backend::Drawing> m_drawing;
};

} // namespace brisq
