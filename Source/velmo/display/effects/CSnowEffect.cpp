#include "velmo/display/effects/CSnowEffect.h"

#include "velmo/util/Numbers.h"

#include <algorithm>

namespace brisq {

namespace {

constexpr double GRAVITY = 0.1, DRAG = 0.92, MAX_WIND = 0.2;
constexpr double SPAWN_CHANCE = 0.3, GUST_CHANCE = 0.01; // Per frame.

} // namespace

CSnowEffect::CSnowEffect(int maxSnow, int height) : m_height(height) {
    for (int i = 0; i < maxSnow; ++i)
        snow.push_back(std::make_shared<CSnowEffectParticle>(1.5 + 2.5 * Random()));
}

void CSnowEffect::CreateSnowParticle(double startX, double startY) {
    const auto unused = std::ranges::find_if_not(snow, &CSnowEffectParticle::Falling);
    if (unused == snow.end())
        return;
    CSnowEffectParticle& flake = **unused;
    flake.MoveTo(startX, startY);
    flake.vx = 0;
    flake.vy = 1;
    AddChild(*unused);
}

void CSnowEffect::Process() {
    if (Random() < SPAWN_CHANCE)
        for (int i = 0; i < 2; ++i)
            CreateSnowParticle(Random() * 860 - 100, 0);
    if (Random() < GUST_CHANCE)
        m_wind = std::clamp(m_wind + Random() * 0.1 - 0.05, -MAX_WIND, MAX_WIND);

    for (const auto& flake : snow) {
        if (!flake->Falling())
            continue;
        flake->vy = (flake->vy + GRAVITY) * DRAG;
        flake->vx = (flake->vx + m_wind) * DRAG;
        flake->x += 0.3 / flake->weight * flake->vx;
        flake->y += flake->vy * flake->weight;
        if (flake->y >= m_height)
            RemoveChild(flake);
    }
}

} // namespace brisq
