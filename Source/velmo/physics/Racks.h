#pragma once

#include "velmo/physics/BallState.h"

#include <optional>

/// The layouts that a frame starts from. Every client racks for itself, from two numbers that the server hands out:
/// the game type and the start index into a fixed table of jitter values.
namespace brisq::physics {

/// A hair more than BALL_RADIUS, so that the balls of a pack do not quite touch.
constexpr double RACK_RADIUS = 27.1500625;
constexpr CVector RACK_APEX = {942, CENTRE_Y};

enum GameType {
    GAME_15_REDS,
    GAME_10_REDS,
    GAME_6_REDS,
    GAME_COLOURS,
    GAME_RESPOT_BLACK,
    GAME_SINGLE_RED,
    GAME_RED_BLACK_I,
    GAME_RED_BLACK_II,
    GAME_RED_BLACK_III,
    GAME_SCATTERED_I,
    GAME_SCATTERED_II,
    GAME_LINE_UP,
    GAME_GROUPS,
    GAME_CUSHIONS,
    GAME_CHALLENGE_TOUGH_TABLE,
    GAME_CHALLENGE_SPIRAL,
    GAME_CHALLENGE_T_DRILL,
    GAME_CHALLENGE_SPLIT_SIX_REDS,
    GAME_TYPE_COUNT,
};

/// Nothing for an unknown game type. Any start index is safe.
std::optional<Position> RackUp(int gameType, int startIndex);

/// The ball that is on when a frame of this game type starts.
int FirstBallOn(int gameType);

// No game type leads to these two.
Position RackUpSnookerTutorial(int startIndex);
/// Every slot in one row, with its number as its colour.
Position RackUpTestBalls();

} // namespace brisq::physics
