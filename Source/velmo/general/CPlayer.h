#pragma once

#include <string>

namespace brisq {

/// One of the game controller's player slots.
struct CPlayer {
    static constexpr int DEFAULT_RATING = 1200;

    bool m_bStatus = false; ///< In use.
    std::string m_fbUID, m_name;
    int m_rating = DEFAULT_RATING;

    /// Only the player's own uid brings a name with it.
    void Load(const std::string& uid);
};

} // namespace brisq
