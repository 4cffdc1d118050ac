#pragma once

#include "velmo/display/widgets/LobbyTab.h"

namespace brisq {

/// The lobby's tab that opens the community page in the browser.
class CCommunityTab : public LobbyTab {
public:
    CCommunityTab(double width, double height);
};

} // namespace brisq
