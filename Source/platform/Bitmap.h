#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

#include <string_view>

namespace brisq {

/// Shows bitmap data and follows its changes. Never a pointer target: its sprite is.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr);
    /// Shows a packaged picture.
    explicit Bitmap(std::string_view assetPath);

    std::shared_ptr<const BitmapData> bitmapData;
    bool smoothing = true;

    Rect LocalBounds() const override;
    Appearance GetAppearance() const override;
};

} // namespace brisq
