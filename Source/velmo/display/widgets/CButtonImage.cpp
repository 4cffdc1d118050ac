#include "velmo/display/widgets/CButtonImage.h"

#include "platform/AssetLibrary.h"

namespace brisq {

CButtonImage::CButtonImage(std::string_view picture, std::string_view mouseOverPicture, std::function<void()> action,
                           Event::Type trigger)
    : img(AssetLibrary::GetBitmapData(picture)), img_mo(AssetLibrary::GetBitmapData(mouseOverPicture)),
      m_picture(Add<Bitmap>(img)), m_action(std::move(action)), m_trigger(trigger) {
    buttonMode = m_action != nullptr;
    AddEventListeners();
}

void CButtonImage::SetEnabled(bool enabled) {
    mouseEnabled = enabled;
    SetAlpha(enabled ? 1 : 0.5);
    if (!enabled)
        ResetHover();
}

void CButtonImage::SetDimmed(bool dimmed) {
    m_dimmed = dimmed;
    SetAlpha(dimmed ? 0.5 : 1);
    if (dimmed)
        ResetHover();
}

void CButtonImage::AddEventListeners() {
    AddEventListener(Event::MOUSE_OVER, this, [this] { SetHover(!m_dimmed); });
    AddEventListener(Event::MOUSE_OUT, this, &CButtonImage::ResetHover);
    AddEventListener(Event::REMOVED_FROM_STAGE, this, &CButtonImage::ResetHover);
    if (m_action)
        AddEventListener(m_trigger, this, [this] {
            if (!m_dimmed)
                m_action();
        });
}

void CButtonImage::RemoveEventListenres() {
    RemoveListenersOf(this);
}

void CButtonImage::SetHover(bool over) {
    mouseOver = over;
    m_picture->bitmapData = over ? img_mo : img;
}

} // namespace brisq
