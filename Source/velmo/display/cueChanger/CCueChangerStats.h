#pragma once

#include "velmo/display/cueChanger/CCueLevelStat.h"

#include <optional>
#include <utility>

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
    /// Where the name, the stats and the vCash line may lie, in the panel's coordinates: they are moved down to `top`
    /// where they would begin above it, and then drawn smaller where they would end below `bottom`.
    void KeepDetailsWithin(double top, double bottom);
    /// Holds the name, the rows and the vCash line: all but the title.
    const Sprite& Details() const { return *m_details; }

private:
    void FitDetails();

    CCueLevelStat::UpgradeHandler m_onUpgrade;
    std::shared_ptr<Sprite> m_details;
    std::optional<std::pair<double, double>> m_room;
};

} // namespace brisq
