#pragma once

#include "platform/BitmapData.h"
#include "platform/backend/Pixels.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brisq::backend {

/// Where a texture is wholly opaque, as runs along each of its rows, so that a quad that samples only opaque texels can
/// be drawn without blending. Runs shorter than `MIN_RUN` are left out: a quad that narrow is not worth it.
class OpaqueTexels {
public:
    static constexpr int MIN_RUN = 16;

    /// For a texture of this size whose texels are all unknown.
    void Reset(int width, int height);
    /// The texels from (x, y) now hold `area` of `source`; `area` lies within the picture, and fits at (x, y).
    void Update(const BitmapData& source, const PixelRect& area, int x, int y);
    /// Whether every texel of `rect` is known to be opaque; false for a rectangle without area or beyond the texture.
    bool Cover(const PixelRect& rect) const;
    /// The first row and the row past the last of the tallest band of rows of `rect` that are opaque across it.
    std::pair<int, int> OpaqueRows(const PixelRect& rect) const;

private:
    struct Run {
        int begin, end;
    };

    /// Whether the row is opaque across the rectangle's columns.
    bool Across(int row, const PixelRect& rect) const;

    std::pair<int, int> Measure(const PixelRect& rect) const;

    int m_width = 0;
    std::vector<std::vector<Run>> m_rows; ///< Each in order, apart from one another.
    std::vector<Run> m_scratch;
    /// What OpaqueRows found since the last update, by rectangle: most quads ask of the same texels each frame.
    mutable std::unordered_map<uint64_t, std::pair<int, int>> m_known;
};

} // namespace brisq::backend
