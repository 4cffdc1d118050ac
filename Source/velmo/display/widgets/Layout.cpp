#include "velmo/display/widgets/Layout.h"

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"
#include "platform/Sound.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/WidgetHost.h"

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

void KeepInside(DisplayObject& object, const Rect& area) {
    // A pixel over is left alone: a border drawn from (1, 1) on a panel placed by its drawn size reaches that far.
    constexpr double PIXEL = 1;
    const auto box = [&object] { return object.LocalMatrix().Apply(object.LocalBounds()); };
    Rect shown = box();
    if (shown.Empty() || area.Empty())
        return;
    if (shown.width > area.width + PIXEL || shown.height > area.height + PIXEL) {
        const double fit = std::min(area.width / shown.width, area.height / shown.height);
        object.scaleX *= fit;
        object.scaleY *= fit;
        shown = box();
        object.x += area.x + (area.width - shown.width) / 2 - shown.x;
        object.y += area.y + (area.height - shown.height) / 2 - shown.y;
        return;
    }
    const auto inward = [](double start, double length, double low, double high) {
        if (start < low - PIXEL)
            return low - start;
        return start + length > high + PIXEL ? high - start - length : 0.0;
    };
    object.x += inward(shown.x, shown.width, area.x, area.Right());
    object.y += inward(shown.y, shown.height, area.y, area.Bottom());
}

void KeepInsideWindow(DisplayObject& object) {
    const Sprite* parent = object.Parent();
    const Point first = parent ? parent->GlobalToLocal({0, 0}) : Point{0, 0};
    const Point last = parent ? parent->GlobalToLocal({WidgetHost::screenWidth, WidgetHost::screenHeight})
                              : Point{WidgetHost::screenWidth, WidgetHost::screenHeight};
    KeepInside(object, {first.x, first.y, last.x - first.x, last.y - first.y});
}

void ClickOnHover(InteractiveObject& button, double volume) {
    const auto* picture = dynamic_cast<const CButtonImage*>(&button);
    button.AddEventListener(Event::MOUSE_OVER, &button, [picture, volume] {
        if (!picture || !picture->Dimmed())
            Sound::Play("sfx/click.ogg", volume);
    });
}

} // namespace brisq
