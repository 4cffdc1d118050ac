#include "velmo/display/cueChanger/CCueSelect.h"

#include "Main.h"

namespace brisq {

CCueSelect::CCueSelect(const Rect& area, uint32_t color) {
    graphics.LineStyle(1, color);
    graphics.DrawRoundRect(area.x, area.y, area.width, area.height, 10 * Main::gameScale);
    mouseEnabled = false;
    SetAlpha(0.5);
}

void CCueSelect::Process() {
    if (!bOn)
        SetAlpha(Alpha() - 0.03);
}

} // namespace brisq
