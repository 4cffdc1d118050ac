#pragma once

#include <array>
#include <string_view>

namespace brisq {

/// A cue that the shop sells. Its place in CUES is its number in messages and in the inventory bits.
struct CueModel {
    std::string_view name;
    std::string_view picture;
    int price; ///< Cents of vCash.
};

inline constexpr int MAX_CUES = 16;
inline constexpr std::array<CueModel, MAX_CUES> CUES{{
    {"1. House", "img/cues/cue_house.png", 0},
    {"2. Black & White", "img/cues/cue_blackandwhite.png", 3000},
    {"3. Blue Lightning", "img/cues/cue_bluelightning.png", 4000},
    {"4. Proton Pink", "img/cues/cue_protonpink.png", 4000},
    {"5. Purple Chrome", "img/cues/cue_purplechrome.png", 5000},
    {"6 Wood", "img/cues/cue_wood.png", 5000},
    {"7. Dungeon", "img/cues/cue_dungeon.png", 8000},
    {"8. Dark Knight", "img/cues/cue_darkknight.png", 10000},
    {"9. Mean Green", "img/cues/cue_meangreen.png", 15000},
    {"10. Emerald Gem", "img/cues/cue_emeraldgem.png", 15000},
    {"11. Combat Camo", "img/cues/cue_combatcamo.png", 15000},
    {"12. Rose Bud", "img/cues/cue_rosebud.png", 15000},
    {"13. Red Dragon", "img/cues/cue_reddragon.png", 15000},
    {"14. Royal Blue", "img/cues/cue_royalblue.png", 25000},
    {"15. Flame Thrower", "img/cues/cue_flamethrower.png", 50000},
    {"16. Killer", "img/cues/cue_killer.png", 50000},
}};

/// What can be upgraded on a cue. The values go out in the change-cue request.
enum CueStat { CUE_POWER_LEVEL, CUE_SPIN_LEVEL, CUE_ACCURACY_LEVEL };

/// The upgrades bought for one cue, and what they do to a shot. The shop shows each level one higher.
struct CueLevels {
    static constexpr int TOP = 3;

    int power = 0, side = 0, accuracy = 0;

    /// From a cue's six bits of the user record.
    static constexpr CueLevels Decode(int field) { return {field & 3, (field >> 2) & 3, (field >> 4) & 3}; }

    static constexpr double PowerMax(int level) { return level == TOP ? 100 : 90 + 3 * level; }
    static constexpr double ErrorMultiplier(int level) { return 1.05 - 0.02 * level; }

    /// The price in cents of the level above `level`; 0 at the top.
    static constexpr int UpgradePrice(CueStat stat, int level) {
        constexpr std::array<int, TOP + 1> PRICES{5000, 20000, 100000, 0};
        return stat == CUE_SPIN_LEVEL ? PRICES.at(level) / 5 : PRICES.at(level);
    }
};

} // namespace brisq
