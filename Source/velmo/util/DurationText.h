#pragma once

#include <cstdint>
#include <string>

namespace brisq {

/// "2 days 1 hour 5 mins 1 sec". A unit of 0 is left out, and every unit but the seconds ends in a blank.
std::string DurationText(int64_t seconds);

/// "Jan" to "Dec" for a month of 0 to 11 (as `std::tm` counts), whatever the machine's language; a month outside
/// that range is held to it.
const char* MonthAbbreviation(int month);

} // namespace brisq
