#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace brisq {

/// Calls back between frames, every so many milliseconds of game time, until it is stopped or destroyed.
class Timer {
public:
    Timer(double intervalMs, std::function<void()> onTick);
    ~Timer();

    void Start();
    void Stop();
    bool Running() const;
};

/// Milliseconds since 1 January 1970.
int64_t EpochMilliseconds();

} // namespace brisq
