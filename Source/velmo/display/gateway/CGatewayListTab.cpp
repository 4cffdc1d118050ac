#include "velmo/display/gateway/CGatewayListTab.h"

#include "velmo/general/Common.h"

namespace brisq {

CGatewayListTab::CGatewayListTab(double width, double height)
    : LobbyTab("Lobby Select", width, height, [] { common::CreateGatewayLayer(false); }) {}

} // namespace brisq
