#pragma once

#include "platform/Geometry.h"
#include "platform/backend/Fonts.h"
#include "platform/backend/StyledText.h"

#include <optional>
#include <vector>

namespace brisq::backend {

/// Styled text broken into lines. There is always at least one line.
class TextLayout {
    struct Paragraph;

public:
    struct Line {
        size_t begin, end; ///< Offsets into the whole text.
        double top, width, height, ascent;
        TextFormat::Align align;

        double Bottom() const { return top + height; }
        double XOf(size_t offset) const;
        /// The nearest gap between characters.
        size_t OffsetAt(double x) const;
        /// Null beside the line.
        const StyledText::Style* StyleAt(double x) const;
        void Paint(Canvas& canvas, double left, double lineTop) const;
        /// Where its glyphs put ink, from the line's left end and top.
        Rect Ink() const;
        /// The same for each glyph.
        std::vector<Rect> GlyphInks() const;
        /// The ink height of its least high capital letter; none for a line without capitals.
        std::optional<double> CapHeight() const;

        const Paragraph* paragraph;
        size_t paragraphBegin;
        PangoLayoutLine* glyphs;
    };

    TextLayout();
    ~TextLayout();

    /// Paragraphs that did not change are not shaped again, which keeps adding to a long chat cheap.
    void Update(const StyledText& text, const TextFormat& defaultFormat, std::optional<double> wrapWidth);

    const std::vector<Line>& Lines() const { return m_lines; }
    int LineOf(size_t offset) const;
    double Width() const { return m_width; }
    double Height() const { return m_lines.back().Bottom(); }

private:
    void AddLines(const Paragraph& paragraph, size_t begin);

    std::vector<std::unique_ptr<Paragraph>> m_paragraphs;
    std::vector<Line> m_lines;
    std::optional<double> m_wrapWidth;
    double m_width = 0;
};

} // namespace brisq::backend
