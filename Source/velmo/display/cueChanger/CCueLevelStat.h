#pragma once

#include "platform/Sprite.h"
#include "velmo/display/cueChanger/CueCatalogue.h"

#include <functional>

namespace brisq {

class CButton;
class Label;

/// One stat of a cue: what it gives, a box for each level, and the offer of the next level.
class CCueLevelStat : public Sprite {
public:
    using UpgradeHandler = std::function<void(CueStat, int price)>;

    /// `level` counts from 0.
    CCueLevelStat(CueStat stat, int level, const UpgradeHandler& onUpgrade);

    std::shared_ptr<Label> info;
    std::shared_ptr<CButton> upgradeBtn; ///< Null at the top level.
};

} // namespace brisq
