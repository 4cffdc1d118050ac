#pragma once

#include "platform/TextField.h"
#include "platform/backend/Artwork.h"
#include "platform/backend/TextLayout.h"

namespace brisq::backend {

/// The inside of a text field: its text, box, scroll position and selection, how they look and how they are edited.
/// Lines count from 0 and offsets are bytes.
class TextBox : public Artwork {
public:
    static constexpr double GUTTER = 2;

    struct Settings {
        TextFormat defaultFormat;
        TextField::AutoSize autoSize = TextField::AutoSize::NONE;
        bool wordWrap = false;
        double width = 100, height = 100;
    };

    explicit TextBox(const TextField& field);

    const StyledText& Text() const { return m_text; }
    const Settings& GetSettings() const { return m_settings; }
    /// For changes that are made at once.
    StyledText& EditText();
    Settings& EditSettings();
    /// Inserts in the default format; the selection stays with the characters it was at.
    void Replace(size_t begin, size_t end, std::string_view text);

    const TextLayout& GetLayout() const;
    Rect Box() const;

    int TopLine() const;
    int MaxTopLine() const;
    int BottomLine() const;
    void SetTopLine(int line) { m_topLine = line; }

    size_t Caret() const { return Snapped(m_caret); }
    void Select(size_t anchor, size_t caret);
    void SetFocused(bool focused);
    /// Counts a frame of the caret's blinking.
    void Blink() { ++m_blinkFrames; }
    void SelectAt(Point point, bool extend);
    /// Empty where there is none.
    std::string LinkAt(Point point) const;
    /// Returns whether the text changed.
    bool HandleKey(const Event& key);
    void RevealCaret();

    uint64_t Stamp() const override;
    Rect InkBounds() const override;
    /// Where the glyphs of the visible lines put ink; empty for no text.
    Rect GlyphInk() const;
    std::vector<Rect> GlyphInks() const;
    std::optional<double> CapHeight() const;
    void Paint(Canvas& canvas, bool asMask) const override;
    bool Covers(Point point) const override { return Box().Contains(point.x, point.y); }

private:
    using Line = TextLayout::Line;

    size_t Snapped(size_t offset) const;
    size_t Neighbour(size_t offset, int direction) const;
    std::pair<size_t, size_t> Selection() const;
    std::optional<size_t> CaretAfter(const Event& key) const;
    bool Type(std::string_view text);
    bool Erase(int direction);

    int FirstLineAbove(int bottomLine) const;
    Point Origin(const Line& line) const;
    const Line& LineAt(double y) const;
    bool CaretShown() const;
    void PaintLine(Canvas& canvas, int index) const;

    const TextField& m_field;
    StyledText m_text;
    Settings m_settings;
    uint64_t m_stamp;
    mutable TextLayout m_layout;
    mutable uint64_t m_layoutStamp = 0;

    int m_topLine = 0;
    double m_scrollX = 0;
    size_t m_anchor = 0, m_caret = 0; ///< May lie anywhere after the text changed; read them through Snapped.
    bool m_focused = false;
    unsigned m_blinkFrames = 0;
};

} // namespace brisq::backend
