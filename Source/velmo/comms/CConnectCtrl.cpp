#include "velmo/comms/CConnectCtrl.h"

#include "Main.h"
#include "platform/Application.h"
#include "platform/Browser.h"
#include "platform/Timer.h"
#include "velmo/comms/CDisconnectCtrl.h"
#include "velmo/comms/MySocket.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/LobbyView.h"
#include "velmo/general/PopUpView.h"
#include "velmo/gui/ChatLine.h"

#include <fmt/format.h>

namespace brisq {

std::string CConnectCtrl::GatewayUrl() {
    const Settings& settings = Main::settings;
    const std::string page = settings.bLocal ? settings.localGateway + "/netvoral_bq/index.php?newver=1&time="
                                             : settings.gateway + "/netvoral_bq?newver=1&time=";
    return page + std::to_string(EpochMilliseconds());
}

void CConnectCtrl::AutoConnect() {
    common::UpdateConnectStatus("Connecting To Gateway");
    ConnectBusiestLobby();
}

void CConnectCtrl::ConnectBusiestLobby() {
    // After a failure the banner runs out and opens the lobby selection.
    m_loader.LoadText(GatewayUrl(), [this](const std::optional<std::string>& page) {
        if (page)
            OnLoadComplete(*page);
    });
}

void CConnectCtrl::OnLoadComplete(const std::string& page) {
    const auto rows = wire::ReadGatewayPage(page);
    if (const auto lobby = wire::ChooseLobby(rows, Main::VERSION, m_gLobbyMaxPlayers - PLAYERS_ONLINE_BUFFER))
        ConnectToServer(lobby->host, lobby->port);
    else
        OfferUpdate(rows.empty() ? "" : rows.back().version);
}

void CConnectCtrl::OfferUpdate(const std::string& requiredVersion) {
    common::DestroyConnectStatus();
    ChatLine(fmt::format("Version {} is required to login. Please Download from {}", Main::VERSION,
                         Main::settings.downloadSiteName),
             "119911");
    popup_view::OfferUpdate(m_downloadUpdateDlg, requiredVersion);
}

void CConnectCtrl::GetUpdate() {
    if (!m_downloadUpdateDlg || !popup_view::Answered(*m_downloadUpdateDlg))
        return;
    OpenLink(Main::settings.downloadPage);
    Application::Current().Quit();
}

void CConnectCtrl::ConnectToServer(std::string host, int port) {
    if (Main::fbProfileData->fbUID.empty())
        return;
    common::UpdateConnectStatus("Connecting to Lobby");
    if (!Main::clientSocket)
        Main::clientSocket = std::make_shared<MySocket>();
    UpdateLobbyInfo(std::move(host), port);
    Main::clientSocket->Connect(m_gHost, m_gPort);
    Main::UpdateLobbyPortJS(port);
    common::DestroyGatewayLayer();
}

void CConnectCtrl::UpdateLobbyInfo(std::string host, int port) {
    m_gHost = std::move(host);
    m_gPort = port;
}

void CConnectCtrl::CloseSocket() {
    if (Main::clientSocket)
        Main::clientSocket->Close();
}

void CConnectCtrl::SetHostPort(const std::string& host, int port) {
    m_next = {host, port};
}

void CConnectCtrl::ReConnectToServer() {
    if (const auto next = std::exchange(m_next, std::nullopt))
        ConnectToServer(next->host, next->port);
}

void CConnectCtrl::LeaveLobby() {
    // First, so that no message held back by a join is acted on any more.
    Main::clientShell->bLoggedIn = false;
    game::AbandonTable();
    Main::clientShell->m_users.RemoveAllUsers();
    lobby_view::RemoveAllPlayers();
    common::DestroyInviteBonusDlg();
    common::DestroyRankingsDlg();
    Main::tableCtrl->ResetAll();
    lobby_view::ResetTables();
}

void CConnectCtrl::SwitchLobby(const std::string& host, int port) {
    SetHostPort(host, port);
    LeaveLobby();
    Main::clientSocket->SetReconnect();
    Main::clientShell->SendServerClose();
}

void CConnectCtrl::OnConnectionLost() {
    // A player who is not logged in has asked to leave, or is still watching the connection banner.
    if (!Main::clientShell->bLoggedIn)
        return;
    // Only the server can say that the time is up, and it is gone.
    game::ShotTimer()->Stop();
    common::CreateDisconnectCtrl();
    common::DisconnectCtrl()->Connect(false);
}

std::unique_ptr<MySocket> CConnectCtrl::ConnectToServerDebugTest(const std::string& host, int port) {
    auto socket = std::make_unique<MySocket>(/*testConnection=*/true);
    socket->Connect(host, port);
    return socket;
}

void CConnectCtrl::CloseServerDebugTestClient(MySocket& socket) {
    socket.ShellSendToQueue(wire::Encode(wire::CloseRequest{}));
}

} // namespace brisq
