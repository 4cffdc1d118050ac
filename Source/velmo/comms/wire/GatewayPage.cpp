#include "velmo/comms/wire/GatewayPage.h"

#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

namespace brisq::wire {

namespace {

GatewayRow ReadRow(std::string_view row) {
    enum Column { ADDRESS = 4, PLAYERS = 6, LOCKED, VERSION, TYPE };
    const auto cells = utf8::Split(row, "<td>");
    const auto cell = [&](size_t column) {
        return column < cells.size() ? cells[column].substr(0, cells[column].find("</td>")) : std::string_view();
    };
    return {.address = std::string(cell(ADDRESS)),
            .players = LeadingInt(cell(PLAYERS)).value_or(0),
            .open = cell(LOCKED) == "false",
            .version = std::string(cell(VERSION)),
            .tourney = cell(TYPE) == "tourney"};
}

} // namespace

std::vector<GatewayRow> ReadGatewayPage(std::string_view page) {
    constexpr size_t FIRST_LOBBY = 2; // After what precedes the table, and the header row.
    const auto pieces = utf8::Split(page, "<tr>");
    std::vector<GatewayRow> rows;
    for (size_t i = FIRST_LOBBY; i < pieces.size(); ++i)
        rows.push_back(ReadRow(pieces[i]));
    return rows;
}

ServerAddress SplitAddress(std::string_view address) {
    const auto pieces = utf8::Split(address, ":");
    return {std::string(pieces[0]), pieces.size() > 1 ? LeadingInt(pieces[1]).value_or(0) : 0};
}

std::optional<ServerAddress> ChooseLobby(std::span<const GatewayRow> rows, std::string_view version, int playerLimit) {
    constexpr int TOURNEY_HANDICAP = 200;
    int best = -1000;
    std::optional<ServerAddress> chosen;
    for (const GatewayRow& row : rows) {
        const int count = SaturatingSub(row.players, row.tourney ? TOURNEY_HANDICAP : 0);
        if (row.open && row.version == version && count >= best && count < playerLimit) {
            best = count;
            chosen = SplitAddress(row.address);
        }
    }
    return chosen;
}

} // namespace brisq::wire
