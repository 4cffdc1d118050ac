#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"

namespace brisq {

/// A left or right arrow that looks pressed while it is held. Its owner listens for MOUSE_DOWN on it.
class ArrowButton : public Sprite {
public:
    enum Direction { LEFT = -1, RIGHT = 1 };

    explicit ArrowButton(Direction direction);

    /// A disabled arrow is dimmed and takes no pointer events.
    void SetEnabled(bool enabled);

private:
    void Release() { m_face->bitmapData = m_normal; }

    std::shared_ptr<const BitmapData> m_normal, m_pressed;
    std::shared_ptr<Bitmap> m_face;
};

} // namespace brisq
