#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"

namespace brisq {

/// The controls help of the mobile type: a finger that presses and swipes, upwards and to the right in turn.
class FingerHelp : public Sprite {
public:
    FingerHelp();

    void Restart();
    /// Without `animate` the finger only drifts on.
    void Process(bool animate);

private:
    enum class MotionStage { APPEAR, PRESS, HOLD, SWIPE, LIFT, PAUSE };

    void ProcessMotion();
    void Enter(MotionStage stage, int frames = 0);
    /// Counts one frame of the current stage.
    bool Elapsed() { return fingerDelay-- <= 0; }

    std::shared_ptr<Bitmap> pressringsBmp;
    MotionStage fingerMotionStage = MotionStage::APPEAR;
    bool m_vertical = true;
    int fingerDelay = 0;
    Point m_velocity;
    double f_scale = 0; ///< Added to the scale each frame of the press.
};

} // namespace brisq
