#include "velmo/comms/wire/LobbyListPage.h"

#include <gtest/gtest.h>

namespace brisq::wire {
namespace {

const std::string PREAMBLE = "<html>\n<table>\n";

std::string Row(const std::string& name, const std::string& address = "host:1722", const std::string& players = "12",
                const std::string& locked = "false") {
    return "<tr><td>1</td><td>" + name + "</td><td>Main hall</td><td>" + address + "</td><td>x</td><td>" + players +
           "</td><td>" + locked + "</td><td>1.9.05</td><td>tourney</td></tr>\n";
}

TEST(LobbyListPage, ReadsEveryColumnOfARow) {
    const auto lobbies =
        ReadLobbyList(PREAMBLE + Row("one") + Row("two", "b:1", "0", "true") + Row("3", "c", "0", "?"));
    ASSERT_EQ(lobbies.size(), 3U);
    EXPECT_EQ(lobbies[0].name, "one");
    EXPECT_EQ(lobbies[0].description, "Main hall");
    EXPECT_EQ(lobbies[0].host, "host");
    EXPECT_EQ(lobbies[0].port, 1722);
    EXPECT_EQ(lobbies[0].players, 12);
    EXPECT_EQ(lobbies[0].version, "1.9.05");
    EXPECT_EQ(lobbies[0].type, "tourney");
    EXPECT_TRUE(lobbies[1].locked);
    EXPECT_FALSE(lobbies[2].locked) << "only \"true\" locks";
}

TEST(LobbyListPage, SkipsThePreambleOneHeadingAndShortLines) {
    const auto lobbies =
        ReadLobbyList(Row("first line") + Row("second line") + Row("Name") + "<td><td><td><td><td><td><td><td>\n" +
                      Row("Name") + "<td><td>open<td><td><td><td><td><td><td>");
    ASSERT_EQ(lobbies.size(), 2U);
    EXPECT_EQ(lobbies[0].name, "Name");
    EXPECT_EQ(lobbies[1].name, "ope");
    EXPECT_TRUE(ReadLobbyList("").empty());
}

TEST(LobbyListPage, NumbersThatMakeNoSenseAreZero) {
    for (const std::string number : {"", "many", "99999999999999999999"}) {
        const LobbyListing lobby =
            ReadLobbyList(std::string(PREAMBLE).append(Row("a", "host:" + number, number))).at(0);
        EXPECT_EQ(lobby.port, 0) << number;
        EXPECT_EQ(lobby.players, 0) << number;
    }
    EXPECT_EQ(ReadLobbyList(PREAMBLE + Row("a", "host:70000")).at(0).port, 0);
}

} // namespace
} // namespace brisq::wire
