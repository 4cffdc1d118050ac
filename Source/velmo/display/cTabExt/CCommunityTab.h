#pragma once

#include "velmo/display/widgets/LobbyTab.h"

#include <string>

namespace brisq {

/// The lobby's tab that opens the community page in the browser.
class CCommunityTab : public LobbyTab {
public:
    /// `page` is the community page's address, read at each click; it outlives the tab.
    CCommunityTab(double width, double height, const std::string& page);
};

} // namespace brisq
