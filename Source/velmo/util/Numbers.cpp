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
