#include "platform/backend/TextureCache.h"

#include "platform/TileBatch.h"

namespace brisq::backend {
namespace {

constexpr uint64_t MAX_IDLE_FRAMES = 300;
constexpr size_t MAX_IDLE_BYTES = 12 << 20;

} // namespace

gl::Texture& TextureCache::OfPicture(const BitmapData& picture) {
    return Get(&picture, Use::CONTENT, picture.Stamp(), [&]() -> const BitmapData& { return picture; });
}

TextureCache::Tiles& TextureCache::TilesOf(const TileBatch& tiles) {
    Tiles& entry = m_tiles[tiles.Life()];
    if (entry.texture.Width() != tiles.TextureWidth() || entry.texture.Height() != tiles.TextureHeight()) {
        entry.texture.Resize(tiles.TextureWidth(), tiles.TextureHeight());
        entry.opaque.Reset(entry.texture.Width(), entry.texture.Height());
    }
    return entry;
}

gl::Texture& TextureCache::OfTiles(const TileBatch& tiles) {
    return TilesOf(tiles).texture;
}

const OpaqueTexels& TextureCache::OpaqueTilesOf(const TileBatch& tiles) {
    return TilesOf(tiles).opaque;
}

void TextureCache::UploadTiles(const TileBatch& tiles, const BitmapData& source, const PixelRect& area, int x, int y) {
    auto& [texture, opaque] = TilesOf(tiles);
    const int dx = x - area.left, dy = y - area.top;
    const PixelRect clipped = area.Within({0, 0, source.Width(), source.Height()})
                                  .Within(PixelRect{0, 0, texture.Width(), texture.Height()}.Moved(-dx, -dy));
    texture.Update(source, clipped, clipped.left + dx, clipped.top + dy);
    opaque.Update(source, clipped, clipped.left + dx, clipped.top + dy);
    m_changed = true;
}

bool TextureCache::EndFrame() {
    std::erase_if(m_tiles, [](const auto& tiles) { return tiles.first.expired(); });
    size_t idleBytes = 0;
    std::erase_if(m_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        if (entry.lastFrame == m_frame)
            return false;
        if (m_frame - entry.lastFrame > MAX_IDLE_FRAMES || idleBytes + entry.texture.Bytes() > MAX_IDLE_BYTES)
            return true;
        idleBytes += entry.texture.Bytes();
        return false;
    });
    ++m_frame;
    return std::exchange(m_changed, false);
}

} // namespace brisq::backend
