#include "platform/backend/TextBox.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Pixels.h"

namespace brisq::backend {
namespace {

constexpr unsigned BLINK_FRAMES = 32;
constexpr uint32_t SELECTION_COLOR = 0x3D8BFF;
constexpr double SELECTION_ALPHA = 0.45;

} // namespace

TextBox::TextBox(const TextField& field) : m_field(field), m_stamp(NewStamp()) {}

StyledText& TextBox::EditText() {
    m_stamp = NewStamp();
    m_scrollX = 0;
    return m_text;
}

TextBox::Settings& TextBox::EditSettings() {
    m_stamp = NewStamp();
    return m_settings;
}

const TextLayout& TextBox::GetLayout() const {
    if (m_layoutStamp != m_stamp) {
        m_layout.Update(m_text, m_settings.defaultFormat,
                        m_settings.wordWrap ? std::optional(m_settings.width - 2 * GUTTER) : std::nullopt);
        m_layoutStamp = m_stamp;
    }
    return m_layout;
}

Rect TextBox::Box() const {
    if (m_settings.autoSize == TextField::AutoSize::NONE)
        return {0, 0, m_settings.width, m_settings.height};
    return {0, 0, m_settings.wordWrap ? m_settings.width : GetLayout().Width() + 2 * GUTTER,
            GetLayout().Height() + 2 * GUTTER};
}

// A line counts as visible even if it reaches into the lower gutter.
int TextBox::FirstLineAbove(int bottomLine) const {
    const auto& lines = GetLayout().Lines();
    const double highest = lines[bottomLine].Bottom() - (Box().height - GUTTER);
    return std::min(bottomLine,
                    static_cast<int>(std::ranges::lower_bound(lines, highest, {}, &Line::top) - lines.begin()));
}

int TextBox::MaxTopLine() const {
    return FirstLineAbove(static_cast<int>(GetLayout().Lines().size()) - 1);
}

int TextBox::TopLine() const {
    return m_topLine == 0 ? 0 : std::min(m_topLine, MaxTopLine());
}

int TextBox::BottomLine() const {
    const auto& lines = GetLayout().Lines();
    const int top = TopLine();
    const double lowest = lines[top].top + Box().height - GUTTER;
    return std::max(top,
                    static_cast<int>(std::ranges::upper_bound(lines, lowest, {}, &Line::Bottom) - lines.begin()) - 1);
}

Point TextBox::Origin(const Line& line) const {
    const double spare = std::max(Box().width - 2 * GUTTER - line.width, 0.0);
    const double indent = line.align == TextFormat::CENTER ? spare / 2 : line.align == TextFormat::RIGHT ? spare : 0;
    return {GUTTER + indent - m_scrollX, GUTTER + line.top - GetLayout().Lines()[TopLine()].top};
}

const TextBox::Line& TextBox::LineAt(double y) const {
    const auto& lines = GetLayout().Lines();
    const auto line = std::ranges::upper_bound(lines, y - GUTTER + lines[TopLine()].top, {}, &Line::Bottom);
    return line == lines.end() ? lines.back() : *line;
}

std::string TextBox::LinkAt(Point point) const {
    const Line& line = LineAt(point.y);
    const Point origin = Origin(line);
    const auto* style = point.y <= origin.y + line.height ? line.StyleAt(point.x - origin.x) : nullptr;
    return style ? style->link : "";
}

bool TextBox::CaretShown() const {
    return m_focused && m_field.input && m_blinkFrames / BLINK_FRAMES % 2 == 0;
}

uint64_t TextBox::Stamp() const {
    const uint64_t look = Mixed(m_stamp, m_field.backgroundColor, m_field.borderColor, m_topLine, m_scrollX);
    return m_focused ? Mixed(look, m_anchor, m_caret, CaretShown()) : look;
}

Rect TextBox::InkBounds() const {
    const Rect box = Box();
    if (m_field.backgroundColor || m_field.borderColor || m_focused)
        return box;
    if (m_text.Size() == 0)
        return {};
    // Boxes are often far larger than their text, and empty pixels cost as much to draw as any.
    const auto& lines = GetLayout().Lines();
    Rect ink;
    for (int i = TopLine(), last = BottomLine(); i <= last; ++i) {
        const Point origin = Origin(lines[i]);
        ink =
            ink.Union(Rect{origin.x, origin.y, lines[i].width, lines[i].height}.Inflated(lines[i].height / 4, GUTTER));
    }
    const double left = std::max(ink.x, 0.0);
    return {left, 0, std::min(ink.Right(), box.width) - left, std::min(ink.Bottom(), box.height)};
}

Rect TextBox::GlyphInk() const {
    Rect ink;
    if (m_text.Size() == 0)
        return ink;
    const auto& lines = GetLayout().Lines();
    for (int i = TopLine(), last = BottomLine(); i <= last; ++i) {
        const Point origin = Origin(lines[i]);
        const Rect line = lines[i].Ink();
        ink = ink.Union({origin.x + line.x, origin.y + line.y, line.width, line.height});
    }
    return ink;
}

std::vector<Rect> TextBox::GlyphInks() const {
    std::vector<Rect> inks;
    if (m_text.Size() == 0)
        return inks;
    const auto& lines = GetLayout().Lines();
    for (int i = TopLine(), last = BottomLine(); i <= last; ++i) {
        const Point origin = Origin(lines[i]);
        for (const Rect& glyph : lines[i].GlyphInks())
            inks.push_back({origin.x + glyph.x, origin.y + glyph.y, glyph.width, glyph.height});
    }
    return inks;
}

std::optional<double> TextBox::CapHeight() const {
    std::optional<double> least;
    if (m_text.Size() == 0)
        return least;
    const auto& lines = GetLayout().Lines();
    for (int i = TopLine(), last = BottomLine(); i <= last; ++i)
        if (const auto height = lines[i].CapHeight())
            least = std::min(least.value_or(*height), *height);
    return least;
}

void TextBox::PaintLine(Canvas& canvas, int index) const {
    const Line& line = GetLayout().Lines()[index];
    const Point origin = Origin(line);
    if (const auto [begin, end] = Selection(); m_focused && std::max(begin, line.begin) < std::min(end, line.end)) {
        const double from = line.XOf(begin), to = line.XOf(end);
        canvas.SetColor(SELECTION_COLOR, SELECTION_ALPHA);
        canvas.FillCrispRect({origin.x + std::min(from, to), origin.y, std::abs(to - from), line.height});
    }
    line.Paint(canvas, origin.x, origin.y);
    if (CaretShown() && GetLayout().LineOf(Caret()) == index) {
        canvas.SetColor(m_settings.defaultFormat.color);
        canvas.FillCrispRect({origin.x + line.XOf(Caret()), origin.y, 1, line.height});
    }
}

void TextBox::Paint(Canvas& canvas, bool) const {
    const Canvas::Saved saved(canvas);
    const Rect box = Box();
    if (m_field.backgroundColor) {
        canvas.SetColor(*m_field.backgroundColor);
        canvas.FillCrispRect(box);
    }
    if (m_field.borderColor) {
        canvas.SetColor(*m_field.borderColor);
        for (const Rect& edge : {Rect{0, 0, box.width, 1}, Rect{0, box.height - 1, box.width, 1},
                                 Rect{0, 0, 1, box.height}, Rect{box.width - 1, 0, 1, box.height}})
            canvas.FillCrispRect(edge);
    }
    cairo_rectangle(canvas.Cairo(), 0, 0, box.width, box.height);
    cairo_clip(canvas.Cairo());
    for (int i = TopLine(), last = BottomLine(); i <= last; ++i)
        PaintLine(canvas, i);
}

} // namespace brisq::backend
