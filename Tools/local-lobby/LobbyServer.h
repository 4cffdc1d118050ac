#pragma once

#include "local-lobby/Options.h"

#include <chrono>
#include <memory>
#include <string>

namespace brisq::lobby {

class Accounts;

/// The gateway page and two lobbies, on loopback.
class LobbyServer {
public:
    /// Throws std::system_error when a port is taken.
    explicit LobbyServer(Options options);
    ~LobbyServer();

    /// The value for the client's `gateway` setting.
    std::string Gateway() const;
    int GatewayPort() const;
    /// Of the lobby that clients choose while both are empty.
    int Port() const;
    Accounts& GetAccounts();

    /// Serves until the process is interrupted or terminated.
    void Run();
    /// Does what is due at that time, without waiting. A test can make the time up.
    void Poll(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace brisq::lobby
