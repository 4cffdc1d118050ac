#pragma once

#include <cstdint>
#include <string>

namespace brisq {

/// "2 days 1 hour 5 mins 1 sec". A unit of 0 is left out, and every unit but the seconds ends in a blank.
std::string DurationText(int64_t seconds);

} // namespace brisq
