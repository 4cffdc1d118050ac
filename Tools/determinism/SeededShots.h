#pragma once

#include "velmo/physics/Racks.h"
#include "velmo/physics/Simulation.h"
#include "velmo/rules/Referee.h"
#include "velmo/util/CRandom.h"

namespace brisq {

/// A repeatable run of wild shots: a few on each rack in turn, most of them at a ball and many with all the spin,
/// raise or power there is.
class SeededShots {
public:
    explicit SeededShots(int seed) : m_random(seed) {}

    /// The caller plays each strike on this.
    physics::Position position;

    physics::Strike Next() {
        if (m_count % SHOTS_PER_RACK == 0)
            position = *physics::RackUp(m_count / SHOTS_PER_RACK % physics::GAME_TYPE_COUNT, m_random.nextInt() % 42);
        ++m_count;
        position = rules::Restore(position, physics::RED, false);

        // The clauses of a braced list are evaluated in order.
        const physics::BallState& target = position[1 + m_random.nextInt() % (physics::MAX_BALLS - 1)];
        const CVector scatter = {Between(-1, 1), Between(-1, 1)};
        const CVector from = position.front().m_P;
        return {.from = from,
                .aim = (target.OnTable() ? target.m_P : from) + scatter * physics::BALL_DIAMETER,
                .power = Between(1, 130),
                .tip = {Between(-0.9, 0.9), Between(-0.9, 0.9), Between(-2, 1.2)},
                .aimError = Between(-0.2, 0.2)};
    }

private:
    static constexpr int SHOTS_PER_RACK = 4;

    double Between(double low, double high) { return low + (high - low) * (m_random.nextInt() / 2147483648.0); }

    CRandom m_random;
    int m_count = 0;
};

} // namespace brisq
