#pragma once

#include "platform/Graphics.h"
#include "platform/backend/Artwork.h"

#include <optional>
#include <vector>

namespace brisq::backend {

/// The recorded fills and strokes of a Graphics.
class Drawing : public Artwork {
public:
    struct Fill {
        std::vector<GradientStop> stops; ///< One for a solid colour.
        std::optional<Point> from, to;
    };

    struct Pen {
        double thickness;
        uint32_t color;
        double alpha;
    };

    void Clear();
    void SetFill(std::optional<Fill> fill);
    void SetPen(std::optional<Pen> pen);

    void MoveTo(Point point);
    void LineTo(Point point);
    /// With quarter ellipses of the given radii for corners.
    void AddBox(const Rect& box, double radiusX, double radiusY);

    Rect Bounds() const { return m_bounds; }

    uint64_t Stamp() const override { return m_stamp; }
    Rect InkBounds() const override { return m_bounds; }
    void Paint(Canvas& canvas, bool asMask) const override;
    bool Covers(Point point) const override;
    /// Whether a fill or outline that can be seen lies at this point; Covers counts transparent ones too.
    bool Shows(Point point) const;
    std::span<const SolidRect> AsSolidRects() const override;

private:
    struct Segment {
        enum Kind { MOVE, LINE, CURVE, CLOSE } kind;
        Point end, control1, control2;
    };
    using Path = std::vector<Segment>;

    struct Stroke {
        Pen pen;
        Path path;
    };

    /// A fill and the outlines that lie over it.
    struct Layer {
        std::optional<Fill> fill;
        Path path;
        Rect bounds;
        std::vector<Stroke> strokes;
    };

    bool Hits(Point point, bool seenOnly) const;
    void Append(const Segment& segment);
    static void Trace(Canvas& canvas, const Path& path);
    static void PaintFill(Canvas& canvas, const Layer& layer, bool asMask);
    static void PaintStroke(Canvas& canvas, const Stroke& stroke);

    std::vector<Layer> m_layers{1};
    std::optional<Pen> m_pen;
    bool m_strokeOpen = false;
    Point m_position;
    Rect m_bounds;
    std::vector<SolidRect> m_rects;
    bool m_onlyRects = true;
    uint64_t m_stamp = 0;
};

} // namespace brisq::backend
