#pragma once

#include "platform/DisplayObject.h"
#include "platform/backend/DrawList.h"
#include "platform/backend/TextureCache.h"

namespace brisq::backend {

/// Walks the display list and appends what shows of it to a draw list.
class Composer {
public:
    /// `pixelScale` is window pixels to a stage pixel.
    Composer(DrawList& list, TextureCache& textures, double pixelScale);

    void Add(const DisplayObject& root);
    /// Fills a rectangle of the stage with a texture.
    void AddTexture(const gl::Texture& texture, const Rect& stageRect);

private:
    /// What an object inherits.
    struct Context {
        Matrix matrix;
        double alpha = 1;
        PixelRect clip;
        DrawList::Effect effect;
    };

    /// A texture whose pixels lie one to one on the window's.
    struct Raster {
        GLuint texture = 0;
        PixelRect area;
    };

    struct RasterRequest {
        const void* source;
        TextureCache::Use use;
        uint64_t stamp;
        Rect bounds;
        int margin; ///< Pixels.
    };

    void AddObject(const DisplayObject& object, const Context& parent);
    void ApplyMask(const DisplayObject& object, Context& context);
    void AddGlow(const DisplayObject& object, const GlowFilter& glow, TextureCache::Use use, Context context,
                 Point shift);
    void AddArtwork(const Artwork& artwork, const Context& context);
    void AddPicture(const BitmapData& picture, bool smoothing, const Context& context);
    void AddTiles(const TileBatch& tiles, const Context& context);

    template <class Paint>
    std::optional<Raster> Rasterise(const RasterRequest& request, const Matrix& matrix, Paint paint);
    void AddRaster(const std::optional<Raster>& raster, const Context& context);
    void Use(GLuint texture, DrawList::Filter filter, const Context& context);
    /// Maps the unit square through `shape`; `source` is in texture coordinates.
    void AddQuad(const Matrix& shape, const Rect& source, uint32_t color);

    DrawList& m_list;
    TextureCache& m_textures;
    Context m_root;
    /// A stage drawn larger than its own pixels has every picture smoothed, whatever the picture asks for.
    bool m_smoothPictures;
};

} // namespace brisq::backend
