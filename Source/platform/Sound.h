#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace brisq::Sound {

/// Plays a packaged sound once, over whatever else is playing. Without a device it is silent.
void Play(std::string_view path, double volume = 1, double startMs = 0);

/// Is told of every Play, with or without a device; null removes it.
void SetObserver(std::function<void(std::string_view path, double volume)> observer);

/// While it exists, sounds go to it in place of the speakers.
class Loopback {
public:
    static constexpr int SAMPLE_RATE = 44100;

    Loopback();
    Loopback(const Loopback&) = delete;
    ~Loopback();

    /// Mixes the next stretch of time: one channel, from -1 to 1.
    std::vector<float> Listen(int milliseconds);
};

} // namespace brisq::Sound
