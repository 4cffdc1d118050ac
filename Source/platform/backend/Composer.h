#pragma once

#include "platform/DisplayObject.h"
#include "platform/backend/DrawList.h"
#include "platform/backend/TextureCache.h"

namespace brisq::backend {

/// Walks the display list and appends what shows of it to a draw list.
class Composer {
public:
    /// `pixelScale` is window pixels to a stage pixel; the stage is drawn in the list's stage area.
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
        bool opaque = false;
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
    /// Sets what the next quads are drawn with.
    void Use(GLuint texture, DrawList::Filter filter, const Context& context);
    /// Maps the unit square, or the band of it from `from` to `to` down, through `shape`; `source` is in texture
    /// coordinates, and `opaqueSource` says whether every texel that the band samples is opaque.
    void AddQuad(const Matrix& shape, const Rect& source, uint32_t color, bool opaqueSource, double from = 0,
                 double to = 1);

    DrawList& m_list;
    TextureCache& m_textures;
    Context m_root;
    DrawList::State m_state;
    /// A stage drawn larger than its own pixels has every picture smoothed, whatever the picture asks for.
    bool m_smoothPictures;
    /// Whether opaque quads are drawn without blending. A stage drawn at its own pixels blends them all, and so keeps
    /// the very pixels it has always had: the driver blends in two ways that round a step or two apart, and which of
    /// them draws a part of the window depends on all that is drawn there.
    bool m_skipBlending;
};

} // namespace brisq::backend
