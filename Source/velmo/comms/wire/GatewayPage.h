#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The gateway page is an HTML table with a header row and then one row to a lobby server.
namespace brisq::wire {

/// What the choice of a lobby needs of a row. A missing cell reads as empty.
struct GatewayRow {
    std::string address; ///< "host:port"
    int players = 0;
    bool open = false;
    std::string version; ///< The client version that the lobby requires.
    bool tourney = false;
};

struct ServerAddress {
    std::string host;
    int port = 0; ///< As written, so not always a valid port; 0 when there is none.
};

std::vector<GatewayRow> ReadGatewayPage(std::string_view page);
ServerAddress SplitAddress(std::string_view address);

/// The busiest open lobby of this version with fewer players than `playerLimit`; of equals, the one listed last.
/// A tournament lobby counts as having 200 players fewer.
std::optional<ServerAddress> ChooseLobby(std::span<const GatewayRow> rows, std::string_view version, int playerLimit);

} // namespace brisq::wire
