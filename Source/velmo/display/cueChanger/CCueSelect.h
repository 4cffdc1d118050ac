#pragma once

#include "platform/Sprite.h"

namespace brisq {

/// The outline around the selected cue, or around the one under the pointer.
class CCueSelect : public Sprite {
public:
    CCueSelect(const Rect& area, uint32_t color);

    /// There is no way back: the outline is gone when its alpha is 0.
    void FadeOut() { bOn = false; }
    void Process();

private:
    bool bOn = true;
};

} // namespace brisq
