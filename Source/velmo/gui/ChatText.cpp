#include "velmo/gui/ChatText.h"

#include "velmo/util/Utf8.h"

#include <algorithm>

namespace brisq::ChatText {

namespace {

struct Link {
    Span span;
    std::string url;
};

/// Also puts the tag into `text`.
std::vector<Link> TakeLinks(std::string& text, std::string_view tag) {
    std::vector<Link> links;
    for (size_t from = 0; links.size() < MAX_LINKS; from = links.back().span.end) {
        const auto address = FindAddress(text, from);
        if (!address)
            break;
        Link link{*address, std::string(address->Of(text))};
        if (links.empty() && !tag.empty()) {
            text.replace(link.span.begin, link.url.size(), tag);
            link.span.end = link.span.begin + tag.size();
        }
        links.push_back(std::move(link));
    }
    return links;
}

/// The lines between the first and the last begin with the space at which the one before was broken.
std::vector<Span> Break(std::string_view text, double width, const std::function<double(std::string_view)>& measure) {
    std::vector<Span> lines;
    size_t start = 0;
    double lineWidth = 0;
    for (Span word; word.begin < text.size(); word.begin = word.end) {
        word.end = std::min(text.find(' ', word.begin), text.size() - 1) + 1;
        const double wordWidth = measure(word.Of(text));
        if (lineWidth + wordWidth >= width && word.begin > start + 1) {
            lines.push_back({start, word.begin - 1});
            start = word.begin - 1;
            lineWidth = 0;
        }
        lineWidth += wordWidth;
    }
    lines.push_back({lines.empty() ? 0 : start + 1, text.size()});
    return lines;
}

} // namespace

std::optional<Span> FindAddress(std::string_view text, size_t from) {
    const size_t begin = std::min({text.find("www.", from), text.find("http://", from), text.find("https://", from)});
    if (begin == text.npos)
        return std::nullopt;
    return Span{begin, std::min(text.find(' ', begin), text.size())};
}

std::string WithoutMarkup(std::string_view text, bool& inTag) {
    std::string plain;
    for (const char character : text) {
        if (character == '<')
            inTag = true;
        if (!inTag)
            plain += character;
        else if (character == '>')
            inTag = false;
    }
    return plain;
}

std::vector<Line> Wrap(std::string_view message, bool findLinks, std::string_view tag, double width,
                       const std::function<double(std::string_view)>& measure) {
    std::string text(message);
    const std::vector<Link> links = findLinks ? TakeLinks(text, tag) : std::vector<Link>{};

    std::vector<Line> lines;
    for (const Span& span : Break(text, width, measure)) {
        const auto column = [&](size_t byte) { return utf8::Length(Span{span.begin, byte}.Of(text)); };
        Line& line = lines.emplace_back();
        line.text = span.Of(text);
        for (const Link& link : links) {
            const size_t begin = std::max(link.span.begin, span.begin), end = std::min(link.span.end, span.end);
            if (begin < end)
                line.links.push_back({link.url, column(begin), column(end)});
        }
    }
    return lines;
}

} // namespace brisq::ChatText
