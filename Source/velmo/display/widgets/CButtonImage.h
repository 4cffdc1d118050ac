#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"

#include <functional>

namespace brisq {

/// The picture button of every display-list screen: a packaged picture, and another while the pointer is over it.
class CButtonImage : public Sprite {
public:
    /// With an action it shows the hand cursor and runs the action on `trigger`.
    CButtonImage(std::string_view picture, std::string_view mouseOverPicture, std::function<void()> action = {},
                 Event::Type trigger = Event::CLICK);

    bool MouseOver() const { return mouseOver; }
    /// Puts the normal picture back, for a button that is hidden under the pointer.
    void ResetHover() { SetHover(false); }
    /// A disabled button is dimmed and takes no pointer events.
    void SetEnabled(bool enabled);
    /// A dimmed button keeps its hand cursor, but neither lights up nor acts.
    void SetDimmed(bool dimmed);
    bool Dimmed() const { return m_dimmed; }

    /// These switch the hover picture and the action.
    void AddEventListeners();
    void RemoveEventListenres();

private:
    void SetHover(bool over);

    std::shared_ptr<const BitmapData> img, img_mo;
    std::shared_ptr<Bitmap> m_picture;
    std::function<void()> m_action;
    Event::Type m_trigger;
    bool mouseOver = false;
    bool m_dimmed = false;
};

} // namespace brisq
