#pragma once

#include "Picture.h"

#include <string>

namespace brisq::assets {

/// The bitmap font: every glyph set at each of its scales, and the JSON that says where the glyphs are.
struct GlyphSheet {
    Picture sheet;
    std::string description;
};

/// Assets/lettering/glyph-sets.txt describes both the table and the JSON.
GlyphSheet RasteriseGlyphSets(const std::string& table, int maxWidth, int maxHeight);

} // namespace brisq::assets
