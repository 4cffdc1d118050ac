#pragma once

#include <optional>
#include <string>

namespace brisq {

/// Names the two users on show: the "friend" in the lobby's profile panel, and the "mouseover" user in the profile
/// pop-up at a table. Their statistics stay in the user registry.
struct CProfile {
    std::optional<std::string> friendUID;
    std::string friendName, friendPicUrl, friendPicSquareUrl, sex;

    std::optional<std::string> mouseoverUID;
    std::string mouseoverName, mouseoverPicUrl, mouseoverSex;

    void ResetFriend() {
        friendUID.reset();
        friendName = friendPicUrl = friendPicSquareUrl = "";
        sex = "male";
    }

    void ResetMouseOver() {
        mouseoverUID.reset();
        mouseoverName = mouseoverPicUrl = "";
        mouseoverSex = "male";
    }
};

} // namespace brisq
