#include "platform/Bitmap.h"

#include "platform/AssetLibrary.h"

namespace brisq {

Bitmap::Bitmap(std::shared_ptr<const BitmapData> data) : bitmapData(std::move(data)) {}

Bitmap::Bitmap(std::string_view assetPath) : Bitmap(AssetLibrary::GetBitmapData(assetPath)) {}

Rect Bitmap::LocalBounds() const {
    return bitmapData ? bitmapData->Bounds() : Rect{};
}

Appearance Bitmap::GetAppearance() const {
    return {.picture = bitmapData.get(), .smoothing = smoothing};
}

} // namespace brisq
