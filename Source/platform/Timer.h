#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brisq {

/// Calls back between frames, every so many milliseconds of game time, until it is stopped or destroyed.
class Timer {
public:
    Timer(double intervalMs, std::function<void()> onTick);
    ~Timer();

    void Start();
    void Stop();
    bool Running() const;

    /// Moves every running timer on. The application calls it once a frame.
    static void AdvanceAll(double milliseconds);

private:
    struct State;
    static std::vector<std::weak_ptr<State>>& All();

    std::shared_ptr<State> m_state;
};

/// Milliseconds since 1 January 1970: the system's clock, unless PinEpochMilliseconds has pinned it.
int64_t EpochMilliseconds();
/// From here on EpochMilliseconds starts at `start` and moves only with the game time of Timer::AdvanceAll, so that
/// what shows the time of day shows the same in every run; no value gives it the system's clock again.
void PinEpochMilliseconds(std::optional<int64_t> start);

} // namespace brisq
