#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"

namespace brisq {

/// Two bouncing arrows that point a mobile player at the power bar and the fine tuner while a shot is adjusted.
class CHelpers : public Sprite {
public:
    CHelpers();

    void Resize();
    void Process();

private:
    std::shared_ptr<Bitmap> ArrowPowerBar, ArrowFineTuner;
    Point m_powerBarRest, m_fineTunerRest;
    double _amplitudeBounce = 0;
    double counter = 0;
    bool m_pointerBetween = true;
};

} // namespace brisq
