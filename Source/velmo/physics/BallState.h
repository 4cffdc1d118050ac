#pragma once

#include "velmo/physics/Table.h"

#include <array>
#include <cstddef>

namespace brisq::physics {

constexpr int MAX_BALLS = 22;

/// All that the simulation and the referee know of a ball. Speeds are in units a sub-step.
struct BallState {
    /// The bits of `m_flags`, which travel to the other clients. Motion depends on Flg_BALL_ACTIVE alone.
    static constexpr int Flg_BALL_ACTIVE = 1; ///< On the table.
    static constexpr int Flg_BALL_HITBALL = 2, Flg_BALL_HITCUSHION = 4, Flg_BALL_DOMINOHITLAST = 8;
    static constexpr int Flg_BALL_MOTIONLESS = 16, Flg_BALL_PUREROLL = 32;
    static constexpr int Flg_BALL_POTTED = 64; ///< Left the table in this shot.
    static constexpr int Flg_BALL_NOSTRIKE = 128;
    static constexpr int Flg_BALL_POTTED_FIRST = 256; ///< And was the first to.

    CVector m_P;                ///< The centre.
    CVector m_V;                ///< Velocity.
    CVector m_W;                ///< Spin, as the velocity at which it would roll the ball: m_V when rolling.
    double m_wSide = 0;         ///< Side spin, as the speed of the equator; positive for right-hand side.
    int m_colour = CUE_BALL;    ///< A Colour, or a pool ball's number. It can come from the server: any int.
    int m_flags = 0;            ///< Flg_BALL_ bits.
    int m_hitCushion = 0;       ///< Cushion contacts in this shot.
    int m_InsidePocketIdx = -1; ///< Where it dropped; -1 for a potted ball means that it flew off the table.

    bool OnTable() const { return (m_flags & Flg_BALL_ACTIVE) != 0; }
    bool Potted() const { return (m_flags & Flg_BALL_POTTED) != 0; }
    /// The simulation brings a ball to an exact stop, so there is no threshold.
    bool Motionless() const { return m_V.x == 0 && m_V.y == 0 && m_W.x == 0 && m_W.y == 0; }
    /// Both are on the table and less than a diameter apart.
    bool OverBall(const BallState& other) const {
        return OnTable() && other.OnTable() && (m_P - other.m_P).Magnitude2() < BALL_DIAMETER * BALL_DIAMETER;
    }

    void Stop() {
        m_V = m_W = {};
        m_wSide = 0;
    }
    void ClearPotted() { m_flags &= ~(Flg_BALL_POTTED | Flg_BALL_POTTED_FIRST); }
};

/// A whole ball set by slot: 0 the cue ball, 1 to 15 the reds, 16 to 21 yellow to black.
using Position = std::array<BallState, MAX_BALLS>;

constexpr size_t SlotOf(int colour) {
    return static_cast<size_t>(colour + MAX_BALLS - 1 - BLACK);
}

} // namespace brisq::physics
