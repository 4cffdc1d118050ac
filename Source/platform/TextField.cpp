#include "platform/TextField.h"

#include "platform/backend/Pixels.h"
#include "platform/backend/TextBox.h"

namespace brisq {
namespace {

double BoxSide(double side, double scale) {
    return std::max(backend::Sane(scale != 0 ? side / std::abs(scale) : side), 0.0);
}

} // namespace

TextField::TextField(const TextFormat& defaultFormat) : m_box(std::make_unique<backend::TextBox>(*this)) {
    SetDefaultTextFormat(defaultFormat);
}

TextField::~TextField() = default;

const std::string& TextField::Text() const {
    return m_box->Text().Text();
}

int TextField::Length() const {
    return m_box->Text().CharactersBefore(Text().size());
}

void TextField::SetText(std::string_view text) {
    // Many labels are given their text anew on every frame.
    const auto& runs = m_box->Text().Runs();
    if (text == Text() && std::ranges::all_of(runs, [this](const auto& run) {
            return run.style.format == DefaultTextFormat() && run.style.link.empty();
        }))
        return;
    m_box->Replace(0, Text().size(), text);
    KeepAnchoredEdge();
}

void TextField::AppendText(std::string_view text) {
    m_box->Replace(Text().size(), Text().size(), text);
    KeepAnchoredEdge();
}

void TextField::ReplaceText(int begin, int end, std::string_view text) {
    m_box->Replace(m_box->Text().OffsetOf(begin), m_box->Text().OffsetOf(std::max(begin, end)), text);
    KeepAnchoredEdge();
}

void TextField::SetHtmlText(std::string_view markup) {
    m_box->EditText() = backend::ParseMarkup(markup, DefaultTextFormat());
    m_box->Select(Text().size(), Text().size());
    KeepAnchoredEdge();
}

std::string TextField::EscapeMarkup(std::string_view text) {
    constexpr std::string_view SPECIAL = "&<>\"'";
    constexpr const char* ENTITIES[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    std::string escaped;
    for (const char c : text) {
        if (const size_t index = SPECIAL.find(c); index != SPECIAL.npos)
            escaped += ENTITIES[index];
        else
            escaped += c;
    }
    return escaped;
}

const TextFormat& TextField::DefaultTextFormat() const {
    return m_box->GetSettings().defaultFormat;
}

void TextField::SetDefaultTextFormat(const TextFormat& format) {
    if (format != DefaultTextFormat())
        m_box->EditSettings().defaultFormat = format;
}

void TextField::SetTextFormat(const TextFormat& format, int begin, int end) {
    const auto& text = m_box->Text();
    const size_t from = text.OffsetOf(begin), to = end < 0 ? text.Size() : text.OffsetOf(end);
    if (from >= to || std::ranges::all_of(text.Runs(), [&](const auto& run) { return run.style.format == format; }))
        return;
    m_box->EditText().Restyle(from, to, [&](TextFormat& old) { old = format; });
    KeepAnchoredEdge();
}

void TextField::SetTextColor(uint32_t color) {
    if (DefaultTextFormat().color == color &&
        std::ranges::all_of(m_box->Text().Runs(), [&](const auto& run) { return run.style.format.color == color; }))
        return;
    m_box->EditSettings().defaultFormat.color = color;
    m_box->EditText().Restyle(0, Text().size(), [color](TextFormat& format) { format.color = color; });
}

void TextField::SetAutoSize(AutoSize autoSize) {
    m_box->EditSettings().autoSize = autoSize;
    KeepAnchoredEdge();
}

void TextField::SetWordWrap(bool wrap) {
    m_box->EditSettings().wordWrap = wrap;
    KeepAnchoredEdge();
}

// The stored width is that of the box when `x` was last right. An empty field waits, so that it can be placed and
// sized in any order before it gets its text.
void TextField::KeepAnchoredEdge() {
    const auto& settings = m_box->GetSettings();
    if (settings.wordWrap || Text().empty() ||
        (settings.autoSize != AutoSize::CENTER && settings.autoSize != AutoSize::RIGHT))
        return;
    const double width = m_box->Box().width;
    x += (settings.width - width) * scaleX / (settings.autoSize == AutoSize::CENTER ? 2 : 1);
    m_box->EditSettings().width = width;
}

void TextField::SetWidth(double width) {
    if (const double side = BoxSide(width, scaleX); side != m_box->GetSettings().width) {
        m_box->EditSettings().width = side;
        KeepAnchoredEdge();
    }
}

void TextField::SetHeight(double height) {
    if (const double side = BoxSide(height, scaleY); side != m_box->GetSettings().height)
        m_box->EditSettings().height = side;
}

Rect TextField::LocalBounds() const {
    return m_box->Box();
}

Appearance TextField::GetAppearance() const {
    return {.artwork = m_box.get()};
}

Rect TextField::InkBounds() const {
    return m_box->GlyphInk();
}

std::vector<Rect> TextField::LetterInks() const {
    return m_box->GlyphInks();
}

std::optional<double> TextField::CapHeight() const {
    return m_box->CapHeight();
}

double TextField::TextWidth() const {
    return m_box->GetLayout().Width();
}

double TextField::TextHeight() const {
    return Text().empty() ? 0 : m_box->GetLayout().Height();
}

int TextField::NumLines() const {
    return static_cast<int>(m_box->GetLayout().Lines().size());
}

TextField::LineMetrics TextField::GetLineMetrics(int line) const {
    const auto& found = m_box->GetLayout().Lines()[std::clamp(line, 0, NumLines() - 1)];
    return {
        .width = found.width, .height = found.height, .ascent = found.ascent, .descent = found.height - found.ascent};
}

int TextField::ScrollV() const {
    return m_box->TopLine() + 1;
}

int TextField::MaxScrollV() const {
    return m_box->MaxTopLine() + 1;
}

int TextField::BottomScrollV() const {
    return m_box->BottomLine() + 1;
}

void TextField::SetScrollV(int line) {
    const int before = ScrollV();
    m_box->SetTopLine(std::clamp(line, 1, MaxScrollV()) - 1);
    if (ScrollV() != before)
        DispatchEvent({Event::SCROLL});
}

void TextField::SetSelection(int begin, int end) {
    m_box->Select(m_box->Text().OffsetOf(begin), m_box->Text().OffsetOf(end));
    if (input)
        m_box->RevealCaret();
}

int TextField::CaretIndex() const {
    return m_box->Text().CharactersBefore(m_box->Caret());
}

} // namespace brisq
