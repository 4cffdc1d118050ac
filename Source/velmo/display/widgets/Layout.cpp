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

Point ShiftInside(const Rect& box, const Rect& area, Edges edges, double slack) {
    const auto inward = [slack](double start, double length, double low, double high, bool toHigh) {
        if (start < low - slack)
            return low - start;
        if (!toHigh || start + length <= high + slack)
            return 0.0;
        const double shift = high - start - length;
        return start + shift < low - slack ? low - start : shift;
    };
    return {inward(box.x, box.width, area.x, area.Right(), edges != Edges::TOP_LEFT),
            inward(box.y, box.height, area.y, area.Bottom(), edges == Edges::ALL)};
}

double ScaleToFit(const Rect& size, const Rect& area, double most) {
    return std::min({area.width / size.width, area.height / size.height, most});
}

Rect WindowArea() {
    return {0, 0, WidgetHost::screenWidth, WidgetHost::screenHeight};
}

void CentreIn(DisplayObject& object, const Rect& area) {
    object.MoveTo(area.x + (area.width - object.Width()) / 2, area.y + (area.height - object.Height()) / 2);
}

void FitInto(DisplayObject& object, const Rect& area) {
    const Rect bounds = object.LocalBounds();
    if (!bounds.Empty())
        object.SetScale(ScaleToFit(bounds, area));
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
        const double fit = ScaleToFit(shown, area);
        object.scaleX *= fit;
        object.scaleY *= fit;
        shown = box();
        object.x += area.x + (area.width - shown.width) / 2 - shown.x;
        object.y += area.y + (area.height - shown.height) / 2 - shown.y;
        return;
    }
    const Point shift = ShiftInside(shown, area, Edges::ALL, PIXEL);
    object.x += shift.x;
    object.y += shift.y;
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
