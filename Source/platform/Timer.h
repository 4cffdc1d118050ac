#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

/// Milliseconds since 1 January 1970.
int64_t EpochMilliseconds();

} // namespace brisq
