#pragma once

#include "velmo/display/effects/Particle.h"

#include <vector>

namespace brisq {

/// The celebration of an opened chest: a fountain of confetti, or one burst of light beams.
class Confetti : public Sprite {
public:
    enum Type { FOUNTAIN = 0, LIGHT_BEAMS = 1, CHEST_FOUNTAIN = 2 };
    static constexpr size_t MAX_PARTICLES = 64;

    /// `spawnRate` falls every frame down to `spawnRateMin`. It is the fountain's chance to spawn, and the beams'
    /// alpha.
    Confetti(int dialogWidth, int dialogHeight, double startX, double startY, int type, double spawnRate,
             double spawnRateMin);

    void Process();
    void Destroy();
    int ActiveParticles() const;

private:
    void ProcessFountain();
    void ProcessLightBeam();
    /// Null when the pool is full.
    Particle* Spawn(const std::string& image, const Particle::Motion& motion, const ColorTransform& tint, bool centreX);
    void MoveParticles();

    int dialogWidth, dialogHeight;
    Point m_start;
    int type;
    double spawnRate, spawnRateMin;
    bool spawnOnce;
    std::vector<std::shared_ptr<Particle>> particles;
};

} // namespace brisq
