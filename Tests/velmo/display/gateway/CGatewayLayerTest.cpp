#include "velmo/display/gateway/CGatewayLayer.h"

#include "support/Client.h"
#include "support/HttpStub.h"
#include "support/Peer.h"
#include "support/Placement.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/gateway/CGateway.h"
#include "velmo/display/gateway/CGatewayObj.h"
#include "velmo/general/CCommonCtrl.h"

#include <gmock/gmock.h>

namespace brisq::test {
namespace {

CGatewayLayer* Layer() {
    return Main::commonCtrl->gatewaylayer.get();
}

CGateway& OpenList(Client& client) {
    client.ClickText("Lobby Select");
    EXPECT_TRUE(client.Await([] { return !Layer()->gateway->obj.empty(); }));
    return *Layer()->gateway;
}

TEST(LobbySelection, AClickOnARowMovesThePlayerToThatLobby) {
    Client client;
    client.LogIn();
    client.AddPeer("Ada").Join(0, 0);
    const std::string firstLobby = Main::commonCtrl->myLobbyName;
    const CGateway& list = OpenList(client);
    client.Capture("lobby-selection");
    client.Click(*list.obj.at(0));

    ASSERT_TRUE(client.Await([&] { return Main::commonCtrl->myLobbyName != firstLobby; }));
    client.Settle();
    EXPECT_FALSE(Layer() || Main::commonCtrl->ConnectBanner());
    EXPECT_FALSE(client.FindText("Ada"));
}

TEST(LobbySelection, PlacesItsTitleAndEachRowsDetails) {
    Client client;
    client.LogIn();
    for (const auto& [width, height] : {std::pair{1200, 800}, {1920, 1080}}) {
        client.Resize(width, height);
        const CGateway& list = OpenList(client);
        const CGatewayLayer& layer = *Layer();
        const double gsY = Main::gameScaleY;
        const CGatewayObj& row = *list.obj.at(0);
        const Point rowOrigin = row.LocalToGlobal({0, 0});
        const std::optional<Rect> title = client.FindText("Select Lobby");
        // Shown whole: a box of 220 x 19 at scale 1 would cut off the end of these details and the foot of their
        // letters.
        const std::optional<Rect> details = client.FindText(row.Details());
        ASSERT_TRUE(title && details);
        EXPECT_GT(details->width, 220 * gsY);
        const struct {
            const char* part;
            std::optional<Rect> drawn;
            Rect expected;
        } parts[] = {
            {"title", title, {layer.x + 20 * gsY, layer.y + 1, title->width, title->height}},
            {"details", details, {rowOrigin.x + 64 * gsY, rowOrigin.y + 4, details->width, details->height}},
        };
        for (const auto& part : parts)
            EXPECT_TRUE(DrawnAt(part.drawn, part.expected)) << part.part << " at " << width << " x " << height;
        client.Capture(fmt::format("lobby-selection-{}x{}", width, height));
        Main::commonCtrl->DestroyGatewayLayer();
    }
}

TEST(LobbySelection, ListsLockedLobbiesLastAndScrollsUntilAReleaseAnywhere) {
    Client client;
    client.LogIn();
    HttpStub web;
    std::string page = "\n\n";
    for (int i = 0; i < 40; ++i)
        page += fmt::format("<td></td><td>n</td><td>Hall {}</td><td>h:1</td><td></td><td>{}</td><td>{}</td><td>{}</td>"
                            "<td></td>\n",
                            i, i == 2 ? 100 : i, i == 0, i < 2 ? "0.9" : Main::VERSION);
    web.Serve("/", page);
    Main::settings.gateway = web.Url();

    const CGateway& list = OpenList(client);
    client.Capture("lobby-selection-long");
    ASSERT_EQ(list.obj.size(), CGateway::MAX_ROWS);
    EXPECT_EQ(list.obj[0]->Details(), "Hall 2  -  Online: 100 / 100");
    EXPECT_EQ(list.obj[30]->Details(), "Hall 0  -  Online: 0 / 100 (closed) (0.9)");
    client.Click(*list.obj[0]);
    EXPECT_TRUE(Main::clientShell->bLoggedIn) << "a full lobby takes no click";

    const Point bar{Client::BoundsOf(list).Right() - 10, Client::BoundsOf(list).y + 20};
    client.Drag(bar, {20, 790});
    client.MoveTo(bar);
    EXPECT_TRUE(list.obj.back()->visible);
    EXPECT_FALSE(list.obj.front()->visible);

    client.ClickPicture("img/cross_mo.png");
    EXPECT_FALSE(Layer());
}

TEST(LobbySelection, ADeadGatewayEndsInTheListEveryTime) {
    HttpStub deadGateway;
    Client client({.arguments = {"gateway=" + deadGateway.Url()}});
    client.ClickTile("loginguestbtn.png");
    for (int attempt = 0; attempt < 2; ++attempt) {
        client.Step(100);
        client.Capture("connecting");
        EXPECT_TRUE(client.FindText("Connecting To Gateway..."));
        client.Step(145);
        EXPECT_FALSE(client.ShowsText("Connecting"));
        ASSERT_TRUE(Layer());
        EXPECT_FALSE(client.FindPicture("img/cross_mo.png"));
        Main::commonCtrl->DestroyGatewayLayer();
        Main::commonCtrl->mConnectCtrl->AutoConnect();
    }
}

TEST(LobbySelection, ALateLogInClosesTheListThatTheWaitForcedOpen) {
    Client client;
    client.ClickTile("loginguestbtn.png");
    Main::commonCtrl->CreateGatewayLayer(true);
    client.LogIn();
    EXPECT_FALSE(Layer());
}

} // namespace
} // namespace brisq::test
