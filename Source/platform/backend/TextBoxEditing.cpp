#include "platform/backend/TextBox.h"

#include "platform/backend/Window.h"

#include <algorithm>

namespace brisq::backend {
namespace {

bool IsControl(int character) {
    return (character >= 0 && character < ' ') || character == 0x7F;
}

} // namespace

size_t TextBox::Snapped(size_t offset) const {
    offset = std::min(offset, m_text.Size());
    while ((m_text.Text()[offset] & 0xC0) == 0x80)
        --offset;
    return offset;
}

size_t TextBox::Neighbour(size_t offset, int direction) const {
    return m_text.OffsetOf(m_text.CharactersBefore(offset) + direction);
}

std::pair<size_t, size_t> TextBox::Selection() const {
    return {Snapped(std::min(m_anchor, m_caret)), Snapped(std::max(m_anchor, m_caret))};
}

void TextBox::Select(size_t anchor, size_t caret) {
    m_anchor = anchor;
    m_caret = caret;
    m_blinkFrames = 0;
}

void TextBox::SetFocused(bool focused) {
    m_focused = focused;
    m_blinkFrames = 0;
}

void TextBox::SelectAt(Point point, bool extend) {
    const Line& line = LineAt(point.y);
    const size_t offset = line.OffsetAt(point.x - Origin(line).x);
    Select(extend ? m_anchor : offset, offset);
}

void TextBox::Replace(size_t begin, size_t end, std::string_view text) {
    const size_t oldSize = m_text.Size();
    EditText().Replace(begin, end, text, {m_settings.defaultFormat});
    for (size_t* offset : {&m_anchor, &m_caret})
        if (*offset >= begin)
            *offset = std::clamp(*offset, end, oldSize) + m_text.Size() - oldSize;
}

void TextBox::RevealCaret() {
    const int index = GetLayout().LineOf(Caret());
    m_topLine = std::clamp(TopLine(), FirstLineAbove(index), index);

    const Line& line = GetLayout().Lines()[index];
    const double x = line.XOf(Caret()), room = std::max(Box().width - 2 * GUTTER, 0.0);
    m_scrollX = std::clamp(std::clamp(m_scrollX, x - room, x), 0.0, std::max(line.width - room, 0.0));
}

/// Where a key moves the caret to, if it is one that does.
std::optional<size_t> TextBox::CaretAfter(const Event& key) const {
    const auto& lines = GetLayout().Lines();
    const int index = GetLayout().LineOf(Caret());
    const auto [begin, end] = Selection();
    const bool collapse = begin != end && !key.shiftKey;
    const auto onLine = [&](int other) {
        return lines[std::clamp(other, 0, static_cast<int>(lines.size()) - 1)].OffsetAt(lines[index].XOf(Caret()));
    };
    switch (key.keyCode) {
    case KEY_ARROW_LEFT:
        return collapse ? begin : Neighbour(Caret(), -1);
    case KEY_ARROW_RIGHT:
        return collapse ? end : Neighbour(Caret(), 1);
    case KEY_ARROW_UP:
        return onLine(index - 1);
    case KEY_ARROW_DOWN:
        return onLine(index + 1);
    case KEY_HOME:
        return key.ctrlKey ? 0 : lines[index].begin;
    case KEY_END:
        if (key.ctrlKey)
            return m_text.Size();
        // The end of a wrapped line is also the start of the next, where the caret would show.
        return Neighbour(lines[index].end, GetLayout().LineOf(lines[index].end) > index ? -1 : 0);
    default:
        return std::nullopt;
    }
}

/// Puts as much of the text as the field allows in place of the selection.
bool TextBox::Type(std::string_view text) {
    if (!m_field.input)
        return false;
    std::string accepted = ValidUtf8(text);
    if (!m_field.multiline)
        std::ranges::replace(accepted, '\n', ' ');
    std::erase_if(accepted, [](char c) { return IsControl(c) && c != '\n'; });

    const auto [begin, end] = Selection();
    if (m_field.maxChars > 0) {
        StyledText typed;
        typed.Append(accepted, {});
        const int kept = m_field.Length() - (m_text.CharactersBefore(end) - m_text.CharactersBefore(begin));
        accepted.resize(typed.OffsetOf(m_field.maxChars - kept));
    }
    if (accepted.empty() && begin == end)
        return false;
    const double scrollX = m_scrollX;
    Replace(begin, end, accepted);
    m_scrollX = scrollX;
    Select(begin + accepted.size(), begin + accepted.size());
    return true;
}

bool TextBox::Erase(int direction) {
    if (const auto [begin, end] = Selection(); m_field.input && begin == end)
        m_anchor = Neighbour(Caret(), direction);
    return Type("");
}

bool TextBox::HandleKey(const Event& key) {
    if (key.ctrlKey) {
        const auto [begin, end] = Selection();
        if (key.keyCode == 'A')
            Select(0, m_text.Size());
        if ((key.keyCode == 'C' || key.keyCode == 'X') && begin != end)
            SetClipboardText(m_text.Text().substr(begin, end - begin));
        if (key.keyCode == 'X')
            return Type("");
        if (key.keyCode == 'V')
            return Type(ClipboardText());
    } else if (!IsControl(key.charCode)) {
        return Type(Utf8Of(static_cast<char32_t>(key.charCode)));
    }

    if (key.keyCode == KEY_BACKSPACE || key.keyCode == KEY_DELETE)
        return Erase(key.keyCode == KEY_DELETE ? 1 : -1);
    if (key.keyCode == KEY_ENTER)
        return m_field.multiline && Type("\n");
    if (const auto caret = CaretAfter(key))
        Select(key.shiftKey ? m_anchor : *caret, *caret);
    return false;
}

} // namespace brisq::backend
