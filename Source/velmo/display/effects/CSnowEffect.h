#pragma once

#include "velmo/display/effects/CSnowEffectParticle.h"

#include <vector>

namespace brisq {

/// Snow from a fixed pool of flakes, falling from the top edge down to `height` in a wind that changes now and then.
class CSnowEffect : public Sprite {
public:
    explicit CSnowEffect(int maxSnow, int height = 100);

    /// Starts a free flake, if there is one.
    void CreateSnowParticle(double startX, double startY);
    void Process();

private:
    std::vector<std::shared_ptr<CSnowEffectParticle>> snow;
    int m_height;
    double m_wind = 0;
};

} // namespace brisq
