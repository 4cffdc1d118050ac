#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8; whatever a player sees is counted and cut by characters. A stray byte counts as one character.
namespace brisq::utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes the first character off `text`, which must not be empty.
char32_t Next(std::string_view& text);
int Length(std::string_view text);
/// Clamped to the text.
std::string Substr(std::string_view text, int first, int count);
inline std::string Left(std::string_view text, int count) {
    return Substr(text, 0, count);
}
/// A text of more than `limit` characters is cut to `keep` of them and given the ending.
inline std::string Shorten(std::string_view text, int limit, int keep, std::string_view ending = "..") {
    return Length(text) > limit ? Left(text, keep).append(ending) : std::string(text);
}
inline std::string Shorten(std::string_view text, int limit) {
    return Shorten(text, limit, limit);
}
std::string Encode(char32_t character);
/// The pieces between the separators, empty ones included; so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

} // namespace brisq::utf8
