#pragma once

#include "velmo/physics/BallState.h"

/// Putting balls back on the table.
namespace brisq::rules {

/// Brings back those of the colours from `lowest` to the black that are off the table. Each takes its own spot if
/// that is free; the rest, highest first, take the highest free spot, or else lie as near their own as they can.
void SpotColours(physics::Position& balls, int lowest);

/// Puts the cue ball on a free point of the D.
void ReturnCueBall(physics::Position& balls);

} // namespace brisq::rules
