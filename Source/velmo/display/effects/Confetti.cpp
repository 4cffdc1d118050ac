#include "velmo/display/effects/Confetti.h"

#include "velmo/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisq {

namespace {

constexpr const char* CONFETTI_NAMES[] = {"confetti_a.png", "confetti_b.png", "confetti_c.png"};
constexpr double SPAWN_RATE_DECAY = 0.05;
constexpr int SPAWN_TRIES = 4;
constexpr int BEAMS = 16;
constexpr double MARGIN = 50; // How far outside the dialog a particle may fly.

} // namespace

Confetti::Confetti(int dialogWidth, int dialogHeight, double startX, double startY, int type, double spawnRate,
                   double spawnRateMin)
    : dialogWidth(dialogWidth), dialogHeight(dialogHeight), m_start{startX, startY}, type(type), spawnRate(spawnRate),
      spawnRateMin(spawnRateMin), spawnOnce(type == LIGHT_BEAMS) {}

void Confetti::Process() {
    if (spawnRate > spawnRateMin)
        spawnRate -= SPAWN_RATE_DECAY;
    if (type == FOUNTAIN || type == CHEST_FOUNTAIN)
        ProcessFountain();
    else if (type == LIGHT_BEAMS)
        ProcessLightBeam();
}

void Confetti::ProcessFountain() {
    for (int i = 0; i < SPAWN_TRIES; ++i) {
        if (Random() >= spawnRate)
            continue;
        const Particle::Motion motion{.pos = m_start,
                                      .vel = {(Random() - 0.5) * 7, -4 - 8 * Random()},
                                      .gravity = {0, 0.15},
                                      .friction = {0.999, 0.999},
                                      .rot = 360 * Random(),
                                      .rotv = 10 * (Random() - 0.5)};
        const ColorTransform tint{0.5 + 0.5 * Random(), 0.7 + 0.3 * Random(), 0.7 + 0.3 * Random()};
        Spawn(CONFETTI_NAMES[ToInt(Random() * std::size(CONFETTI_NAMES))], motion, tint, true);
    }
    MoveParticles();
}

void Confetti::ProcessLightBeam() {
    if (std::exchange(spawnOnce, false)) {
        for (int i = 0; i < BEAMS; ++i) {
            const double degrees = 360.0 * i / BEAMS, angle = degrees * std::numbers::pi / 180;
            const Particle::Motion motion{.pos = m_start,
                                          .vel = {10 * std::cos(angle), 10 * std::sin(angle)},
                                          .friction = {0.1, 0.1},
                                          .rot = degrees};
            if (Particle* beam = Spawn("lightbeam.png", motion, {1, 1, i % 2 ? 1 : 0.8, 0.7}, false))
                beam->SetScale(2);
        }
    }
    MoveParticles();
    for (const auto& beam : particles)
        beam->Fade(spawnRate);
}

Particle* Confetti::Spawn(const std::string& image, const Particle::Motion& motion, const ColorTransform& tint,
                          bool centreX) {
    if (const auto unused = std::ranges::find_if(particles, &Particle::Empty); unused != particles.end()) {
        (*unused)->Respawn(image, motion, tint);
        return unused->get();
    }
    if (particles.size() == MAX_PARTICLES)
        return nullptr;
    return particles.emplace_back(Add<Particle>(image, motion, tint, centreX, true)).get();
}

void Confetti::MoveParticles() {
    for (const auto& particle : particles) {
        particle->Process();
        if (particle->OutOfBounds(-MARGIN, -MARGIN, dialogWidth + MARGIN, dialogHeight + MARGIN))
            particle->Clear();
    }
}

void Confetti::Destroy() {
    particles.clear();
    RemoveChildren();
    spawnRate = 0;
    spawnOnce = false;
}

int Confetti::ActiveParticles() const {
    return int(particles.size()) - int(std::ranges::count_if(particles, &Particle::Empty));
}

} // namespace brisq
