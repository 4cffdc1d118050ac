#pragma once

#include "platform/Geometry.h"
#include "velmo/physics/BallState.h"

#include <initializer_list>
#include <optional>

namespace brisq {

class Console;

namespace test {

class Client;

/// A shot as a player means it.
struct Shot {
    CVector target; ///< The point of the table that the cue ball is sent towards.
    int power = 30;
    CVector tip = {}; ///< Right and top, in radii; at most 0.59 from the centre.
};

/// Plays at the client's table through the pointer alone, in the way of the current control type. The steps throw
/// when the table does not respond.
class Player {
public:
    explicit Player(Client& client) : m_client(client) {}

    static Console& Table();
    static CVector BallAt(int slot);
    /// Where the cue ball must be sent for a ball to leave towards a point.
    static CVector ContactPoint(int slot, const CVector& towards);
    /// A shot that, played without error, pots a ball that is on and nothing else.
    static std::optional<Shot> FindPot();

    struct Placed {
        int slot;
        CVector position;
    };
    /// Moves these balls, on this client only, and clears the table of the other reds.
    void Arrange(std::initializer_list<Placed> balls);

    /// Strike, then WaitForRest.
    void Play(const Shot& shot);
    /// Returns with the balls on the move.
    void Strike(const Shot& shot);
    /// Returns once the strike is sent, before the server has answered.
    void Deliver(const Shot& shot);
    /// Until the shot has been judged.
    void WaitForRest();

    // The steps of a shot.
    /// Takes up the cue and points it. The shot is not set.
    void Aim(const CVector& target);
    /// Aims and clicks again, in the advance type.
    void SetShot(const CVector& target);
    void SetPowerOnBar(int power);
    /// Where the close-up, or the mobile type's disc, has this point of the ball.
    static Point TipPoint(const CVector& tip);
    /// Carries the cue ball in hand to a point of the table, and lets go.
    void PlaceCueBall(const CVector& position);

private:
    /// How many radians clockwise the cue must still turn.
    static double TurnTo(const CVector& target);
    void AimWithMouse(const CVector& target);
    void AimWithFinger(const CVector& target);
    void PullAndRelease(int power);

    Client& m_client;
    Point m_pointer; ///< Where AimWithMouse left it.
};

} // namespace test
} // namespace brisq
