#pragma once

#include "velmo/display/widgets/Panel.h"

#include <string>

namespace brisq {

class AwardCtrl;
class Bitmap;
class Confetti;

/// A prize chest. It wobbles until pressed, then shakes, bursts open, redeems its award and fades away.
class Award : public Panel {
public:
    Award(int width, int height, int type, int amount, std::string info, int awardId);

    /// Once a frame; false when the dialog has finished.
    bool Process();
    /// Where the closed chest stands on the stage, without its wobble, while it waits to be pressed; empty after.
    Rect WaitingChest() const;
    bool Pressed() const { return chestAnimState != State::WOBBLING; }
    /// Its award goes back to the queue unredeemed, first in line.
    void PutBack(AwardCtrl& queue) const;

private:
    enum class State { WOBBLING, SHAKING, GROWING, FADING };

    void OnChestSpriteMouseDown();
    void ProcessChest();
    void Shake();
    void Reveal();

    int dialogWidth, dialogHeight;
    int prizeType, prizeAmount;
    std::string prizeInfo;
    int prizeID;

    std::shared_ptr<Sprite> chestSprite;
    std::shared_ptr<Bitmap> chestBitmap;
    std::shared_ptr<Confetti> confetti, explosion;
    State chestAnimState = State::WOBBLING;
    double chestRot = 0, chestRotV = 1, chestRotAmplitude = 6; ///< The wobble's phase, speed and degrees.
    int frames = 0;                                            ///< Since the reveal.
};

} // namespace brisq
