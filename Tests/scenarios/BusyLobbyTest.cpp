#include "platform/Timer.h"
#include "support/Client.h"
#include "support/Crowd.h"
#include "velmo/comms/wire/ShopMessages.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/general/CCommonCtrl.h"

#include <gmock/gmock.h>

namespace brisq::test {
namespace {

size_t TilesDrawn() {
    return Main::renderEngine->DrawnHandles().size();
}

TEST(BusyLobby, LeavesNothingBehindAcrossResizesAndTables) {
    Client client;
    client.LogIn();
    const auto crowd = AddCrowd(client);
    const auto chat = [&] {
        client.Receive(wire::RoomLine{0, crowd[1].uid, "Anyone for a frame?", "ffffff"});
        client.Receive(wire::RoomLine{0, crowd[2].uid, "大家好 — привет всем", "ffffff"});
        client.Receive(wire::RoomLine{0, crowd[4].uid,
                                      "A long line that will have to be wrapped, because it goes on about the 147 "
                                      "that got away, which is on www.brisq.example/replays for all to see.",
                                      "ffffff"});
        client.Receive(wire::RoomLine{999, "server", "The final starts at nine", ""});
    };
    chat();
    client.Receive(
        wire::DailyBoard{false, {{crowd[1].name, 147}, {crowd[2].name, 102}, {crowd[6].name, 88}, {"Ada", 75}}});
    client.Receive(wire::TourneyData{7, int(EpochMilliseconds() / 1000) + 90061, "Winter Open — Зимний кубок", 32});
    client.Step(120);
    client.Capture("lobby-1200x800");
    const size_t tiles = TilesDrawn();

    client.Resize(1920, 1080);
    client.ClickText("Ada0");
    client.ClickPicture("img/findmatchbtn.png");
    client.Step(70);
    client.Capture("lobby-1920x1080");
    client.ClickTile("cross.png");
    client.Resize(1200, 800);
    EXPECT_EQ(TilesDrawn(), tiles);

    for (int visit = 0; visit < 2; ++visit) {
        client.Practise();
        EXPECT_FALSE(client.ShowsText("Weekly Ranks") || client.ShowsText("Bet: $25"));
        client.LeaveTable();
    }
    chat();
    client.Step(60);
    client.Capture("lobby-after-table");
    const auto texts = client.Texts();
    for (const char* text : {"Weekly Ranks", "Lobby Select", "Community", "Rtn", "Say: ", "#1"})
        EXPECT_EQ(std::ranges::count(texts, text), 1) << text;
    EXPECT_FALSE(client.ShowsText("SHOP"));
}

} // namespace
} // namespace brisq::test
