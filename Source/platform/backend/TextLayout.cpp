#include "platform/backend/TextLayout.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Pixels.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace brisq::backend {

struct TextLayout::Paragraph {
    StyledText text;
    TextFormat format; ///< Gives the alignment, and the height of an empty line.
    Layout layout;

    void Shape(std::optional<double> wrapWidth) {
        layout = NewLayout(text.Text(), format);
        const Attributes attributes(pango_attr_list_new());
        unsigned start = 0;
        for (const auto& run : text.Runs()) {
            const auto end = static_cast<unsigned>(start + run.size);
            // The second attribute only keeps runs apart that differ in more than their font.
            for (PangoAttribute* attribute : {pango_attr_font_desc_new(FontOf(run.style.format).get()),
                                              pango_attr_foreground_new(start & 0xFFFF, 0, 0)}) {
                attribute->start_index = start;
                attribute->end_index = end;
                pango_attr_list_insert(attributes.get(), attribute);
            }
            start = end;
        }
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
        pango_layout_set_attributes(layout.get(), attributes.get());
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        if (wrapWidth)
            pango_layout_set_width(layout.get(), pango_units_from_double(std::max(Sane(*wrapWidth), 1.0)));
    }
};

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

void TextLayout::Update(const StyledText& text, const TextFormat& defaultFormat, std::optional<double> wrapWidth) {
    auto old = std::exchange(m_paragraphs, {});
    if (std::exchange(m_wrapWidth, wrapWidth) != wrapWidth)
        old.clear();
    m_lines.clear();
    m_width = 0;

    // The old paragraphs by their text, each text's in order. A paragraph is taken again only if it comes after the
    // last one taken, and of those only the first with its text is tried, so that a text of many lines that all
    // changed their format costs no more than shaping it.
    struct Candidates {
        std::vector<size_t> indices;
        size_t next = 0;
    };
    std::unordered_map<std::string_view, Candidates> byText;
    for (size_t index = 0; index < old.size(); ++index)
        byText[old[index]->text.Text()].indices.push_back(index);

    size_t unclaimed = 0;
    for (size_t begin = 0; begin <= text.Size();) {
        const size_t end = std::min(text.Text().find_first_of("\r\n", begin), text.Size());
        const auto* style = text.StyleAt(begin);
        Paragraph wanted{text.Slice(begin, end), style ? style->format : defaultFormat};
        std::unique_ptr<Paragraph> same;
        if (const auto found = byText.find(wanted.text.Text()); found != byText.end()) {
            auto& [indices, next] = found->second;
            while (next < indices.size() && indices[next] < unclaimed)
                ++next;
            if (next < indices.size() && old[indices[next]]->text == wanted.text &&
                old[indices[next]]->format == wanted.format) {
                unclaimed = indices[next] + 1;
                same = std::move(old[indices[next++]]);
            }
        }
        if (!same) {
            wanted.Shape(wrapWidth);
            same = std::make_unique<Paragraph>(std::move(wanted));
        }
        m_paragraphs.push_back(std::move(same));
        AddLines(*m_paragraphs.back(), begin);
        begin = end + (text.Text().compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

void TextLayout::AddLines(const Paragraph& paragraph, size_t begin) {
    for (const GSList* item = pango_layout_get_lines_readonly(paragraph.layout.get()); item; item = item->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle extents;
        pango_layout_line_get_extents(glyphs, nullptr, &extents);
        // Whole pixels high, so that lines on the pixel grid are evenly spaced.
        m_lines.push_back({.begin = begin + glyphs->start_index,
                           .end = begin + glyphs->start_index + glyphs->length,
                           .top = m_lines.empty() ? 0 : Height(),
                           .width = pango_units_to_double(extents.width),
                           .height = std::round(pango_units_to_double(extents.height)),
                           .ascent = -pango_units_to_double(extents.y),
                           .align = paragraph.format.align,
                           .paragraph = &paragraph,
                           .paragraphBegin = begin,
                           .glyphs = glyphs});
        m_width = std::max(m_width, m_lines.back().width);
    }
}

int TextLayout::LineOf(size_t offset) const {
    return static_cast<int>(std::ranges::upper_bound(m_lines, offset, {}, &Line::begin) - m_lines.begin()) - 1;
}

double TextLayout::Line::XOf(size_t offset) const {
    int x = 0;
    pango_layout_line_index_to_x(glyphs, static_cast<int>(std::clamp(offset, begin, end) - paragraphBegin), false, &x);
    return pango_units_to_double(x);
}

size_t TextLayout::Line::OffsetAt(double x) const {
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(glyphs, pango_units_from_double(Sane(x)), &index, &trailing);
    const char* text = paragraph->text.Text().c_str();
    return paragraphBegin + (g_utf8_offset_to_pointer(text + index, trailing) - text);
}

const StyledText::Style* TextLayout::Line::StyleAt(double x) const {
    int index = 0, trailing = 0;
    const bool inside = pango_layout_line_x_to_index(glyphs, pango_units_from_double(Sane(x)), &index, &trailing);
    return inside ? paragraph->text.StyleAt(index) : nullptr;
}

void TextLayout::Line::Paint(Canvas& canvas, double left, double lineTop) const {
    const double baseline = lineTop + ascent;
    for (const GSList* item = glyphs->runs; item; item = item->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(item->data);
        const auto* style = paragraph->text.StyleAt(run.item->offset);
        const TextFormat& format = style ? style->format : paragraph->format;
        const double runWidth = pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
        canvas.SetColor(format.color);
        TraceGlyphs(canvas, run, left, baseline);
        cairo_fill(canvas.Cairo());
        if (format.underline)
            canvas.FillCrispRect({left, baseline + 1, runWidth, ascent / 14});
        left += runWidth;
    }
}

Rect TextLayout::Line::Ink() const {
    PangoRectangle ink;
    pango_layout_line_get_extents(glyphs, &ink, nullptr);
    return {pango_units_to_double(ink.x), ascent + pango_units_to_double(ink.y), pango_units_to_double(ink.width),
            pango_units_to_double(ink.height)};
}

std::vector<Rect> TextLayout::Line::GlyphInks() const {
    std::vector<Rect> inks;
    double left = 0;
    for (const GSList* item = glyphs->runs; item; item = item->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(item->data);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
            if (run.item->analysis.font) {
                PangoRectangle ink;
                pango_font_get_glyph_extents(run.item->analysis.font, glyph.glyph, &ink, nullptr);
                if (ink.width > 0 && ink.height > 0)
                    inks.push_back({left + pango_units_to_double(glyph.geometry.x_offset + ink.x),
                                    ascent + pango_units_to_double(glyph.geometry.y_offset + ink.y),
                                    pango_units_to_double(ink.width), pango_units_to_double(ink.height)});
            }
            left += pango_units_to_double(glyph.geometry.width);
        }
    }
    return inks;
}

std::optional<double> TextLayout::Line::CapHeight() const {
    const std::string& text = paragraph->text.Text();
    std::optional<double> least;
    for (const GSList* item = glyphs->runs; item; item = item->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(item->data);
        if (!run.item->analysis.font)
            continue;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const char* character = text.c_str() + run.item->offset + run.glyphs->log_clusters[i];
            if (!g_unichar_isupper(g_utf8_get_char(character)))
                continue;
            PangoRectangle ink;
            pango_font_get_glyph_extents(run.item->analysis.font, run.glyphs->glyphs[i].glyph, &ink, nullptr);
            const double height = pango_units_to_double(ink.height);
            if (height > 0)
                least = std::min(least.value_or(height), height);
        }
    }
    return least;
}

} // namespace brisq::backend
