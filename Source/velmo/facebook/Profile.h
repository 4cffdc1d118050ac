#pragma once

#include <string>

namespace brisq {

/// The player's own identity, as the chosen log-in filled it.
struct Profile {
    std::string fbName;
    std::string fbPass; ///< Never to be shown or logged.
    std::string fbImageURL, fbImageSqureURL;
    std::string fbUID;
    std::string fbSex;

    /// Takes the guest identity, with a uid made from the time.
    void SetGuest();
    /// All but the square picture.
    void CopyProfile(const Profile& other);
};

} // namespace brisq
