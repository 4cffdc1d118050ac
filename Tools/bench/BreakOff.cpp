#include "bench/Allocations.h"
#include "velmo/physics/Racks.h"
#include "velmo/physics/Simulation.h"

#include <benchmark/benchmark.h>

namespace brisq::physics {

namespace {

/// All 22 balls, from a strike of 3 m/s into the side of the pack until the last has stopped. The counters give the
/// sub-steps that the shot takes and the allocations that they make, which must be none.
void BreakOff(benchmark::State& state) {
    constexpr double SPEED = 3000.0 / SUB_STEPS_PER_SECOND;
    constexpr size_t THIRD_ROW_RED = 4;
    const Position rack = *RackUp(GAME_15_REDS, 0);
    const Strike strike = {.from = rack.front().m_P,
                           .aim = rack[THIRD_ROW_RED].m_P - CVector(0, BALL_RADIUS / 2),
                           .power = (SPEED - CUE_POWER_PERCENTAGE_SHIFT) * 16000 / CUE_POWER_MAX};
    long allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Position position = rack;
        const long before = bench::Allocations();
        if (PlayShot(position, strike) != RED)
            state.SkipWithError("The cue ball missed the pack");
        allocations += bench::Allocations() - before;
        benchmark::DoNotOptimize(position);
    }
    if (allocations != 0)
        state.SkipWithError("A sub-step allocated memory");

    Position position = rack;
    ApplyStrike(position.front(), strike);
    int subSteps = 0;
    while (SubStep(position).moved)
        ++subSteps;
    state.counters["subSteps"] = subSteps;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BreakOff)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace brisq::physics
