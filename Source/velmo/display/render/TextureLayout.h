#pragma once

#include "platform/Geometry.h"

/// Where things lie in the render engine's one texture. Text objects have a cell for each of their slots at scale 1,
/// and room for a screenful of them at the scale of a 3840 x 2160 window.
namespace brisq::TextureLayout {

constexpr int WIDTH = 4096, HEIGHT = 3072;

constexpr Rect ATLAS{0, 0, 2048, 2048};
constexpr Rect PROFILES{0, 2048, 2048, 1024};
constexpr Rect TEXT{2048, 0, 2048, 2048};
constexpr Rect GLYPHS{2048, 2048, 2048, 1024};

} // namespace brisq::TextureLayout
