#include "platform/backend/StyledText.h"

#include "platform/Regex.h"
#include "platform/backend/Fonts.h"

#include <algorithm>
#include <charconv>

namespace brisq::backend {
namespace {

using Style = StyledText::Style;
using Groups = std::vector<std::string_view>;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), g_ascii_tolower);
    return lowered;
}

uint32_t ParseNumber(std::string_view text, int base, uint32_t fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback, base);
    return fallback;
}

/// Cuts `text` into the matches of `regex` and the stretches between them.
void Scan(std::string_view text, const Regex& regex, auto onText, auto onMatch) {
    while (const auto match = regex.Match(text)) {
        const size_t start = match->front().data() - text.data();
        onText(text.substr(0, start));
        onMatch(*match);
        text.remove_prefix(start + match->front().size());
    }
    onText(text);
}

std::string Unescaped(std::string_view text) {
    static const Regex entity("&(?:#([0-9]+)|#[xX]([0-9a-fA-F]+)|(amp)|(lt)|(gt)|(quot)|(apos)|(nbsp));");
    constexpr size_t FIRST_NAME = 3;
    constexpr std::u32string_view NAMED = U"&<>\"'\u00A0";

    std::string plain;
    Scan(
        text, entity, [&](std::string_view stretch) { plain += stretch; },
        [&](const Groups& groups) {
            char32_t character = ParseNumber(groups[1], 10, ParseNumber(groups[2], 16, 0));
            for (size_t i = 0; i < NAMED.size(); ++i)
                if (!groups[FIRST_NAME + i].empty())
                    character = NAMED[i];
            plain += Utf8Of(character);
        });
    return plain;
}

void ApplyAttribute(Style& style, const std::string& tag, const std::string& name, std::string_view value) {
    if (tag == "a" && name == "href") {
        style.link = value;
    } else if (tag == "font" && name == "face") {
        style.format.font = value;
    } else if (tag == "font" && name == "size") {
        if (const uint32_t size = ParseNumber(value, 10, 0))
            style.format.size = size;
    } else if (tag == "font" && name == "color") {
        value.remove_prefix(value.starts_with('#') ? 1 : value.starts_with("0x") ? 2 : 0);
        style.format.color = ParseNumber(value, 16, style.format.color);
    }
}

Style Opened(Style style, const std::string& tag, std::string_view attributes) {
    static const Regex attribute(R"re((\w+)\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S+)))re");
    style.format.bold |= tag == "b";
    style.format.italic |= tag == "i";
    style.format.underline |= tag == "u";
    Scan(
        attributes, attribute, [](std::string_view) {},
        [&](const Groups& groups) { ApplyAttribute(style, tag, Lowered(groups[1]), Unescaped(groups[2])); });
    return style;
}

} // namespace

StyledText ParseMarkup(std::string_view markup, const TextFormat& format) {
    static const Regex tagPattern("<(/?)([A-Za-z]++)([^<>]*+)>");
    struct OpenTag {
        std::string name;
        Style style;
    };

    StyledText text;
    std::vector<OpenTag> open{{"", {format}}};
    Scan(
        markup, tagPattern, [&](std::string_view stretch) { text.Append(Unescaped(stretch), open.back().style); },
        [&](const Groups& groups) {
            const std::string name = Lowered(groups[2]);
            if (name == "br") {
                text.Append("\n", open.back().style);
            } else if (groups[1].empty()) {
                open.push_back({name, Opened(open.back().style, name, groups[3])});
            } else {
                const auto opener =
                    std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& tag) { return tag.name == name; });
                if (opener != open.rend())
                    open.erase(opener.base() - 1, open.end());
            }
        });
    return text;
}

} // namespace brisq::backend
