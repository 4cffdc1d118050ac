#include "velmo/physics/Racks.h"
#include "velmo/physics/Simulation.h"

#include <benchmark/benchmark.h>

namespace brisq::physics {

namespace {

/// All 22 balls, from a strike of 3 m/s into the side of the pack until the last has stopped.
void BreakOff(benchmark::State& state) {
    constexpr double SPEED = 3000.0 / SUB_STEPS_PER_SECOND;
    constexpr size_t THIRD_ROW_RED = 4;
    const Position rack = *RackUp(GAME_15_REDS, 0);
    const Strike strike = {.from = rack.front().m_P,
                           .aim = rack[THIRD_ROW_RED].m_P - CVector(0, BALL_RADIUS / 2),
                           .power = (SPEED - CUE_POWER_PERCENTAGE_SHIFT) * 16000 / CUE_POWER_MAX};
    for ([[maybe_unused]] auto iteration : state) {
        Position position = rack;
        if (PlayShot(position, strike) != RED)
            state.SkipWithError("The cue ball missed the pack");
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BreakOff)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace brisq::physics
