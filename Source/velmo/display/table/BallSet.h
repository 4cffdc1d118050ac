#pragma once

#include "velmo/physics/Simulation.h"

#include <optional>

/// What the table screen does with all its balls at once.
namespace brisq {

class Console;

/// One physics sub-step, with its sounds (and playRateSFX) and m_dominoHit1st. Returns false once nothing moves.
bool StepBalls(Console& console);

/// Lays out a frame and sets ball_count. For an unknown game type it changes nothing and returns false.
/// The rules' new frame then starts on physics::FirstBallOn(gameType).
bool RackBalls(Console& console, int gameType, int startIndex);

/// A copy of the balls' states, e.g. for physics::Predict(GetPosition(console), cuedSlot, direction).
physics::Position GetPosition(const Console& console);

/// Initialises every ball from `position`.
void SetPosition(Console& console, const physics::Position& position);

} // namespace brisq
