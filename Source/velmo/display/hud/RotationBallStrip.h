#pragma once

#include "velmo/display/hud/PoolBallStrip.h"

namespace brisq {

/// The strip of a pool game that is played in number order: a bar marks the lowest ball.
class RotationBallStrip : public PoolBallStrip {
public:
    std::shared_ptr<Sprite> target_spr; ///< Null until the strip has been put on the stage.

protected:
    RotationBallStrip(int ballCount, int gameType) : PoolBallStrip(ballCount, gameType, 0) {}

private:
    void OnBuilt() override;
    void ShowStatus() override;
    void MarkTarget(const Bitmap& picture);
};

class Draw9BallStats : public RotationBallStrip {
public:
    Draw9BallStats() : RotationBallStrip(9, 1) {}
};

class Draw6BallStats : public RotationBallStrip {
public:
    Draw6BallStats() : RotationBallStrip(6, 2) {}
};

class Draw15BallStats : public RotationBallStrip {
public:
    Draw15BallStats() : RotationBallStrip(15, 3) {}
};

} // namespace brisq
