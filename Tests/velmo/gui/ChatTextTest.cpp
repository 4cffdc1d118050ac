#include "velmo/gui/ChatText.h"

#include "velmo/util/Utf8.h"

#include <gtest/gtest.h>

namespace brisq {
namespace {

using Texts = std::vector<std::string>;

/// With every character one unit wide.
std::vector<ChatText::Line> Wrap(std::string_view message, double width, std::string_view tag = {}) {
    return ChatText::Wrap(message, true, tag, width, [](std::string_view text) { return utf8::Length(text); });
}

/// Each link as "shown>address".
Texts Links(const std::vector<ChatText::Line>& lines) {
    Texts links;
    for (const auto& line : lines)
        for (const CURLData& link : line.links)
            links.push_back(utf8::Substr(line.text, link.sidx, link.eidx - link.sidx) + ">" + link.url);
    return links;
}

TEST(ChatText, BreaksAtSpacesAndLosesNothing) {
    const std::pair<const char*, Texts> cases[] = {
        {"", {""}},
        {"it fits", {"it fits"}},
        {"one two three four five", {"one two", " three", "four five"}},
        {"nospacesatallinthis", {"nospacesatallinthis"}},
        {"a muchtoowideword and on", {"a", " muchtoowideword", "and on"}},
        {"ääää öööö", {"ääää öööö"}},
    };
    for (const auto& [message, expected] : cases) {
        Texts lines;
        for (const auto& line : Wrap(message, 10))
            lines.push_back(line.text);
        EXPECT_EQ(lines, expected) << message;
    }
}

TEST(ChatText, LinksBelongToTheLineThatShowsThem) {
    EXPECT_EQ(Links(Wrap("свет www.a.example and then на http://www.b.example", 26)),
              (Texts{"www.a.example>www.a.example", "http://www.b.example>http://www.b.example"}));
}

TEST(ChatText, ATagStandsForTheFirstAddressOnly) {
    EXPECT_EQ(Links(Wrap("go https://a.example/x or www.b", 99, "Enter")),
              (Texts{"Enter>https://a.example/x", "www.b>www.b"}));
    EXPECT_EQ(Links(Wrap("so www.a", 8, "two words")), (Texts{"two>www.a", "words>www.a"}));
}

TEST(ChatText, ASeventhAddressIsPlainText) {
    EXPECT_EQ(Links(Wrap("www.1 www.2 www.3 www.4 www.5 www.6 www.7", 99)).size(), 6U);
}

} // namespace
} // namespace brisq
