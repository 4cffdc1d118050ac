#include "velmo/display/dialogs/PersonalOptions.h"

#include <algorithm>

namespace brisq {
namespace {

struct BitField {
    int shift, width;

    constexpr int Mask() const { return (1 << width) - 1; }
    constexpr int32_t Write(int value) const { return (value & Mask()) << shift; }
    constexpr int Read(int32_t word) const { return word >> shift & Mask(); }
};

constexpr BitField TEXTURES{0, 1}, ANTI_ALIAS{1, 1}, DETAIL{2, 3}, SHADOW{5, 2}, CONTROL{7, 3}, SECURITY{10, 2},
    RESTRICTION{12, 2};

} // namespace

int32_t PersonalOptions::Pack() const {
    return TEXTURES.Write(textures) | ANTI_ALIAS.Write(antiAlias) | DETAIL.Write(graphicsDetail) |
           SHADOW.Write(shadowMode) | CONTROL.Write(controlType) | SECURITY.Write(tableSecurity) |
           RESTRICTION.Write(messageRestriction);
}

PersonalOptions PersonalOptions::Unpack(int32_t word) {
    return {.antiAlias = ANTI_ALIAS.Read(word) != 0,
            .graphicsDetail = DETAIL.Read(word),
            .shadowMode = std::min(SHADOW.Read(word), MAX_SHADOW_MODE),
            .controlType = std::min(CONTROL.Read(word), MAX_CONTROL_TYPE),
            .messageRestriction = RESTRICTION.Read(word)};
}

} // namespace brisq
