#pragma once

#include <cstdint>
#include <string>

namespace brisq {

struct TextFormat {
    enum Align { LEFT, CENTER, RIGHT };

    std::string font = "Arial";
    double size = 12; ///< Pixels; drawn at 1 at the least.
    uint32_t color = 0x000000;
    bool bold = false, italic = false, underline = false;
    Align align = LEFT;

    bool operator==(const TextFormat&) const = default;
};

} // namespace brisq
