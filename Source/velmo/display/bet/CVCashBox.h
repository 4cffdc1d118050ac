#pragma once

#include "platform/Sprite.h"

namespace brisq {

class FontEngine;

/// Chooses an amount in cents: two arrows that step faster and faster while held, and a knob on a track.
/// It listens while it is on the stage.
class CVCashBox : public Sprite {
public:
    CVCashBox(int minimum, int maximum, double width);

    std::shared_ptr<Sprite> arrowL, arrowR, sliderSpr;

    int Value() const { return value; }
    /// Caps the amount at the maximum.
    void Reset(int amount);
    /// Ends the arrows' presses and the knob's drag.
    void StopDrag();

private:
    std::shared_ptr<Sprite> AddArrow(std::string_view name, int direction);
    void Step(int cents);
    void OnEnterFrame();
    void OnSliderMouseDown();
    void ReadKnob();
    void UpdatePositions();

    int minValue, maxValue, value;
    double dialogWidth;
    std::shared_ptr<FontEngine> numboxText;
    int m_heldDirection = 0; ///< -1 or 1 while an arrow is held.
    int mouseDownTime = 0;   ///< Frames.
    bool bSliderMouseDown = false;
};

} // namespace brisq
