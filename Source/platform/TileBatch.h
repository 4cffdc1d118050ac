#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

#include <vector>

namespace brisq {

/// Quads cut from one texture of its own, smoothed and drawn in order: in one draw call, or, on a stage drawn larger
/// than its own pixels, in one for each run of quads that are wholly opaque or not. Never a pointer target.
class TileBatch : public DisplayObject {
public:
    struct Quad {
        float sourceX, sourceY, sourceWidth, sourceHeight; ///< Texture pixels.
        float x, y, width, height;
        float angle = 0; ///< Radians, clockwise, about (x, y).
        float alpha = 1;

        bool operator==(const Quad&) const = default;
    };

    /// What the texture holds is undefined until it is uploaded.
    TileBatch(int textureWidth, int textureHeight);
    ~TileBatch() override;

    std::vector<Quad> quads;

    /// Copies part of a picture to (x, y) of the texture.
    void Upload(const BitmapData& source, const Rect& sourceRect, int x, int y);

    Rect LocalBounds() const override { return {}; }
    Appearance GetAppearance() const override { return {.tiles = this}; }
    int TextureWidth() const { return m_textureWidth; }
    int TextureHeight() const { return m_textureHeight; }

private:
    int m_textureWidth, m_textureHeight;
};

} // namespace brisq
