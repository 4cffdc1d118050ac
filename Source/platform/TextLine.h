#pragma once

#include "platform/BitmapData.h"
#include "platform/Geometry.h"
#include "platform/TextFormat.h"

#include <string_view>
#include <vector>

namespace brisq {

/// Measures and paints one line of plain text, for those who keep text in a texture of their own. Nothing is kerned
/// or hinted sideways, so Latin text is as wide as its characters together, at any scale.
namespace TextLine {

/// Trailing spaces count.
double Measure(std::string_view text, const TextFormat& format);

/// Where Paint puts the baseline, from the top of the line box.
double Baseline(const TextFormat& format, double lineHeight);

/// One character's ink as Paint lays it out at scale 1, from the top-left corner of a line box of `lineHeight`,
/// without the outline. Characters that draw nothing, such as spaces, are left out.
struct Letter {
    char32_t character;
    Rect ink;
};
std::vector<Letter> Letters(std::string_view text, const TextFormat& format, double lineHeight);

/// Paints the line from the left edge of `target`, centred in a line box of `lineHeight` at its top, with everything
/// scaled by `scaleX` and `scaleY`. `outline` (0xAARRGGBB) is a rim about one pixel wide.
void Paint(BitmapData& target, std::string_view text, const TextFormat& format, double lineHeight, double scaleX,
           double scaleY, uint32_t outline = 0x00000000);

} // namespace TextLine
} // namespace brisq
