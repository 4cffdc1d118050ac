// A text as markup, as a name quoted in markup, and as a line of the chat.

#include "Require.h"
#include "platform/TextField.h"
#include "platform/backend/TextLayout.h"
#include "velmo/gui/ChatText.h"
#include "velmo/util/Utf8.h"

#include <algorithm>

namespace brisq {
namespace {

using backend::StyledText;

void ShowAsMarkup(std::string_view markup) {
    const StyledText text = backend::ParseMarkup(markup, {});
    size_t styled = 0;
    for (const StyledText::Run& run : text.Runs())
        styled += run.size;
    Require(styled == text.Size(), "every character has a style");
    Require(backend::ValidUtf8(text.Text()) == text.Text(), "the text is valid");

    backend::TextLayout layout;
    layout.Update(text, {}, 200);
    for (const auto& line : layout.Lines()) {
        Require(line.OffsetAt(line.XOf(line.end)) <= text.Size(), "the caret stays in the text");
        line.StyleAt(line.width / 2);
    }
}

void QuoteInMarkup(std::string_view name) {
    const StyledText text = backend::ParseMarkup(TextField::EscapeMarkup(name), {});
    Require(text.Text() == backend::ValidUtf8(name), "a quoted text reads as it was");
    for (const StyledText::Run& run : text.Runs())
        Require(run.style == StyledText::Style{}, "a quoted text brings no style or link");
}

void WrapAsChat(std::string_view message, std::string_view tag) {
    const auto measure = [](std::string_view word) { return utf8::Length(word); };
    for (const ChatText::Line& line : ChatText::Wrap(message, true, tag, 20, measure))
        for (const auto& [url, begin, end] : line.links)
            Require(begin >= 0 && begin <= end && end <= utf8::Length(line.text), "a link lies within its line");
}

} // namespace
} // namespace brisq

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    brisq::ShowAsMarkup(text);
    brisq::QuoteInMarkup(text);
    brisq::WrapAsChat(text, size % 2 == 0 ? "" : "Become a Member");
    return 0;
}
