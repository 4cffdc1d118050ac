#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

namespace backend {
class InputRouter;
class TextBox;
} // namespace backend

/// A box of text, 100 x 100 until sized, with a gutter of 2 pixels. Texts are UTF-8; indices count characters.
class TextField : public InteractiveObject {
public:
    /// Which edge stays put while the box follows the text. With word wrap only the height follows.
    enum class AutoSize { NONE, LEFT, CENTER, RIGHT };

    struct LineMetrics {
        double width = 0, height = 0, ascent = 0, descent = 0, leading = 0;
    };

    explicit TextField(const TextFormat& defaultFormat = {});
    ~TextField() override;

    const std::string& Text() const;
    int Length() const;
    /// Plain text in the default format; never parsed as markup.
    void SetText(std::string_view text);
    void AppendText(std::string_view text);
    /// Replaces the characters from `begin` up to `end`; the others keep their formats.
    void ReplaceText(int begin, int end, std::string_view text);
    /// Understands <a href>, <font color size face>, <b>, <br> and entities. A click on a link goes to OpenLink.
    void SetHtmlText(std::string_view markup);
    static std::string EscapeMarkup(std::string_view text);

    const TextFormat& DefaultTextFormat() const;
    /// For text set or typed from here on.
    void SetDefaultTextFormat(const TextFormat& format);
    /// Formats the characters from `begin` up to `end`; -1 is the end of the text.
    void SetTextFormat(const TextFormat& format, int begin = 0, int end = -1);
    /// Recolours the whole text and the default format.
    void SetTextColor(uint32_t color);

    void SetAutoSize(AutoSize autoSize);
    void SetWordWrap(bool wrap);
    /// Whether Enter breaks the line in an input.
    bool multiline = false;
    bool selectable = true;
    /// Takes typing, with caret, copy and paste, while it has the focus. KEY_DOWN listeners run before the edit.
    bool input = false;
    int maxChars = 0; ///< Limits typing and pasting; 0 for no limit.
    std::optional<uint32_t> backgroundColor, borderColor;

    /// The size of the box, times the scale. Setting it re-wraps the text and leaves the scale alone.
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    Rect LocalBounds() const override;
    Appearance GetAppearance() const override;
    double TextWidth() const;
    /// Where the letters of the visible lines lie, in this object's coordinates: their glyphs' ink as laid out,
    /// which may reach past the box. Empty without text.
    Rect InkBounds() const;
    /// The same for each letter.
    std::vector<Rect> LetterInks() const;
    /// The height of the least high capital letter in the visible lines, in this object's coordinates; none if
    /// they have no capitals.
    std::optional<double> CapHeight() const;
    double TextHeight() const;

    int NumLines() const;
    LineMetrics GetLineMetrics(int line) const;
    /// The top visible line, from 1.
    int ScrollV() const;
    int MaxScrollV() const;
    int BottomScrollV() const;
    /// Clamps, and raises SCROLL before it returns when the position changed.
    void SetScrollV(int line);

    void SetSelection(int begin, int end);
    int CaretIndex() const;

private:
    friend class backend::InputRouter;

    void KeepAnchoredEdge();

    std::unique_ptr<backend::TextBox> m_box;
};

} // namespace brisq
