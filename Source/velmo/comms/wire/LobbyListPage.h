#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisq::wire {

/// One lobby server, as the lobby selection lists it.
struct LobbyListing {
    std::string name, description;
    std::string host;
    int port = 0; ///< 0 when the address has none that can be used.
    int players = 0;
    bool locked = false;
    std::string version, type;
};

/// Reads the gateway page for the lobby selection: a lobby to each line, in page order, skipping malformed lines.
/// The automatic choice of a lobby reads the same page by other rules, and the web server relies on both.
std::vector<LobbyListing> ReadLobbyList(std::string_view page);

} // namespace brisq::wire
