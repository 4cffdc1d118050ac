#include "velmo/comms/wire/LobbyListPage.h"

#include "velmo/util/Utf8.h"

#include <algorithm>
#include <charconv>

namespace brisq::wire {
namespace {

/// What follows the n-th "<td>" of a line.
enum Column { NAME = 2, DESCRIPTION, ADDRESS, PLAYERS = 6, LOCKED, VERSION, TYPE, COLUMNS };

constexpr size_t PREAMBLE_LINES = 2;
constexpr int MAX_PORT = 65535;

/// A cell that is not closed loses its last character.
std::string CellValue(std::string_view piece) {
    const size_t end = piece.find("</td>");
    return std::string(piece.substr(0, end != piece.npos ? end : std::max<size_t>(piece.size(), 1) - 1));
}

int LeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

LobbyListing ReadListing(const std::vector<std::string_view>& pieces) {
    const std::string address = CellValue(pieces[ADDRESS]);
    const size_t colon = address.find(':');
    const int port = colon == address.npos ? 0 : LeadingNumber(address.substr(colon + 1));
    return {.name = CellValue(pieces[NAME]),
            .description = CellValue(pieces[DESCRIPTION]),
            .host = address.substr(0, colon),
            .port = port >= 0 && port <= MAX_PORT ? port : 0,
            .players = LeadingNumber(CellValue(pieces[PLAYERS])),
            .locked = CellValue(pieces[LOCKED]) == "true",
            .version = CellValue(pieces[VERSION]),
            .type = CellValue(pieces[TYPE])};
}

} // namespace

std::vector<LobbyListing> ReadLobbyList(std::string_view page) {
    std::vector<LobbyListing> lobbies;
    bool headingSeen = false;
    const auto lines = utf8::Split(page, "\n");
    for (size_t i = PREAMBLE_LINES; i < lines.size(); ++i) {
        const auto pieces = utf8::Split(lines[i], "<td>");
        if (pieces.size() < COLUMNS)
            continue;
        LobbyListing lobby = ReadListing(pieces);
        if (!headingSeen && lobby.name == "Name")
            headingSeen = true;
        else
            lobbies.push_back(std::move(lobby));
    }
    return lobbies;
}

} // namespace brisq::wire
