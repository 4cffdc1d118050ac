#pragma once

#include "velmo/display/render/CURLData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finding the links of a chat message and wrapping it into lines.
namespace brisq::ChatText {

/// The bytes from `begin` up to `end` of a text.
struct Span {
    size_t begin = 0, end = 0;

    std::string_view Of(std::string_view text) const { return text.substr(begin, end - begin); }
};

struct Line {
    std::string text;
    std::vector<CURLData> links; ///< Counted in characters of this line.
};

constexpr size_t MAX_LINKS = 6;

/// The first web address at or after byte `from`: it starts with "www.", "http://" or "https://" and ends at a space.
std::optional<Span> FindAddress(std::string_view text, size_t from = 0);

/// Drops everything in angle brackets. `inTag` carries a tag that is left open over to the next text.
std::string WithoutMarkup(std::string_view text, bool& inTag);

/// Breaks a message at its spaces into lines that `measure` finds narrower than `width`. A wider word has a line to
/// itself. With `findLinks` its web addresses become links, and a `tag` is shown in place of the first.
std::vector<Line> Wrap(std::string_view message, bool findLinks, std::string_view tag, double width,
                       const std::function<double(std::string_view)>& measure);

} // namespace brisq::ChatText
