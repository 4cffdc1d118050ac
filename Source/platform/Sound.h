#pragma once

#include <string_view>

namespace brisq::Sound {

/// Plays a packaged sound once, over whatever else is playing. Without a device it is silent.
void Play(std::string_view path, double volume = 1, double startMs = 0);

} // namespace brisq::Sound
