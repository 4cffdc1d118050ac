#pragma once

#include <string>

namespace brisq {

/// Made when the player has chosen a log-in: starts the connection, and fills the profile that the lobby shows.
class FBSession {
public:
    /// With `local` it connects straight to a game server on this machine, otherwise by way of the gateway page.
    explicit FBSession(bool local = false);

    bool facebookConnected = false;

    /// Starts the connection, as the constructor has done once.
    void Login() const;
    /// Takes the outcome of the social network's start-up. After a failure the player logs in as a guest.
    void onInit(bool succeeded);

    /// Shows this user in the lobby's profile panel. Does nothing for a uid that is not in the registry.
    void UpdateProfile(std::string uid);

    /// Whether the client was launched with the secret value that turns on diagnostic chat lines.
    static bool AdminMode();

private:
    bool m_local;
};

} // namespace brisq
