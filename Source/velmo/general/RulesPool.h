#pragma once

#include <memory>

/// The pool games' side of their status strips and dialogs. This client plays only snooker, so nothing here judges
/// a shot and no table creates one of these.
namespace brisq {

class Draw8BallStats;
class RotationBallStrip;

class Rules8Ball {
public:
    int m_P1Spots = -1; ///< 1 when player 1 plays the spots, 0 for the stripes, -1 while the table is open.
    std::shared_ptr<Draw8BallStats> strip; ///< May be null.

    /// After a position has been put back.
    void RestoreStatesOld() const;
};

/// The games that are played in number order.
class RulesRotation {
public:
    std::shared_ptr<RotationBallStrip> strip; ///< May be null.

    /// After a position has been put back.
    void RestoreStatesOld() const;
};

using Rules6Ball = RulesRotation;
using Rules15Ball = RulesRotation;

class Rules9Ball : public RulesRotation {
public:
    enum class Shot { BREAK_OFF, PUSH, ORDINARY };

    /// Asks the player who is to play next whether to push out after the break, or to hand the table back after
    /// the opponent's push.
    static void SimEnd(Shot shot);
};

} // namespace brisq
