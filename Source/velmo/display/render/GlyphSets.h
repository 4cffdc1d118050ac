#pragma once

#include "platform/TileBatch.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace brisq {

/// One font set of the bitmap font atlas. It is packed at several scales, so that text is sharp at every window size.
struct GlyphSet {
    static constexpr char32_t CHARACTERS = 256;

    struct Glyph {
        float x = 0, y = 0, width = 0, height = 0; ///< In the engine's texture.
        float offsetX = 0, offsetY = 0;            ///< From the pen, at the top of the line.
    };

    struct Strike {
        double scale = 1;
        std::array<Glyph, CHARACTERS> glyphs;
    };

    double height = 0;
    std::array<std::optional<double>, CHARACTERS> advances;
    std::vector<Strike> strikes; ///< By rising scale.

    bool Holds(char32_t character) const { return character < CHARACTERS && advances[character]; }
    bool HoldsAll(std::string_view text) const;
    /// The character itself, or the placeholder.
    char32_t Shown(char32_t character) const { return Holds(character) ? character : '?'; }
    double Measure(std::string_view text) const;
    /// How far below the top of the line its letters begin and end, rims included, at scale 1; (0, 0) for a text
    /// without any.
    std::pair<double, double> InkRows(std::string_view text) const;
    /// The smallest strike that need not be stretched noticeably.
    const Strike& StrikeFor(double scale) const;
};

/// The font sets, by the numbers of FontSet.
class GlyphSets {
public:
    static constexpr const char* PICTURE = "img/tilesets/font_arialnarrow.png";
    static constexpr const char* DESCRIPTION = "img/tilesets/font_arialnarrow.json";

    /// Loads the bitmap font atlas into its part of the texture.
    explicit GlyphSets(TileBatch& texture);

    /// An unknown number gives the small glyphs.
    const GlyphSet& Get(int fontSet) const;

private:
    std::map<int, GlyphSet> m_sets;
};

} // namespace brisq
