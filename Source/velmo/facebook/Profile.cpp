#include "velmo/facebook/Profile.h"

#include "Main.h"
#include "platform/Timer.h"

#include <cstdint>

namespace brisq {

void Profile::SetGuest() {
    fbUID = std::to_string(static_cast<int32_t>(EpochMilliseconds()));
    fbName = "Guest";
    fbPass = Main::settings.guestPass;
    fbSex = "male";
    fbImageURL.clear();
}

void Profile::CopyProfile(const Profile& other) {
    fbUID = other.fbUID;
    fbName = other.fbName;
    fbPass = other.fbPass;
    fbSex = other.fbSex;
    fbImageURL = other.fbImageURL;
}

} // namespace brisq
