#pragma once

#include <string_view>

/// The shaders of the tile batch that the bench's floor draws too.
namespace brisq::backend {

// `tint` must be declared before `uv`: the fast path of Mesa 22's software driver takes the first input for the colour.
/// Takes the vertices in window pixels, with the top left at 0, 0.
inline constexpr std::string_view TILE_VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 source;
layout(location = 2) in vec4 color;
uniform vec2 windowSize;
out vec4 tint;
out vec2 uv;
void main() {
    uv = source;
    tint = color;
    gl_Position = vec4((position / windowSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

/// The picture, tinted.
inline constexpr std::string_view TILE_TEXTURED_SHADER = R"(
in vec4 tint;
in vec2 uv;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * tint; })";

} // namespace brisq::backend
