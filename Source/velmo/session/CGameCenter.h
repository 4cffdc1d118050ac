#pragma once

#include <string>

namespace brisq {

/// Takes the player's identity from Game Center.
class CGameCenter {
public:
    /// Starts the session if the service has authenticated the player, and otherwise says so on the title page.
    void Login();
    /// Notes who the service authenticated, for a later Login.
    void OnAuthSuccess();

private:
    std::string m_id, m_name;
};

} // namespace brisq
