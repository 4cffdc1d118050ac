#pragma once

#include "velmo/display/cueChanger/CCueLevelStat.h"

namespace brisq {

/// The lower part of the cue shop: the selected cue's stats and upgrades, and the player's vCash.
class CCueChangerStats : public Sprite {
public:
    explicit CCueChangerStats(CCueLevelStat::UpgradeHandler onUpgrade);

    std::array<std::shared_ptr<CCueLevelStat>, 3> rows; ///< By CueStat.
    std::shared_ptr<Label> highlightCueTitle;

    void Init(int cueIdx, const CueLevels& levels);
    /// Shows the name and price of any cue above the selected one's stats.
    void SetSelectCueTitle(int cueIdx);

private:
    CCueLevelStat::UpgradeHandler m_onUpgrade;
    std::shared_ptr<Sprite> m_details;
};

} // namespace brisq
