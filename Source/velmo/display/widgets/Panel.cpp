#include "velmo/display/widgets/Panel.h"

#include "platform/Stage.h"
#include "velmo/display/widgets/WidgetHost.h"

namespace brisq {

Panel::Panel() : madeOnStage{WidgetHost::screenWidth, WidgetHost::screenHeight} {}

Panel::~Panel() {
    ReleasePointer();
}

void Panel::DrawBacking(double width, double height, double alpha) {
    graphics.BeginFill(0x000000, alpha);
    graphics.DrawRoundRect(0, 0, width, height, 10);
    graphics.EndFill();
}

void Panel::ShieldPointer(int layer) {
    m_shieldLayer = layer;
    AddEventListener(Event::MOUSE_OVER, this, [this] {
        bMouseOver = true;
        WidgetHost::mouseOverSpriteLayer = m_shieldLayer;
    });
    AddEventListener(Event::MOUSE_OUT, this, &Panel::ReleasePointer);
    AddEventListener(Event::REMOVED_FROM_STAGE, this, &Panel::ReleasePointer);
}

void Panel::ReleasePointer() {
    if (std::exchange(bMouseOver, false) && WidgetHost::mouseOverSpriteLayer == m_shieldLayer)
        WidgetHost::mouseOverSpriteLayer = -1;
}

void Panel::MakeDraggable(Sprite* handle) {
    (handle ? handle : this)->AddEventListener(Event::MOUSE_DOWN, this, [this] {
        m_dragStart = {x, y};
        StartDrag();
        Stage::Current().AddEventListener(Event::MOUSE_UP, this, &Panel::EndDrag);
    });
}

void Panel::EndDrag() {
    StopDrag();
    dragged = dragged || x != m_dragStart.x || y != m_dragStart.y;
    Stage::Current().RemoveEventListener(Event::MOUSE_UP, this, &Panel::EndDrag);
}

} // namespace brisq
