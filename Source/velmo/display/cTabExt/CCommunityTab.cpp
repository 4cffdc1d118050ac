#include "velmo/display/cTabExt/CCommunityTab.h"

#include "platform/Browser.h"

namespace brisq {

CCommunityTab::CCommunityTab(double width, double height, const std::string& page)
    : LobbyTab("Community", width, height, [&page] { OpenLink(page); }) {}

} // namespace brisq
