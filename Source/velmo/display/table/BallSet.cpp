#include "velmo/display/table/BallSet.h"

#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/physics/Racks.h"

#include <algorithm>

namespace brisq {

namespace {

/// Contacts softer than this, as of balls that lean on each other, make no sound.
constexpr double AUDIBLE_SPEED = 0.02;
/// The speed from which a sound is as loud as it gets.
constexpr double LOUD_SPEED = 5;

double Loudness(double speed) {
    return std::min(speed * speed / (LOUD_SPEED * LOUD_SPEED), 1.0);
}

void PlaySounds(Console& console, const physics::StepResult& step) {
    if (step.ballImpact > AUDIBLE_SPEED)
        console.PlaySFX_Ball2Ball(std::min(step.ballImpact / LOUD_SPEED + 0.3, 1.0));
    if (step.cushionImpact > AUDIBLE_SPEED)
        Console::PlaySFX_CueStrike(Loudness(step.cushionImpact) * 0.5);
    if (step.pocketImpact > 0)
        Console::PlaySFX_Ball2Pocket(Loudness(step.pocketImpact) * 0.35);
}

size_t SlotCount(const Console& console) {
    return std::min<size_t>(console.balls.size(), physics::MAX_BALLS);
}

} // namespace

bool StepBalls(Console& console) {
    std::array<physics::BallState*, physics::MAX_BALLS> states{};
    const size_t count = SlotCount(console);
    for (size_t slot = 0; slot < count; ++slot) {
        Ball& ball = *console.balls[slot];
        states[slot] = &ball;
        ball.bForceDraw = ball.bForceDraw || !ball.Motionless();
    }

    const physics::StepResult step = physics::SubStep(std::span(states).first(count));
    if (console.m_dominoHit1st == physics::NO_BALL)
        console.m_dominoHit1st = step.firstHit;
    PlaySounds(console, step);
    return step.moved;
}

bool RackBalls(Console& console, int gameType, int startIndex) {
    const auto rack = physics::RackUp(gameType, startIndex);
    if (!rack)
        return false;
    SetPosition(console, *rack);
    console.ball_count = static_cast<int>(SlotCount(console));
    return true;
}

physics::Position GetPosition(const Console& console) {
    physics::Position position;
    for (size_t slot = 0; slot < SlotCount(console); ++slot)
        position[slot] = *console.balls[slot];
    return position;
}

void SetPosition(Console& console, const physics::Position& position) {
    for (size_t slot = 0; slot < SlotCount(console); ++slot)
        console.balls[slot]->Init(position[slot]);
}

} // namespace brisq
