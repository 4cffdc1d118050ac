#pragma once

#include "platform/Sprite.h"
#include "velmo/comms/wire/LobbyListPage.h"

namespace brisq {

/// One lobby server in the lobby selection. A click moves the player there, if the player may enter.
class CGatewayObj : public Sprite {
public:
    /// The row shows the number `idx` + 1.
    CGatewayObj(int idx, double width, double height, wire::LobbyListing lobby);

    /// Closed, or for another version of the client. A lobby that is merely full is not locked.
    bool IsLocked() const;
    /// The description, the players online and the state.
    std::string Details() const;

    /// Show and hide a highlight. No listener calls them at present.
    void OnMouseOver() { highlight->visible = true; }
    void OnMouseOut() { highlight->visible = false; }

private:
    void OnClick() const;

    wire::LobbyListing m_lobby;
    std::shared_ptr<Sprite> highlight;
};

} // namespace brisq
