#include "platform/backend/Fonts.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Pixels.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>

namespace brisq::backend {
namespace {

constexpr double MAX_FONT_SIZE = 1000;
/// Beyond these sizes in pixels the rasteriser fails, and Cairo then gives up on the face for good.
constexpr double SMALLEST_GLYPH = 0.25, LARGEST_GLYPH = 4096;

Font ParseFace(std::string_view text) {
    const Handle<FcPattern, FcPatternDestroy> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(std::string(text).c_str())));
    return Font(pattern ? pango_fc_font_description_from_pattern(pattern.get(), false) : pango_font_description_new());
}

std::map<std::string, Font, std::less<>>& Faces() {
    static auto faces = [] {
        constexpr std::pair<const char*, const char*> OPEN_FACES[] = {
            {"Arial", "Liberation Sans"},
            {"Arial Thin", "Liberation Sans"},
            {"Arial Bold", "Liberation Sans:bold"},
            {"Arial Black", "Inter:black"},
            {"Arial Narrow", "Liberation Sans Narrow"},
            {"Segoe UI", "Liberation Sans"},
            {"Segoe UI SemiBold", "Liberation Sans:bold"},
        };
        std::map<std::string, Font, std::less<>> known;
        for (const auto& [name, pattern] : OPEN_FACES)
            known[name] = ParseFace(pattern);
        return known;
    }();
    return faces;
}

PangoContext* Context() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

} // namespace

void RegisterFace(std::string_view name, std::string_view pattern) {
    Faces()[std::string(name)] = ParseFace(pattern);
}

Font FontOf(const TextFormat& format) {
    const auto face = Faces().find(format.font);
    Font font(pango_font_description_copy((face != Faces().end() ? face->second : Faces().at("Arial")).get()));
    pango_font_description_set_absolute_size(font.get(), Limit(format.size, 1, MAX_FONT_SIZE) * PANGO_SCALE);
    if (format.bold && pango_font_description_get_weight(font.get()) < PANGO_WEIGHT_BOLD)
        pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    if (format.italic)
        pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);
    return font;
}

Layout NewLayout(std::string_view validText, const TextFormat& format) {
    Layout layout(pango_layout_new(Context()));
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_font_description(layout.get(), FontOf(format).get());
    pango_layout_set_text(layout.get(), validText.data(), static_cast<int>(validText.size()));
    return layout;
}

void TraceGlyphs(Canvas& canvas, const PangoGlyphItem& run, double x, double baseline) {
    PangoFont* font = run.item->analysis.font;
    if (!font)
        return;
    const Matrix matrix = canvas.GetMatrix();
    const double size = pango_units_to_double(
        pango_font_description_get_size(Font(pango_font_describe_with_absolute_size(font)).get()));
    const double scaleX = std::hypot(matrix.a, matrix.b), scaleY = std::hypot(matrix.c, matrix.d);
    if (size * std::min(scaleX, scaleY) < SMALLEST_GLYPH || size * std::max(scaleX, scaleY) > LARGEST_GLYPH)
        return;
    if (IsUpright(matrix))
        baseline = (std::round(baseline * matrix.d + matrix.ty) - matrix.ty) / matrix.d;
    cairo_move_to(canvas.Cairo(), x, baseline);
    pango_cairo_glyph_string_path(canvas.Cairo(), font, run.glyphs);
}

std::string ValidUtf8(std::string_view text) {
    if (text.empty())
        return {};
    return Handle<char, g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}

std::string Utf8Of(char32_t character) {
    char bytes[6];
    const int size = g_unichar_to_utf8(g_unichar_validate(character) ? character : U'\uFFFD', bytes);
    return ValidUtf8({bytes, static_cast<size_t>(size)});
}

} // namespace brisq::backend
