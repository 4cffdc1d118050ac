#pragma once

#include "velmo/display/hud/PoolBallStrip.h"

namespace brisq {

/// The strip of a pool game that is played in number order: a bar marks the lowest ball.
class RotationBallStrip : public PoolBallStrip {
public:
    /// Null until the strip has been put on the stage. It keeps the width of the first picture as first shown.
    std::shared_ptr<Sprite> target_spr;

protected:
    RotationBallStrip(int ballCount, int gameType, FirstLayout firstLayout)
        : PoolBallStrip(ballCount, gameType, 0, firstLayout) {}

private:
    void OnBuilt() override;
    void ShowStatus() override;
    void MarkTarget(const Bitmap& picture);
};

class Draw9BallStats : public RotationBallStrip {
public:
    Draw9BallStats() : RotationBallStrip(9, 1, {.shownScale = 0.36, .rebuiltScale = 0.36}) {}
};

class Draw6BallStats : public RotationBallStrip {
public:
    Draw6BallStats() : RotationBallStrip(6, 2, {.shownScale = 0.36}) {}
};

class Draw15BallStats : public RotationBallStrip {
public:
    Draw15BallStats() : RotationBallStrip(15, 3, {.shownScale = 0.33}) {}
};

} // namespace brisq
