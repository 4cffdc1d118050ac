#include "platform/TileBatch.h"

#include "platform/backend/Renderer.h"

namespace brisq {

TileBatch::TileBatch(int textureWidth, int textureHeight)
    : m_textureWidth(textureWidth), m_textureHeight(textureHeight) {}

TileBatch::~TileBatch() = default;

void TileBatch::Upload(const BitmapData& source, const Rect& sourceRect, int x, int y) {
    if (auto* renderer = backend::Renderer::Current())
        renderer->Textures().UploadTiles(*this, source, backend::PixelRect::Nearest(sourceRect), x, y);
}

} // namespace brisq
