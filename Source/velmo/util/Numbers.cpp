#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace brisq {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

int SaturatingSub(int a, int b) {
    return ToInt(static_cast<double>(a) - b);
}

std::optional<int> ParseInt(std::string_view text) {
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data() + (hexadecimal ? 2 : 0), end, value, hexadecimal ? 16 : 10);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> LeadingInt(std::string_view text, bool allowHexadecimal) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const bool hexadecimal = allowHexadecimal && (text.starts_with("0x") || text.starts_with("0X"));
    if (hexadecimal)
        text.remove_prefix(2);
    uint32_t magnitude = UINT32_MAX; // Stays when the digits overflow.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude, hexadecimal ? 16 : 10);
    if (result.ec == std::errc::invalid_argument)
        return std::nullopt;
    return ToInt(magnitude * (negative ? -1.0 : 1.0));
}

std::string NumberText(double value) {
    return fmt::format("{:.15g}", value);
}

std::string CentsText(int64_t cents) {
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents / 100), std::abs(cents % 100));
}

double Random() {
    return static_cast<double>(Generator()()) / 0x1p32;
}

void SeedRandom(uint32_t seed) {
    Generator().seed(seed);
}

} // namespace brisq
