#include "velmo/display/gateway/CGatewayListTab.h"

#include "Main.h"
#include "velmo/general/CCommonCtrl.h"

namespace brisq {

CGatewayListTab::CGatewayListTab(double width, double height)
    : LobbyTab("Lobby Select", width, height, [] { Main::commonCtrl->CreateGatewayLayer(false); }) {}

} // namespace brisq
