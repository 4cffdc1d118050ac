#pragma once

#include "platform/Sprite.h"

namespace brisq {

/// One snowflake: a white disc. The larger it is, the faster it falls and the less it drifts.
class CSnowEffectParticle : public Sprite {
public:
    explicit CSnowEffectParticle(double radius) : weight(0.3 * radius) {
        graphics.BeginFill(0xFFFFFF);
        graphics.DrawCircle(0, 0, radius);
        graphics.EndFill();
    }

    const double weight;
    double vx = 0, vy = 0;

    bool Falling() const { return Parent() != nullptr; }
};

} // namespace brisq
