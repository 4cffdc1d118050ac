#include "velmo/display/widgets/ArrowButton.h"

#include "platform/AssetLibrary.h"

namespace brisq {

ArrowButton::ArrowButton(Direction direction)
    : m_normal(AssetLibrary::GetBitmapData(direction == LEFT ? "img/numbox_arrowl.png" : "img/numbox_arrowr.png")),
      m_pressed(
          AssetLibrary::GetBitmapData(direction == LEFT ? "img/numbox_arrowl_md.png" : "img/numbox_arrowr_md.png")),
      m_face(Add<Bitmap>(m_normal)) {
    buttonMode = true;
    AddEventListener(Event::MOUSE_DOWN, this, [this] { m_face->bitmapData = m_pressed; });
    AddEventListener(Event::MOUSE_UP, this, &ArrowButton::Release);
    AddEventListener(Event::MOUSE_OUT, this, &ArrowButton::Release);
}

void ArrowButton::SetEnabled(bool enabled) {
    buttonMode = mouseEnabled = enabled;
    SetAlpha(enabled ? 1 : 0.5);
    if (!enabled)
        Release(); // It will not hear the button go up.
}

} // namespace brisq
