#pragma once

#include "platform/Sprite.h"
#include "velmo/display/cueChanger/CueCatalogue.h"

#include <functional>

namespace brisq {

class Bitmap;
class CButtonImage;
class Label;

/// One cue of the cue shop's page: its picture and, beside it, its levels or a BUY button.
class CCueItem : public Sprite {
public:
    CCueItem(int cueIdx, std::function<void()> onBuy);

    std::shared_ptr<CButtonImage> buynow_spr;
    std::shared_ptr<Label> levelStatsText;

    /// Turns the offer into a cue that can be selected.
    void ShowOwned(const CueLevels& levels);
};

} // namespace brisq
