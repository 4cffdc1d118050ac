// Both readers of the gateway page.

#include "Require.h"
#include "velmo/comms/wire/GatewayPage.h"
#include "velmo/comms/wire/LobbyListPage.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brisq::wire;
    const std::string_view page(reinterpret_cast<const char*>(data), size);

    const auto rows = ReadGatewayPage(page);
    if (const auto chosen = ChooseLobby(rows, "1.9.05", 95)) {
        const auto offersIt = [&](const GatewayRow& row) { return row.open && row.address.starts_with(chosen->host); };
        Require(std::ranges::any_of(rows, offersIt), "the chosen lobby is an open one of the page");
    }

    for (const LobbyListing& lobby : ReadLobbyList(page))
        Require(lobby.port >= 0 && lobby.port <= UINT16_MAX, "a listed port can be connected to");
    return 0;
}
