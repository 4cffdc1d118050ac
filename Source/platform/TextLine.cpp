#include "platform/TextLine.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Fonts.h"
#include "platform/backend/Pixels.h"

namespace brisq::TextLine {
namespace {

using namespace backend;

Layout LayOut(std::string_view text, const TextFormat& format) {
    Layout layout = NewLayout(ValidUtf8(text), format);
    const Attributes attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("kern=0,liga=0,calt=0"));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_single_paragraph_mode(layout.get(), true);
    return layout;
}

PangoRectangle ExtentsOf(const Layout& layout) {
    PangoRectangle extents;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout.get(), 0), nullptr, &extents);
    return extents;
}

} // namespace

double Measure(std::string_view text, const TextFormat& format) {
    return pango_units_to_double(ExtentsOf(LayOut(text, format)).width);
}

double Baseline(const TextFormat& format, double lineHeight) {
    // Measured on a plain letter, so that characters from a fall-back font do not move the baseline.
    const PangoRectangle box = ExtentsOf(LayOut("x", format));
    return (lineHeight - pango_units_to_double(box.height)) / 2 - pango_units_to_double(box.y);
}

std::vector<Letter> Letters(std::string_view text, const TextFormat& format, double lineHeight) {
    const std::string valid = ValidUtf8(text);
    const Layout layout = LayOut(valid, format);
    const double baseline = Baseline(format, lineHeight);
    std::vector<Letter> letters;
    double x = 0;
    for (const GSList* item = pango_layout_get_line_readonly(layout.get(), 0)->runs; item; item = item->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(item->data);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
            PangoRectangle ink{};
            if (run.item->analysis.font)
                pango_font_get_glyph_extents(run.item->analysis.font, glyph.glyph, &ink, nullptr);
            if (ink.width > 0 && ink.height > 0) {
                const char* character = valid.c_str() + run.item->offset + run.glyphs->log_clusters[i];
                letters.push_back({g_utf8_get_char(character),
                                   {x + pango_units_to_double(glyph.geometry.x_offset + ink.x),
                                    baseline + pango_units_to_double(glyph.geometry.y_offset + ink.y),
                                    pango_units_to_double(ink.width), pango_units_to_double(ink.height)}});
            }
            x += pango_units_to_double(glyph.geometry.width);
        }
    }
    return letters;
}

void Paint(BitmapData& target, std::string_view text, const TextFormat& format, double lineHeight, double scaleX,
           double scaleY, uint32_t outline) {
    const auto matrix = Matrix::Scaling(scaleX, scaleY);
    if (!IsDrawable(matrix))
        return;
    const double baseline = Baseline(format, lineHeight);

    Canvas canvas(target);
    canvas.SetMatrix(matrix);
    const Layout layout = LayOut(text, format);
    double x = 0;
    for (const GSList* item = pango_layout_get_line_readonly(layout.get(), 0)->runs; item; item = item->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(item->data);
        TraceGlyphs(canvas, run, x, baseline);
        x += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    }
    if (outline >> 24) {
        canvas.SetColor(outline, (outline >> 24) / 255.0);
        cairo_set_line_width(canvas.Cairo(), 2);
        cairo_set_line_join(canvas.Cairo(), CAIRO_LINE_JOIN_ROUND);
        // Stroking is most of a line's cost, and a faint rim need not be as exact as the letters on it. Its
        // smoothing stays the default: Cairo's fast one writes past the end of its own buffers on some outlines.
        cairo_save(canvas.Cairo());
        cairo_set_tolerance(canvas.Cairo(), 0.5);
        cairo_stroke_preserve(canvas.Cairo());
        cairo_restore(canvas.Cairo());
    }
    canvas.SetColor(format.color);
    cairo_fill(canvas.Cairo());
}

} // namespace brisq::TextLine
