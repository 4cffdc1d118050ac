#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brisq {

/// Fills the user registry and the player list with made-up users, without a server, to try the lobby under load.
class CLoadTest {
public:
    /// Adds one, unless the registry is full.
    void OnGuestLogin();
    /// Looks at a few slots of the registry at random, and removes the first user it finds there that it added.
    void OnGuestLogout();

private:
    std::vector<std::string> m_uids;
    int counter = 0;
    int64_t m_lastUid = 0;
};

} // namespace brisq
