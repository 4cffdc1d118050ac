#include "velmo/display/gateway/CGatewayObj.h"

#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/Server.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brisq {

CGatewayObj::CGatewayObj(int idx, double width, double height, wire::LobbyListing lobby) : m_lobby(std::move(lobby)) {
    const double scale = Main::gameScaleY;
    const bool open = !IsLocked() && m_lobby.players < CConnectCtrl::m_gLobbyMaxPlayers;

    graphics.BeginFill(0xD0D0D0);
    graphics.DrawRect(2, 0, width, height);
    graphics.BeginFill(0xF1F1F1);
    graphics.DrawRect(3, 1, width - 2, height - 2);
    graphics.EndFill();
    highlight = Add<Sprite>();
    FillRoundRect(highlight->graphics, {0, 0, width + 3, height}, 0, 0x4A97D2, 0.15);
    highlight->visible = false;

    TextFormat format{.size = std::trunc(20 * scale), .color = open ? 0x222222U : 0x888888U, .italic = !open};
    // The details' box, 220 x 19 at scale 1, would cut off the end of most lobbies' details and the foot of their
    // letters. It follows its text instead, which is narrowed only where it would run past the row.
    const auto details = Add<Label>(Details(), format, 64 * scale, 4);
    details->scaleX = std::min(1.0, (width - details->x) / details->Width());
    format.font = "Arial Bold";
    format.color = 0x003377;
    Add<Label>(fmt::format("#{}", idx + 1), format, 26 * scale, 4 * scale);

    buttonMode = open || server::MyselfIsAdmin();
    if (buttonMode)
        AddEventListener(Event::CLICK, this, &CGatewayObj::OnClick);
}

bool CGatewayObj::IsLocked() const {
    return m_lobby.locked || m_lobby.version != Main::VERSION;
}

std::string CGatewayObj::Details() const {
    std::string text =
        fmt::format("{}  -  Online: {} / {}", m_lobby.description, m_lobby.players, CConnectCtrl::m_gLobbyMaxPlayers);
    if (m_lobby.locked)
        text += " (closed)";
    if (m_lobby.version != Main::VERSION)
        text += " (" + m_lobby.version + ")";
    return text;
}

void CGatewayObj::OnClick() const {
    CConnectCtrl& connection = *common::ConnectCtrl();
    if (server::LoggedIn())
        connection.SwitchLobby(m_lobby.host, m_lobby.port);
    else
        connection.ConnectToServer(m_lobby.host, m_lobby.port);
}

} // namespace brisq
