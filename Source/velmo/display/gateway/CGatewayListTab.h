#pragma once

#include "velmo/display/widgets/LobbyTab.h"

namespace brisq {

/// The lobby's tab that opens the lobby selection.
class CGatewayListTab : public LobbyTab {
public:
    CGatewayListTab(double width, double height);
};

} // namespace brisq
