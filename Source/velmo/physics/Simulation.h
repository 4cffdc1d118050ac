#pragma once

#include "velmo/physics/BallState.h"

#include <optional>
#include <span>

/// The motion of the balls; see docs/physics.md. The same arguments give the same bits on every machine.
namespace brisq::physics {

constexpr int SUB_STEPS_PER_FRAME = 9, SUB_STEPS_PER_SECOND = 540;

constexpr double CUE_POWER_MAX = 1600, CUE_POWER_PERCENTAGE_SHIFT = 0.08;
constexpr double MAX_STRIKE_SPEED = 10;
constexpr CVector MAX_TIP = {0.6125, 0.5962, 0.8};

/// One blow of the cue, as the server echoes it.
struct Strike {
    CVector from;        ///< Where the ball starts.
    CVector aim;         ///< Any point that it is sent towards.
    double power = 0;    ///< 0 to 100.
    CVector tip;         ///< Right and top in radii, and the raise in hundreds of degrees; clamped to MAX_TIP.
    double aimError = 0; ///< Degrees to the striker's left.
};

/// Starts a shot. A strike without a direction, or with a value that is not finite, moves nothing.
void ApplyStrike(BallState& ball, const Strike& strike);

/// What happened in one sub-step.
struct StepResult {
    bool moved = false;     ///< False once the shot is over.
    int firstHit = NO_BALL; ///< The colour of the first ball that the cue ball touched in this sub-step.
    /// The speeds of the hardest contacts, for the sounds; 0 for none.
    double ballImpact = 0, cushionImpact = 0, pocketImpact = 0;
};

/// Advances at most MAX_BALLS balls by 1/540 s: cloth, then every contact in the order of time, then pockets.
/// It keeps no state of its own and allocates nothing.
StepResult SubStep(std::span<BallState* const> balls);
StepResult SubStep(Position& position);

/// Strikes the cue ball and runs the shot to its end. Returns the colour that it hit first, or NO_BALL.
int PlayShot(Position& position, const Strike& strike);

/// Where a ball that is sent straight ahead first meets another.
struct Prediction {
    int ballIdx = 0;   ///< The slot of the ball that is struck.
    CVector contact;   ///< The centre of the cued ball as they touch.
    CVector objectPos; ///< The centre of the struck ball.
    CVector departure; ///< Unit vector along which the struck ball leaves.
};

/// The aim prediction: no cloth, cushions or pockets, and no ball is changed. `direction` may have any length.
/// Of two balls that are met at once the lower slot counts.
std::optional<Prediction> Predict(const Position& position, size_t cuedSlot, const CVector& direction);

} // namespace brisq::physics
