#pragma once

#include "velmo/display/widgets/CButtonImage.h"

#include <optional>
#include <string>

namespace brisq {

/// The button that asks the server for a user's place in the all-time rankings.
class CRankingsBtn : public CButtonImage {
public:
    CRankingsBtn();

    /// Without a uid the button stands for the player.
    void UpdatefbUID(std::optional<std::string> uid) { fbUID = std::move(uid); }

private:
    void OnMouseDown();

    std::optional<std::string> fbUID;
};

} // namespace brisq
