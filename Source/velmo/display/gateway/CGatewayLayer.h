#pragma once

#include "velmo/display/widgets/Panel.h"

namespace brisq {

class CGateway;

/// The "Select Lobby" panel. Each one fetches the list of lobby servers anew.
class CGatewayLayer : public Panel {
public:
    /// A forced layer has no close cross: the player must pick a lobby.
    explicit CGatewayLayer(bool bForce);

    const bool m_bForce;
    std::shared_ptr<CGateway> gateway;

    /// Once a frame, logged in or not.
    void Process();
    /// Has the common controller close the layer.
    void Destroy();
};

} // namespace brisq
