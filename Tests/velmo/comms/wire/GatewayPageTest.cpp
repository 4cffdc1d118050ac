#include "velmo/comms/wire/GatewayPage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brisq::wire {
namespace {

std::string Row(const char* host, const char* players, const char* locked = "false", const char* version = "1.9.05",
                const char* type = "normal") {
    return fmt::format("<tr><td>1</td><td>Name</td><td>About</td><td>{}:1731</td><td></td><td>{}</td><td>{}</td>"
                       "<td>{}</td><td>{}</td></tr>\n",
                       host, players, locked, version, type);
}

TEST(GatewayPage, TheBusiestOpenLobbyWithRoomIsChosen) {
    const struct {
        const char* what;
        std::string rows;
        const char* chosen;
    } cases[] = {
        {"the busier", Row("b", "60") + Row("a", "40"), "b"},
        {"six places free", Row("a", "40") + Row("b", "94"), "b"},
        {"five places free", Row("a", "40") + Row("b", "95"), "a"},
        {"of equals the last", Row("a", "30") + Row("b", "30"), "b"},
        {"a tournament counts 200 fewer", Row("a", "60") + Row("t", "250", "false", "1.9.05", "tourney"), "a"},
        {"and so has room for longer", Row("a", "60") + Row("t", "294", "false", "1.9.05", "tourney"), "t"},
        {"no number counts as 0", Row("a", "abc"), "a"},
        {"a number beyond any int", Row("a", "99999999999999") + Row("t", "-99999999999", "false", "1.9.05", "tourney"),
         ""},
        {"locked", Row("a", "1", "true") + Row("b", "1", "False"), ""},
        {"another version", Row("a", "1", "false", "1.9.06"), ""},
        {"a row that breaks off", "<tr><td>1</td><td>Name", ""},
        {"only the header", "", ""},
    };
    for (const auto& c : cases) {
        const auto rows = ReadGatewayPage("<html>\n<table>\n" + Row("header", "90") + c.rows);
        EXPECT_EQ(ChooseLobby(rows, "1.9.05", 95).value_or(ServerAddress{}).host, c.chosen) << c.what;
    }
}

TEST(GatewayPage, APortIsNeverCutToSixteenBits) {
    const std::pair<const char*, int> cases[] = {{"srv:1731", 1731}, {"srv", 0}, {"srv:", 0}, {"srv:67267", 67267}};
    for (const auto& [address, port] : cases) {
        EXPECT_EQ(SplitAddress(address).host, "srv");
        EXPECT_EQ(SplitAddress(address).port, port);
    }
}

} // namespace
} // namespace brisq::wire
