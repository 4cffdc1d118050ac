#include "velmo/display/widgets/CLevelRequired.h"

#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"

#include <fmt/format.h>

namespace brisq {

CLevelRequired::CLevelRequired(int level, double s) {
    access_tf = Add<Label>("", Font("Arial Black", 16 * s, 0xEEEEEE));
    SetLevel(level);
    const Rect plate{0, 0, access_tf->Width() + 20 * s, access_tf->Height() + 8 * s};
    FillRoundRect(graphics, plate, 10 * s, 0x000000, 0.6);
    CentreIn(*access_tf, plate);
    mouseEnabled = visible = false;
}

void CLevelRequired::SetLevel(int level) {
    access_tf->SetText(fmt::format("Level {} required", level));
}

} // namespace brisq
