#pragma once

#include "platform/Geometry.h"

/// Where things lie in the render engine's one texture. The glyphs' picture is 596 rows high; text objects take only
/// the room they are painted in, so their part holds a screenful of them at the scale of a 3840 x 2160 window.
namespace brisq::TextureLayout {

constexpr int WIDTH = 4096, HEIGHT = 2688;

constexpr Rect ATLAS{0, 0, 2048, 2048};
constexpr Rect GLYPHS{0, 2048, 2048, 640};
constexpr Rect PROFILES{2048, 0, 2048, 1024};
constexpr Rect TEXT{2048, 1024, 2048, 1664};

} // namespace brisq::TextureLayout
