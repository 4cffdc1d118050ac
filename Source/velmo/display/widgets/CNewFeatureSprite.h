#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "platform/Timer.h"

namespace brisq {

/// The "new" badge of display-list screens. It blinks by itself and lets the pointer through.
class CNewFeatureSprite : public Sprite {
public:
    CNewFeatureSprite();

    /// Stops the blink and shows nothing; the badge stays in its parent.
    void Delete();

private:
    void OnSecondTimer();

    std::shared_ptr<Bitmap> new_bmp, newon_bmp;
    Timer secondTimer;
};

} // namespace brisq
