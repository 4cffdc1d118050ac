#pragma once

#include "Picture.h"
#include "TextFile.h"

#include <vector>

namespace brisq::assets {

/// Every picture at its own size (a large one made smaller) on a chequered ground, with its name and size under it:
/// a sheet to look at, not to load.
Picture ContactSheet(const std::vector<Picture>& pictures, const Words& names);

} // namespace brisq::assets
