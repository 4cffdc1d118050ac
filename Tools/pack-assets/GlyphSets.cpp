#include "GlyphSets.h"

#include "Atlas.h"
#include "TextFile.h"

#include <nlohmann/json.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace brisq::assets {
namespace {

using nlohmann::json;

constexpr char32_t DEGREE_SIGN = 0xB0;
constexpr double RIM_ALPHA = 0.68;

/// The outline of one character at scale 1, measured from the pen position at the top of the line box.
struct Outline {
    Owned<cairo_path_t, cairo_path_destroy> path;
    double left = 0, top = 0, right = 0, bottom = 0;
    double advance = 0;
};

std::u32string Characters(const std::string& list) {
    if (list != "ascii")
        return {list.begin(), list.end()};
    std::u32string characters;
    for (char32_t c = ' '; c <= '~'; ++c)
        characters += c;
    return characters + DEGREE_SIGN;
}

Outline Trace(const Parameters& set, char32_t character) {
    // Traced large, so that neither hinting nor rounding to whole pixels leaves a mark.
    constexpr double ENLARGEMENT = 32;

    Picture scratch(1, 1);
    const Painter painter = scratch.Paint();
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(painter.get()));
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(set.at("face").c_str()));
    pango_font_description_set_absolute_size(font.get(), std::stod(set.at("size")) * ENLARGEMENT * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    char utf8[6];
    pango_layout_set_text(layout.get(), utf8, g_unichar_to_utf8(character, utf8));

    cairo_move_to(painter.get(), 0, std::stod(set.at("baseline")) * ENLARGEMENT);
    pango_cairo_layout_line_path(painter.get(), pango_layout_get_line_readonly(layout.get(), 0));
    cairo_scale(painter.get(), ENLARGEMENT, ENLARGEMENT);

    Outline outline;
    outline.path.reset(cairo_copy_path(painter.get()));
    cairo_path_extents(painter.get(), &outline.left, &outline.top, &outline.right, &outline.bottom);
    int advance = 0;
    pango_layout_get_size(layout.get(), &advance, nullptr);
    outline.advance = advance / ENLARGEMENT / PANGO_SCALE;
    return outline;
}

struct Glyph {
    Picture picture;
    int offsetX, offsetY;
};

/// White, on a dark rim that keeps it readable on a light background.
Glyph Rasterise(const Outline& outline, double scale, double fontSize) {
    const double rim = std::clamp(fontSize * scale / 22, 0.8, 2.0);
    const auto below = [&](double edge) { return static_cast<int>(std::floor(edge * scale - rim)) - 1; };
    const auto above = [&](double edge) { return static_cast<int>(std::ceil(edge * scale + rim)) + 1; };
    const int left = below(outline.left);
    const int top = below(outline.top);
    Glyph glyph{Picture(above(outline.right) - left, above(outline.bottom) - top), left, top};

    const Painter painter = glyph.picture.Paint();
    cairo_translate(painter.get(), -left, -top);
    cairo_scale(painter.get(), scale, scale);
    cairo_append_path(painter.get(), outline.path.get());
    cairo_set_line_width(painter.get(), 2 * rim / scale);
    cairo_set_line_join(painter.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(painter.get(), 0, 0, 0, RIM_ALPHA);
    cairo_stroke_preserve(painter.get());
    cairo_set_source_rgb(painter.get(), 1, 1, 1);
    cairo_fill(painter.get());
    return glyph;
}

/// Adds the set's glyphs to `pictures`. Until they are packed, a glyph's entry is [index there, offsetX, offsetY].
json RasteriseSet(const Parameters& set, std::vector<Picture>& pictures) {
    json advances = json::object();
    json strikes = json::array();
    for (const std::string& scale : SplitWords(set.at("strikes")))
        strikes.push_back({{"scale", std::stod(scale)}, {"glyphs", json::object()}});

    for (const char32_t character : Characters(set.at("characters"))) {
        const std::string code = std::to_string(static_cast<unsigned>(character));
        const Outline outline = Trace(set, character);
        advances[code] = std::round(outline.advance * 100) / 100;
        if (character == ' ')
            continue;
        for (json& strike : strikes) {
            Glyph glyph = Rasterise(outline, strike["scale"].get<double>(), std::stod(set.at("size")));
            strike["glyphs"][code] = {pictures.size(), glyph.offsetX, glyph.offsetY};
            pictures.push_back(std::move(glyph.picture));
        }
    }
    return {{"id", std::stoi(set.at("id"))},
            {"height", std::stoi(set.at("line"))},
            {"advances", advances},
            {"strikes", strikes}};
}

} // namespace

GlyphSheet RasteriseGlyphSets(const std::string& table, int maxWidth, int maxHeight) {
    std::vector<Picture> pictures;
    json sets = json::array();
    for (const Parameters& set : SplitTable(table))
        sets.push_back(RasteriseSet(set, pictures));

    Atlas atlas = PackAtlas(pictures, maxWidth, maxHeight);
    for (json& set : sets) {
        for (json& strike : set["strikes"]) {
            for (json& glyph : strike["glyphs"]) {
                const Atlas::Frame& frame = atlas.frames[glyph[0].get<size_t>()];
                glyph = json{frame.x, frame.y, frame.width, frame.height, glyph[1], glyph[2]};
            }
        }
    }
    return {std::move(atlas.sheet), json{{"sets", sets}}.dump()};
}

} // namespace brisq::assets
