#include "velmo/display/cTabExt/CCommunityTab.h"

#include "Main.h"
#include "platform/Browser.h"

namespace brisq {

CCommunityTab::CCommunityTab(double width, double height)
    : LobbyTab("Community", width, height, [] { OpenLink(Main::settings.communityPage); }) {}

} // namespace brisq
