#pragma once

#include "velmo/rules/Referee.h"

#include <string>
#include <vector>

namespace brisq::rules {

/// What the referee says about a verdict; nothing after an ordinary stroke. `names` are the players' by seat.
std::vector<std::string> Commentary(const Verdict& verdict, size_t striker, const std::array<std::string, 2>& names);

} // namespace brisq::rules
