#pragma once

#include "platform/Sprite.h"

#include <string>

namespace brisq {

class FontEngine;

/// Chooses an amount in cents: two arrows that step faster and faster while held, and a knob on a track.
class CVCashBox : public Sprite {
public:
    CVCashBox(int minimum, int maximum, double width);

    std::shared_ptr<Sprite> arrowL, arrowR, sliderSpr;

    int Value() const { return value; }
    /// Caps the amount at the maximum.
    void Reset(int amount);
    /// For every release of the button, wherever it happens: ends an arrow's press and the knob's drag.
    void StopDrag();

private:
    std::shared_ptr<Sprite> AddArrow(const std::string& picture, int direction);
    void HoldArrow(int direction);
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
    double m_knobRead = 0; ///< Where the dragged knob was when the amount last followed it.
};

} // namespace brisq
