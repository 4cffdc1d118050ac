#pragma once

#include <string>

namespace brisq {

struct User;

/// A user's statistics as two columns of text, line for line.
struct ProfileStats {
    std::string titles, values;

    /// Only a viewer who is a member gets more than the rating and the vCash.
    static ProfileStats ForLobby(const User& user, bool viewerIsMember);
    static ProfileStats ForPopUp(const User& user, bool viewerIsMember);
};

/// The halves of a `ratingProv`.
inline int WeeklyRating(int packed) {
    return packed >> 8;
}
inline int WeeklyHighBreak(int packed) {
    return packed & 0xFF;
}

/// The user's average time for a shot, in seconds to one decimal place.
std::string ShotTimeText(const User& user);

} // namespace brisq
