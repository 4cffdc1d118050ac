#pragma once

#include "platform/Color.h"
#include "platform/backend/Pixels.h"

#include <vector>

namespace brisq::backend {

/// One picture as triangles in window pixels. Equal lists over unchanged textures make equal pictures.
struct DrawList {
    struct Vertex {
        float x, y, u, v;
        uint32_t color; ///< Premultiplied 0xAARRGGBB.

        bool operator==(const Vertex&) const = default;
    };

    enum Filter { NEAREST, LINEAR, MIPMAP };

    /// What few objects need, and a slower shader provides.
    struct Effect {
        ColorTransform color;
        unsigned mask = 0; ///< A texture, or 0.
        PixelRect maskArea;

        bool operator==(const Effect&) const = default;
    };

    struct State {
        unsigned texture = 0; ///< 0 for plain colour.
        Filter filter = NEAREST;
        PixelRect clip;
        Effect effect;
        /// Drawn without blending: every pixel it draws is wholly opaque.
        bool opaque = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        int vertexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    int width = 0, height = 0;
    /// Where the stage lies; beyond it the picture is the backdrop.
    PixelRect stageArea;
    uint32_t background = 0, backdrop = 0;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;

    bool operator==(const DrawList&) const = default;
};

} // namespace brisq::backend
