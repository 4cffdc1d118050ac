#pragma once

#include "velmo/comms/wire/Codec.h"

#include <string>
#include <string_view>

namespace brisq::test {

/// Bytes from hexadecimal digits; spaces are ignored, and 'text' stands for the text with its closing 0.
inline wire::Bytes Hex(std::string_view digits) {
    wire::Bytes bytes;
    while (!digits.empty()) {
        size_t used = 1;
        if (digits[0] == '\'') {
            used = digits.find('\'', 1) + 1;
            bytes.insert(bytes.end(), digits.begin() + 1, digits.begin() + used - 1);
            bytes.push_back(0);
        } else if (digits[0] != ' ') {
            used = 2;
            bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(digits.substr(0, 2)), nullptr, 16)));
        }
        digits.remove_prefix(used);
    }
    return bytes;
}

} // namespace brisq::test
