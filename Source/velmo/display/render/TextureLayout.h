#pragma once

#include "platform/Geometry.h"

/// Where things lie in the render engine's one texture.
namespace brisq::TextureLayout {

constexpr int WIDTH = 4096, HEIGHT = 3072;

constexpr Rect ATLAS{0, 0, 2048, 2048};
constexpr Rect PROFILES{0, 2048, 2048, 1024};
constexpr Rect TEXT{2048, 0, 2048, 2048};
constexpr Rect GLYPHS{2048, 2048, 2048, 1024};

} // namespace brisq::TextureLayout
