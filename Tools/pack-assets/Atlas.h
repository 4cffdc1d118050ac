#pragma once

#include "Picture.h"

#include <string>
#include <vector>

namespace brisq::assets {

/// Many pictures on one sheet, unrotated and untrimmed, each with its edges extruded so that none bleeds into another.
struct Atlas {
    struct Frame {
        int x, y, width, height;
    };

    Picture sheet;
    /// In the order of the pictures given.
    std::vector<Frame> frames;
};

/// The sheet is cropped to what is used.
Atlas PackAtlas(const std::vector<Picture>& pictures, int maxWidth, int maxHeight);

/// The XML property list that gives each frame its name.
std::string DescribeAtlas(const Atlas& atlas, const std::vector<std::string>& names);

} // namespace brisq::assets
