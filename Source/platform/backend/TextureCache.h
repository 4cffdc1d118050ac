#pragma once

#include "platform/backend/Gl.h"
#include "platform/backend/OpaqueTexels.h"

#include <map>

namespace brisq {
class TileBatch;
}

namespace brisq::backend {

/// Owns every texture, so that display objects need no OpenGL context and may outlive it. A texture is made when its
/// source is first shown, renewed when that changes, and dropped when it has not been shown for a while.
class TextureCache {
public:
    /// One object can have a texture for each of these.
    enum class Use { CONTENT, MASK, GLOW, SHADOW };

    /// `paint` gives the picture, and is called only when the stamp is not that of the stored one.
    template <class Paint>
    gl::Texture& Get(const void* source, Use use, uint64_t stamp, Paint paint) {
        Entry& entry = m_entries[{source, use}];
        entry.lastFrame = m_frame;
        if (entry.stamp != stamp) {
            entry.texture.Load(paint());
            entry.stamp = stamp;
            m_changed = true;
        }
        return entry.texture;
    }

    gl::Texture& OfPicture(const BitmapData& picture);
    gl::Texture& OfTiles(const TileBatch& tiles);
    /// Where the batch's texture is wholly opaque.
    const OpaqueTexels& OpaqueTilesOf(const TileBatch& tiles);
    void UploadTiles(const TileBatch& tiles, const BitmapData& source, const PixelRect& area, int x, int y);

    /// Drops what is no longer needed, and returns whether any texture changed since the last call.
    bool EndFrame();

private:
    struct Entry {
        gl::Texture texture;
        std::optional<uint64_t> stamp;
        uint64_t lastFrame = 0;
    };

    std::map<std::pair<const void*, Use>, Entry> m_entries;
    struct Tiles {
        gl::Texture texture;
        OpaqueTexels opaque;
    };

    Tiles& TilesOf(const TileBatch& tiles);

    /// These have no other copy, so they last as long as their batch.
    std::map<std::weak_ptr<void>, Tiles, std::owner_less<>> m_tiles;
    uint64_t m_frame = 0;
    bool m_changed = false;
};

} // namespace brisq::backend
