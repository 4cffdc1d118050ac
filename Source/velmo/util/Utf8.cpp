#include "velmo/util/Utf8.h"

#include <bit>

namespace brisq::utf8 {

namespace {

std::string_view Skip(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count)
        Next(text);
    return text;
}

} // namespace

char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    const std::string_view bytes = text.substr(0, length);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || bytes.size() < length)
        return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    return character;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length)
        Next(text);
    return length;
}

std::string Substr(std::string_view text, int first, int count) {
    text = Skip(text, first);
    text.remove_suffix(Skip(text, count).size());
    return std::string(text);
}

std::string Encode(char32_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    std::string bytes(1, static_cast<char>(0xFF80 >> trailing | character >> 6 * trailing));
    for (int i = trailing - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    return bytes;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace brisq::utf8
