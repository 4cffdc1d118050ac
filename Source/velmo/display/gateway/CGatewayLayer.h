#pragma once

#include "velmo/display/widgets/Panel.h"

#include <functional>

namespace brisq {

class CGateway;

/// The "Select Lobby" panel. Each one fetches the list of lobby servers anew.
class CGatewayLayer : public Panel {
public:
    /// The close cross calls `close`. A forced layer has none: the player must pick a lobby.
    CGatewayLayer(bool bForce, std::function<void()> close);

    const bool m_bForce;
    std::shared_ptr<CGateway> gateway;

    /// Once a frame, logged in or not.
    void Process();
};

} // namespace brisq
