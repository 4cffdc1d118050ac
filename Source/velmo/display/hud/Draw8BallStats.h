#pragma once

#include "velmo/display/hud/PoolBallStrip.h"

namespace brisq {

/// The 8-ball strip. Once the groups are decided it dims that of the player who is not on turn.
class Draw8BallStats : public PoolBallStrip {
public:
    Draw8BallStats() : PoolBallStrip(15, 0, 1, {.shownScale = 0.33, .spacedByScaleX = true}) {}

    int m_P1Spots = -1; ///< Kept equal to Rules8Ball::m_P1Spots by those rules.

private:
    bool Textured() const override;
    void ShowStatus() override;
};

} // namespace brisq
