#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisq {

/// Cuts towards zero. Safe for any value: NaN gives 0, and what does not fit gives the nearest int.
int ToInt(double value);

/// Sums and differences of numbers that came from the server; they stop at the ends of the range.
int SaturatingAdd(int a, int b);
int SaturatingSub(int a, int b);

/// The whole text as a decimal or "0x" hexadecimal integer.
std::optional<int> ParseInt(std::string_view text);
/// The signed integer that the text starts with after any white space; what does not fit gives the nearest int.
std::optional<int> LeadingInt(std::string_view text, bool allowHexadecimal = false);

/// Up to 15 significant digits and no trailing zeros: "1.5", "2".
std::string NumberText(double value);

/// Hundredths with two decimals and no currency sign: -150 gives "-1.50".
std::string CentsText(int64_t cents);

/// Uniform in [0, 1). Differs from client to client, so never for the simulation or the rules.
double Random();
/// Makes Random repeat itself.
void SeedRandom(uint32_t seed);

} // namespace brisq
