#pragma once

#include "velmo/physics/BallState.h"

#include <array>
#include <optional>

/// The rules of snooker, as far as the messages allow: there is no free ball and no nomination. Every client judges
/// each stroke for itself, so a verdict depends on nothing but the arguments, and no value in them is trusted.
namespace brisq::rules {

/// The ball on after a red.
constexpr int ANY_COLOUR = 99;
/// A player who runs out of time this often in a row loses the frame.
constexpr int MAX_TIME_FOULS = 3;

struct Player {
    int score = 0, currentBreak = 0, highBreak = 0;
    int timeFouls = 0; ///< Since the player's last stroke.
};

struct Frame {
    physics::Position balls;
    int ballOn = physics::RED; ///< A colour code, or ANY_COLOUR.
    std::array<Player, 2> players{};
    size_t striker = 0;    ///< The seat on turn.
    bool practice = false; ///< The turn never passes, and nobody receives penalties.
};

enum class Foul { NONE, NO_BALL_HIT, WRONG_BALL_FIRST, WRONG_BALL_POTTED, CUE_BALL_POTTED, OFF_THE_TABLE, TIME_UP };

struct Verdict {
    Frame next;                      ///< Ready for the next stroke: colours spotted, cue ball back, potted flags clear.
    Foul foul = Foul::NONE;          ///< Of several, the one that costs most.
    int foulBall = physics::NO_BALL; ///< The colour of the ball hit or potted wrongly, or sent off the table.
    int points = 0;                  ///< Scored by the striker; after a foul, the penalty.
    bool ballInHand = false;
    bool blackRespotted = false; ///< The scores were level after the last black.
    bool frameOver = false;      ///< In practice: the table is cleared.
    std::optional<size_t> winner;

    bool BreakGoesOn() const { return foul == Foul::NONE && points > 0; }
};

/// `played` has the balls as the stroke left them, with their potted flags, and all else from before it.
/// `firstHit` is the colour that the cue ball touched first, or NO_BALL.
Verdict Judge(const Frame& played, int firstHit);

/// The striker's time has run out.
Verdict JudgeTimeUp(const Frame& frame);

/// Makes the unjudged position after an earlier stroke playable again, as its verdict once did.
physics::Position Restore(physics::Position balls, int ballOn, bool ballInHand);

bool IsOn(int colour, int ballOn);
int CountReds(const physics::Position& balls);
int SnookersRequired(const Frame& frame, size_t seat);

} // namespace brisq::rules
