#include "ContactSheet.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace brisq::assets {
namespace {

constexpr int SHEET_WIDTH = 2048;
constexpr int GAP = 8, LABEL_HEIGHT = 16, NARROWEST_CELL = 120;
constexpr int LARGEST = 512; ///< Pixels along a picture's longer side.
constexpr int SQUARE = 8;    ///< Of the chequered ground, which shows what is transparent.

struct Cell {
    int x, y;
    double scale;
};

Owned<cairo_pattern_t, cairo_pattern_destroy> Chequers() {
    Picture tile(2 * SQUARE, 2 * SQUARE);
    const Painter painter = tile.Paint();
    cairo_set_source_rgb(painter.get(), 0.6, 0.6, 0.6);
    cairo_paint(painter.get());
    cairo_set_source_rgb(painter.get(), 0.42, 0.42, 0.42);
    cairo_rectangle(painter.get(), 0, 0, SQUARE, SQUARE);
    cairo_rectangle(painter.get(), SQUARE, SQUARE, SQUARE, SQUARE);
    cairo_fill(painter.get());
    Owned<cairo_pattern_t, cairo_pattern_destroy> pattern(cairo_pattern_create_for_surface(tile.Surface()));
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
    return pattern;
}

} // namespace

Picture ContactSheet(const std::vector<Picture>& pictures, const Words& names) {
    std::vector<Cell> cells;
    int x = GAP, y = GAP, rowHeight = 0;
    for (const Picture& picture : pictures) {
        const double scale = std::min(1.0, double(LARGEST) / std::max(picture.Width(), picture.Height()));
        const int width = std::max(int(picture.Width() * scale), NARROWEST_CELL);
        if (x + width > SHEET_WIDTH - GAP && x > GAP) {
            x = GAP;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        cells.push_back({x, y, scale});
        x += width + GAP;
        rowHeight = std::max(rowHeight, int(picture.Height() * scale) + LABEL_HEIGHT);
    }

    Picture sheet(SHEET_WIDTH, y + rowHeight + GAP);
    const Painter painter = sheet.Paint();
    cairo_t* const context = painter.get();
    cairo_set_source_rgb(context, 0.16, 0.16, 0.16);
    cairo_paint(context);
    const auto chequers = Chequers();
    const Owned<PangoLayout, g_object_unref> label(pango_cairo_create_layout(context));
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string("Liberation Sans 8"));
    pango_layout_set_font_description(label.get(), font.get());
    pango_layout_set_width(label.get(), NARROWEST_CELL * PANGO_SCALE);
    pango_layout_set_ellipsize(label.get(), PANGO_ELLIPSIZE_MIDDLE);

    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        const auto [left, top, scale] = cells[i];
        const double width = picture.Width() * scale, height = picture.Height() * scale;
        cairo_set_source(context, chequers.get());
        cairo_rectangle(context, left, top, width, height);
        cairo_fill(context);
        picture.Draw(context, left, top, scale);

        cairo_set_source_rgb(context, 1, 0.93, 0.6);
        cairo_move_to(context, left, top + height + 1);
        const std::string text = fmt::format("{} {}x{}", names.at(i), picture.Width(), picture.Height());
        pango_layout_set_width(label.get(), std::max(int(width), NARROWEST_CELL) * PANGO_SCALE);
        pango_layout_set_text(label.get(), text.c_str(), -1);
        pango_cairo_show_layout(context, label.get());
    }
    return sheet;
}

} // namespace brisq::assets
