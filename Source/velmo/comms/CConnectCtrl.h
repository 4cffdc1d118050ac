#pragma once

#include "platform/URLLoader.h"
#include "velmo/comms/wire/GatewayPage.h"

#include <memory>
#include <optional>
#include <string>

namespace brisq {

class CNoticeDlg;
class MySocket;

/// Decides which lobby server the client talks to, and opens the connection.
class CConnectCtrl {
public:
    static constexpr int m_gLobbyMaxPlayers = 100;
    /// A lobby is chosen only while it has more free places than this.
    static constexpr int PLAYERS_ONLINE_BUFFER = 5;

    /// The gateway page's address, with the time in it so that no cache answers.
    static std::string GatewayUrl();

    /// ConnectBusiestLobby, under the connection banner.
    void AutoConnect();
    /// Fetches the gateway page and connects to the busiest lobby that has room, or offers the download page.
    void ConnectBusiestLobby();
    /// Does nothing until the player has a uid.
    void ConnectToServer(std::string host, int port);
    /// Ends the connection without a goodbye, and without the lost-connection overlay.
    static void CloseSocket();

    /// The target of the next ReConnectToServer.
    void SetHostPort(const std::string& host, int port);
    void ReConnectToServer();

    /// Leaves the table screen, counts the player as logged out and forgets the lobby's users and tables.
    static void LeaveLobby();
    /// LeaveLobby, then says goodbye to the present server and connects to this one.
    void SwitchLobby(const std::string& host, int port);

    /// The server has ended the connection, or it could not be made.
    static void OnConnectionLost();

    /// Once the update notice has been answered: opens the download page and ends the program.
    void GetUpdate();

    // For load tests: one more connection, beside the player's own.
    static std::unique_ptr<MySocket> ConnectToServerDebugTest(const std::string& host, int port);
    static void CloseServerDebugTestClient(MySocket& socket);

    // The server connected to last.
    std::string m_gHost;
    int m_gPort = 0;
    void UpdateLobbyInfo(std::string host, int port);

private:
    void OnLoadComplete(const std::string& page);
    void OfferUpdate(const std::string& requiredVersion);

    URLLoader m_loader;
    std::optional<wire::ServerAddress> m_next;
    std::shared_ptr<CNoticeDlg> m_downloadUpdateDlg;
};

} // namespace brisq
