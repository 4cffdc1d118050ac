#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <span>

namespace brisq::backend {

class Canvas;

/// Shapes or text: content that is rasterised at the scale it is shown at, and again only when it changes.
class Artwork {
public:
    struct SolidRect {
        Rect rect;
        uint32_t color;
        double alpha;
    };

    virtual ~Artwork() = default;

    /// Changes whenever the look does.
    virtual uint64_t Stamp() const = 0;
    virtual Rect InkBounds() const = 0;
    /// A mask counts by its shape alone, so `asMask` paints every fill opaque.
    virtual void Paint(Canvas& canvas, bool asMask) const = 0;
    virtual bool Covers(Point point) const = 0;
    /// Not empty if the artwork is nothing but these rectangles, which need no raster.
    virtual std::span<const SolidRect> AsSolidRects() const { return {}; }
};

} // namespace brisq::backend
