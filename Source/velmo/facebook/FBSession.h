#pragma once

#include <string>

namespace brisq {

/// Made when the player has chosen a log-in: starts the connection, and fills the profile that the lobby shows.
class FBSession {
public:
    /// With `local` it connects straight to a game server on this machine, otherwise by way of the gateway page.
    explicit FBSession(bool local = false);

    /// Shows this user in the lobby's profile panel. Does nothing for a uid that is not in the registry.
    void UpdateProfile(std::string uid);

    /// Whether the client was launched with the secret value that turns on diagnostic chat lines.
    static bool AdminMode();
};

} // namespace brisq
