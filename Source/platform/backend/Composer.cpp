#include "platform/backend/Composer.h"

#include "platform/TileBatch.h"
#include "platform/backend/Artwork.h"
#include "platform/backend/Canvas.h"
#include "platform/backend/Silhouette.h"

#include <numbers>

namespace brisq::backend {
namespace {

constexpr Rect WHOLE_TEXTURE{0, 0, 1, 1};
constexpr uint32_t WHITE = 0xFFFFFF;
/// Below this scale plain smoothing starts to skip pixels.
constexpr double MIPMAP_SCALE = 0.6;
/// Snapped and hairline strokes reach this many pixels beyond their bounds.
constexpr int ARTWORK_MARGIN = 2;

Matrix ShapeOf(const PixelRect& r) {
    return {double(r.Width()), 0, 0, double(r.Height()), double(r.left), double(r.top)};
}

/// On whole pixels, but a thin rectangle never vanishes.
PixelRect Crisp(const Rect& rect) {
    auto pixels = PixelRect::Nearest(rect);
    pixels.right += pixels.Width() == 0 && rect.width > 0;
    pixels.bottom += pixels.Height() == 0 && rect.height > 0;
    return pixels;
}

ColorTransform Combined(const ColorTransform& inner, const ColorTransform& outer) {
    return {inner.redMultiplier * outer.redMultiplier,
            inner.greenMultiplier * outer.greenMultiplier,
            inner.blueMultiplier * outer.blueMultiplier,
            inner.alphaMultiplier * outer.alphaMultiplier,
            inner.redOffset * outer.redMultiplier + outer.redOffset,
            inner.greenOffset * outer.greenMultiplier + outer.greenOffset,
            inner.blueOffset * outer.blueMultiplier + outer.blueOffset,
            inner.alphaOffset * outer.alphaMultiplier + outer.alphaOffset};
}

} // namespace

Composer::Composer(DrawList& list, TextureCache& textures, double pixelScale)
    : m_list(list),
      m_textures(textures), m_root{.matrix = Matrix::Scaling(pixelScale, pixelScale)
                                                 .Then(Matrix::Translation(list.stageArea.left, list.stageArea.top)),
                                   .clip = list.stageArea},
      m_smoothPictures(pixelScale != 1), m_skipBlending(pixelScale != 1) {}

void Composer::Add(const DisplayObject& root) {
    AddObject(root, m_root);
}

void Composer::AddTexture(const gl::Texture& texture, const Rect& stageRect) {
    Use(texture.Id(), DrawList::LINEAR, m_root);
    AddQuad(ShapeOf(PixelRect::Nearest(m_root.matrix.Apply(stageRect))), WHOLE_TEXTURE, Premultiplied(WHITE, 1),
            texture.Opaque());
}

void Composer::AddObject(const DisplayObject& object, const Context& parent) {
    if (!object.visible || object.IsMask() || object.Alpha() == 0)
        return;
    Context context{object.LocalMatrix().Then(parent.matrix), parent.alpha * object.Alpha(), parent.clip,
                    parent.effect};
    context.effect.color = Combined(object.colorTransform, parent.effect.color);
    if (object.Mask())
        ApplyMask(object, context);
    if (!IsDrawable(context.matrix) || context.clip.Empty())
        return;

    if (const auto& shadow = object.dropShadow) {
        const double radians = shadow->angle * std::numbers::pi / 180;
        AddGlow(object, shadow->glow, TextureCache::Use::SHADOW, context,
                {shadow->distance * std::cos(radians), shadow->distance * std::sin(radians)});
    }
    if (object.glow)
        AddGlow(object, *object.glow, TextureCache::Use::GLOW, context, {});

    const Appearance look = object.GetAppearance();
    if (look.artwork)
        AddArtwork(*look.artwork, context);
    if (look.picture)
        AddPicture(*look.picture, look.smoothing, context);
    if (look.tiles)
        AddTiles(*look.tiles, context);
    for (const auto& child : look.children)
        AddObject(*child, context);
}

// The origin is snapped to a whole pixel, so a raster stays sharp and valid while its object moves.
template <class Paint>
std::optional<Composer::Raster> Composer::Rasterise(const RasterRequest& request, const Matrix& matrix, Paint paint) {
    if (!(request.bounds.width > 0 || request.bounds.height > 0))
        return std::nullopt;
    const int originX = NearestPixel(matrix.tx), originY = NearestPixel(matrix.ty);
    Matrix toRaster{matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
    const PixelRect window = m_root.clip.Moved(-originX, -originY).Inflated(request.margin);
    PixelRect area = PixelRect::Around(toRaster.Apply(request.bounds)).Inflated(request.margin);
    if (area.Within(window).Empty())
        return std::nullopt;
    if (area.Width() > window.Width() || area.Height() > window.Height())
        area = area.Within(window);
    toRaster.tx = -area.left;
    toRaster.ty = -area.top;

    const uint64_t stamp =
        Mixed(request.stamp, matrix.a, matrix.b, matrix.c, matrix.d, area.left, area.top, area.right, area.bottom);
    const gl::Texture& texture = m_textures.Get(request.source, request.use, stamp, [&] {
        BitmapData picture(area.Width(), area.Height());
        paint(picture, toRaster);
        return picture;
    });
    return Raster{texture.Id(), area.Moved(originX, originY), texture.Opaque()};
}

void Composer::AddRaster(const std::optional<Raster>& raster, const Context& context) {
    if (!raster)
        return;
    Use(raster->texture, DrawList::NEAREST, context);
    AddQuad(ShapeOf(raster->area), WHOLE_TEXTURE, Premultiplied(WHITE, context.alpha), raster->opaque);
}

// Of nested masks that are not rectangles, the outer ones count by their bounding boxes only.
void Composer::ApplyMask(const DisplayObject& object, Context& context) {
    const DisplayObject& mask = *object.Mask();
    const Matrix matrix = object.MaskMatrix().Then(m_root.matrix);
    const Appearance look = mask.GetAppearance();
    if (look.artwork && look.children.empty() && IsUpright(matrix) && look.artwork->AsSolidRects().size() == 1) {
        context.clip = context.clip.Within(PixelRect::Nearest(matrix.Apply(look.artwork->AsSolidRects()[0].rect)));
        return;
    }
    const auto raster =
        Rasterise(
            {&mask, TextureCache::Use::MASK, Silhouette::Stamp(mask), mask.LocalBounds(), 1}, matrix,
            [&](BitmapData& picture, const Matrix& toRaster) { Silhouette::Paint(picture, mask, toRaster, true); })
            .value_or(Raster{});
    context.clip = context.clip.Within(raster.area);
    context.effect.mask = raster.texture;
    context.effect.maskArea = raster.area;
}

void Composer::AddGlow(const DisplayObject& object, const GlowFilter& glow, TextureCache::Use use, Context context,
                       Point shift) {
    context.matrix = context.matrix.Then(Matrix::Translation(NearestPixel(shift.x), NearestPixel(shift.y)));
    const Appearance look = object.GetAppearance();
    const Rect bounds = look.artwork && look.children.empty() ? look.artwork->InkBounds() : object.LocalBounds();
    const uint64_t stamp =
        Mixed(Silhouette::Stamp(object), glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality);
    AddRaster(Rasterise({&object, use, stamp, bounds, Silhouette::Reach(glow)}, context.matrix,
                        [&](BitmapData& picture, const Matrix& toRaster) {
                            Silhouette::Paint(picture, object, toRaster, false);
                            Silhouette::TurnIntoGlow(picture, glow);
                        }),
              context);
}

void Composer::AddArtwork(const Artwork& artwork, const Context& context) {
    const auto rects = artwork.AsSolidRects();
    if (!rects.empty() && IsUpright(context.matrix) && context.effect == DrawList::Effect{}) {
        Use(0, DrawList::NEAREST, context);
        for (const auto& [rect, color, alpha] : rects)
            AddQuad(ShapeOf(Crisp(context.matrix.Apply(rect))), {}, Premultiplied(color, alpha * context.alpha), true);
        return;
    }
    AddRaster(Rasterise({&artwork, TextureCache::Use::CONTENT, artwork.Stamp(), artwork.InkBounds(), ARTWORK_MARGIN},
                        context.matrix,
                        [&](BitmapData& picture, const Matrix& toRaster) {
                            Canvas canvas(picture);
                            canvas.SetMatrix(toRaster);
                            artwork.Paint(canvas, false);
                        }),
              context);
}

void Composer::AddPicture(const BitmapData& picture, bool smoothing, const Context& context) {
    const Matrix& m = context.matrix;
    const PixelRect area = Crisp(m.Apply(picture.Bounds()));
    if (area.Within(context.clip).Empty() || picture.Pixels().empty())
        return;
    gl::Texture& texture = m_textures.OfPicture(picture);

    const bool onGrid = IsUpright(m) && m.a > 0 && m.d > 0;
    const bool oneToOne = onGrid && area.Width() == picture.Width() && area.Height() == picture.Height();
    auto filter = (smoothing || m_smoothPictures) && !oneToOne ? DrawList::LINEAR : DrawList::NEAREST;
    if (std::min(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) < MIPMAP_SCALE) {
        texture.EnsureMipmaps();
        filter = DrawList::MIPMAP;
    }
    Use(texture.Id(), filter, context);
    AddQuad(onGrid ? ShapeOf(area) : Matrix::Scaling(picture.Width(), picture.Height()).Then(m), WHOLE_TEXTURE,
            Premultiplied(WHITE, context.alpha), texture.Opaque());
}

void Composer::AddTiles(const TileBatch& tiles, const Context& context) {
    Use(m_textures.OfTiles(tiles).Id(), DrawList::LINEAR, context);
    const OpaqueTexels& opaque = m_textures.OpaqueTilesOf(tiles);
    const PixelRect texture{0, 0, tiles.TextureWidth(), tiles.TextureHeight()};
    const double u = 1.0 / tiles.TextureWidth(), v = 1.0 / tiles.TextureHeight();
    for (const TileBatch::Quad& q : tiles.quads) {
        const double cos = q.angle == 0 ? 1 : std::cos(q.angle), sin = q.angle == 0 ? 0 : std::sin(q.angle);
        const Matrix shape =
            Matrix{cos * q.width, sin * q.width, -sin * q.height, cos * q.height, q.x, q.y}.Then(context.matrix);
        const Rect source{q.sourceX, q.sourceY, q.sourceWidth, q.sourceHeight};
        const Rect inTexture{source.x * u, source.y * v, source.width * u, source.height * v};
        const uint32_t color = Premultiplied(WHITE, q.alpha * context.alpha);
        if (!m_skipBlending || !std::isfinite(source.x + source.y + source.width + source.height)) {
            AddQuad(shape, inTexture, color, false);
            continue;
        }
        // Smoothing reaches half a texel beyond the source; a whole one allows for the driver's rounding.
        const PixelRect sampled = PixelRect::Around(source).Inflated(1).Within(texture);
        if (opaque.Cover(sampled)) {
            AddQuad(shape, inTexture, color, true);
            continue;
        }
        // A picture with rounded corners, or clear above and below, has the opaque rows between drawn apart.
        const auto [first, last] = opaque.OpaqueRows(sampled);
        const double from = std::max(0.0, (first + 1 - source.y) / source.height),
                     to = std::min(1.0, (last - 1 - source.y) / source.height);
        if (!(to - from >= 0.5)) {
            AddQuad(shape, inTexture, color, false);
            continue;
        }
        if (from > 0)
            AddQuad(shape, inTexture, color, false, 0, from);
        AddQuad(shape, inTexture, color, true, from, to);
        if (to < 1)
            AddQuad(shape, inTexture, color, false, to, 1);
    }
}

void Composer::Use(GLuint texture, DrawList::Filter filter, const Context& context) {
    m_state = {texture, filter, context.clip, context.effect};
}

void Composer::AddQuad(const Matrix& shape, const Rect& source, uint32_t color, bool opaqueSource, double from,
                       double to) {
    const Rect box = shape.Apply(WHOLE_TEXTURE);
    const bool shows = box.Right() > 0 && box.Bottom() > 0 && box.x < m_list.width && box.y < m_list.height &&
                       !box.Empty() && std::isfinite(box.width + box.height);
    if (!shows || color == 0)
        return;
    // Over an opaque pixel blending gives the pixel itself, so such quads skip it, and the driver need not read what
    // lies beneath them, nor draw at all what they hide.
    DrawList::State state = m_state;
    // One that covers little of the frame is left blended: it would save the driver less than the draw call that its
    // own state costs.
    const double leastUnblended = double(m_list.width) * m_list.height / 256;
    state.opaque = m_skipBlending && opaqueSource && color >> 24 == 255 && state.effect == DrawList::Effect{} &&
                   box.width * box.height * (to - from) >= leastUnblended;
    auto& batches = m_list.batches;
    if (batches.empty() || batches.back().state != state)
        batches.push_back({state});
    // The bands of one quad meet on the very same points.
    const auto corner = [&](double across, double down) {
        const double y = down == 0 ? from : to;
        const Point place = shape.Apply(Point{across, y});
        return DrawList::Vertex{float(place.x), float(place.y), float(source.x + across * source.width),
                                float(source.y + y * source.height), color};
    };
    const auto topRight = corner(1, 0), bottomLeft = corner(0, 1);
    m_list.vertices.insert(m_list.vertices.end(),
                           {corner(0, 0), topRight, bottomLeft, bottomLeft, topRight, corner(1, 1)});
    m_list.batches.back().vertexCount += 6;
}

} // namespace brisq::backend
