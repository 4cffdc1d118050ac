#include "velmo/display/widgets/Layout.h"

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>

namespace brisq {

TextFormat Font(const char* font, double size, uint32_t color) {
    return {.font = font, .size = std::trunc(size), .color = color};
}

void FillRoundRect(Graphics& graphics, const Rect& rect, double corner, uint32_t color, double alpha) {
    graphics.BeginFill(color, alpha);
    graphics.DrawRoundRect(rect.x, rect.y, rect.width, rect.height, corner);
    graphics.EndFill();
}

void CentreIn(DisplayObject& object, const Rect& area) {
    object.MoveTo(area.x + (area.width - object.Width()) / 2, area.y + (area.height - object.Height()) / 2);
}

void FitInto(DisplayObject& object, const Rect& area) {
    const Rect bounds = object.LocalBounds();
    if (!bounds.Empty())
        object.SetScale(std::min(area.width / bounds.width, area.height / bounds.height));
    CentreIn(object, area);
}

void ClickOnHover(InteractiveObject& button, double volume) {
    button.AddEventListener(Event::MOUSE_OVER, &button, [volume] { Sound::Play("sfx/click.ogg", volume); });
}

} // namespace brisq
