#include "velmo/comms/CConnectCtrl.h"

#include "support/Chat.h"
#include "support/Client.h"
#include "support/Hex.h"
#include "support/HttpStub.h"
#include "support/Peer.h"
#include "velmo/comms/CDisconnectCtrl.h"
#include "velmo/comms/MySocket.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CTableCtrl.h"

#include <asio/read.hpp>
#include <gmock/gmock.h>

namespace brisq::test {
namespace {

using namespace testing;
using asio::ip::tcp;

constexpr const char* OVERLAY = "click anywhere to login";

CConnectCtrl& Connection() {
    return *Main::commonCtrl->mConnectCtrl;
}

bool LoggedIn() {
    return Main::clientShell->bLoggedIn;
}

/// A server that does only what the test does, byte by byte.
struct BareServer {
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    tcp::socket socket{io};

    /// Takes the client over, and gives the first frame's body.
    wire::Bytes Adopt(Client& client) {
        Connection().ConnectToServer("127.0.0.1", acceptor.local_endpoint().port());
        acceptor.accept(socket);
        client.Await([&] { return socket.available() > 0; });
        return Read().at(0);
    }

    wire::Bytes ReadBytes() {
        wire::Bytes bytes(socket.available());
        asio::read(socket, asio::buffer(bytes));
        return bytes;
    }

    /// The bodies that have arrived.
    std::vector<wire::Bytes> Read() { return wire::FrameParser().Feed(ReadBytes()).bodies; }

    void Write(const wire::Bytes& bytes) { asio::write(socket, asio::buffer(bytes)); }
};

TEST(Connection, TheClientFindsTheLobbyAndSeesAnotherUserArriveAndLeave) {
    Client client;
    client.LogIn();
    EXPECT_EQ(Connection().m_gPort, client.Server().Port());
    EXPECT_FALSE(Main::commonCtrl->ConnectBanner());

    Peer& bob = client.AddPeer("Bob");
    EXPECT_TRUE(Main::commonCtrl->playerList->Find("Bob"));
    EXPECT_THAT(Chat().back(), StartsWith("Bob logged in "));
    bob.Disconnect();
    client.Settle();
    EXPECT_FALSE(Main::commonCtrl->playerList->Find("Bob"));
    EXPECT_THAT(Chat().back(), StartsWith("Bob signed out at "));
}

TEST(Connection, AGuestWhoseUidIsTakenGoesByTheOneThatTheLobbyGivesIt) {
    constexpr const char* SAME_MOMENT = "-1932761088"; // Guests take their uid from the time of day.
    Client client;
    Peer& other = client.AddPeer("Eve", SAME_MOMENT);
    client.MoveTo(Client::Centre(client.FindTile("loginguestbtn.png").value()));
    client.Press();
    Main::fbProfileData->fbUID = SAME_MOMENT;
    client.Release();
    ASSERT_TRUE(client.Await(LoggedIn));
    client.Settle();

    EXPECT_NE(client.Uid(), SAME_MOMENT);
    EXPECT_EQ(Main::clientShell->m_users.Me().uid, client.Uid());
    EXPECT_TRUE(Main::commonCtrl->playerList->Find(SAME_MOMENT)) << "the other guest is still there";
    EXPECT_THAT(other.Received<wire::UserLogin>(), SizeIs(1));
    client.JoinTable(3, 0);
    EXPECT_EQ(Main::clientShell->m_users.Me().seatIdx, 0) << "the client knows its own seat by its new uid";
}

TEST(Connection, WithNoLobbyForThisVersionTheDownloadIsOffered) {
    HttpStub gateway;
    gateway.Serve("/netvoral_bq?newver=1&time=",
                  "<tr>head<tr><td><td><td><td>h:1</td><td><td>0</td><td>false</td><td>1.9.07</td>");
    Client client({.arguments = {"gateway=" + gateway.Url()}});
    client.ClickTile("loginguestbtn.png");
    ASSERT_TRUE(client.Await([&] { return client.ShowsText("Update available! v1.9.07"); }));
    EXPECT_THAT(Chat().back(), StartsWith("Version 1.9.05 is required to login."));
    EXPECT_FALSE(Main::commonCtrl->ConnectBanner()) << "it would run out and open the lobby selection";
    client.Capture("update-notice");

    client.ClickText("Download");
    EXPECT_THAT(client.openedLinks, ElementsAre(Main::settings.downloadPage));
    EXPECT_TRUE(client.App().QuitRequested());
}

TEST(Connection, ALostConnectionBringsUpTheOverlayUntilAClickHasLoggedInAgain) {
    Client client;
    client.LogIn();
    client.AddPeer("Bob").Join(3, 1);
    client.JoinTable(3, 0);
    client.StopLobby();
    ASSERT_TRUE(client.Await([&] { return client.ShowsText(OVERLAY); }));
    client.Capture("lost-connection");

    client.Click({600, 500});
    client.Step(30);
    EXPECT_TRUE(Main::commonCtrl->InLobby());
    EXPECT_TRUE(client.ShowsText(OVERLAY)) << "while the lobby is still down";
    client.Capture("lost-connection-retry");

    Main::commonCtrl->CreateGatewayLayer(true); // As when the connection banner runs out.
    ASSERT_TRUE(client.Await([] { return !Main::commonCtrl->gatewaylayer; }))
        << "an empty list must not cover the overlay";

    client.RestartLobby();
    client.Click({600, 500});
    ASSERT_TRUE(client.Await(LoggedIn));
    client.Step(15);
    EXPECT_FALSE(client.ShowsText(OVERLAY));
    EXPECT_FALSE(Main::clientShell->m_users.Find("Bob"));
    EXPECT_TRUE(Main::tableCtrl->m_tables[3].IsEmpty());
    client.Capture("logged-in-again");
    client.Practise();
}

TEST(Connection, TheOverlayShowsAtOnceFirstThenFadesOutAndBackIn) {
    Client client;
    client.LogIn();
    Main::commonCtrl->CreateDisconnectCtrl();
    CDisconnectCtrl& overlay = *Main::commonCtrl->mDisconnectCtrl;
    const auto alphas = [&](int frames) {
        std::vector<double> seen;
        for (int frame = 0; frame < frames; ++frame) {
            client.Step();
            seen.push_back(overlay.visible ? overlay.Alpha() : -1);
        }
        return seen;
    };
    const auto near = [](double alpha) { return DoubleNear(alpha, 1e-9); };
    client.Step(2);
    EXPECT_FALSE(overlay.visible) << "while connected";

    overlay.Connect(false);
    EXPECT_THAT(alphas(3), Each(DoubleEq(1)));
    overlay.Connect(true);
    const std::vector<double> out = alphas(14);
    EXPECT_THAT(
        std::vector(out.begin(), out.begin() + 9),
        ElementsAre(near(0.9), near(0.8), near(0.7), near(0.6), near(0.5), near(0.4), near(0.3), near(0.2), near(0.1)));
    EXPECT_EQ(out.back(), -1) << "gone once faded out";
    EXPECT_FALSE(client.ShowsText(OVERLAY));

    overlay.Connect(false);
    EXPECT_THAT(alphas(10), ElementsAre(near(0.1), near(0.2), near(0.3), near(0.4), near(0.5), near(0.6), near(0.7),
                                        near(0.7), near(0.7), near(0.7)));
    EXPECT_TRUE(client.ShowsText(OVERLAY));
}

TEST(Connection, TheOverlaysLinesStandOnTheStagesMiddleOverOneVeilOnTheWholeStage) {
    Client client({.draw = true});
    client.LogIn();
    Main::commonCtrl->CreateDisconnectCtrl();
    CDisconnectCtrl& overlay = *Main::commonCtrl->mDisconnectCtrl;
    overlay.Connect(false);
    const struct { int width, height; } screens[] = {{1200, 800}, {900, 700}, {1920, 1080}};
    for (const auto& screen : screens) {
        client.Resize(screen.width, screen.height);
        client.Step(2);
        const auto where = testing::Message() << screen.width << "x" << screen.height;
        const struct {
            const char* text;
            double top;
        } lines[] = {{OVERLAY, 280}, {"You have lost connection from Brisq Pool Server!", 260}};
        std::vector<Rect> texts;
        for (const auto& line : lines) {
            const auto found = client.FindText(line.text);
            ASSERT_TRUE(found) << where << " " << line.text;
            // As high above the middle as on the default stage, 800 high.
            EXPECT_NEAR(Client::Centre(*found).x, Main::_screenWidth / 2, 0.5) << where << " " << line.text;
            EXPECT_NEAR(found->y, Main::_screenHeight / 2 - 400 + line.top, 0.5) << where << " " << line.text;
            texts.push_back(*found);
        }
        client.Capture(fmt::format("lost-connection-{}x{}", screen.width, screen.height));

        // Over the lobby, at its first showing, everything but the words keeps 3 tenths of its light.
        overlay.visible = false;
        const auto bare = client.App().StageScreenshot();
        overlay.visible = true;
        const auto veiled = client.App().StageScreenshot();
        int off = 0, sampled = 0;
        for (int y = 1; y < bare->Height(); y += 13)
            for (int x = 2; x < bare->Width(); x += 29) {
                if (std::ranges::any_of(texts, [&](const Rect& text) { return text.Contains(x, y); }))
                    continue;
                ++sampled;
                for (const int shift : {0, 8, 16})
                    if (std::abs(int(veiled->GetPixel(x, y) >> shift & 0xFF) -
                                 0.3 * int(bare->GetPixel(x, y) >> shift & 0xFF)) > 1.5) {
                        ++off;
                        break;
                    }
            }
        EXPECT_GT(sampled, 1000) << where;
        EXPECT_EQ(off, 0) << where;
    }
}

TEST(Connection, WhatTheOldServerLeftUnfinishedDoesNotSpoilTheNextLogIn) {
    Client client;
    client.LogIn();
    BareServer server;
    EXPECT_EQ(server.Adopt(client),
              Hex("00000001 42525351 '1.9.05' 'Guest' '000000' '" + client.Uid() + "' 'male' '' 00000000"));

    // Half a frame, and a join that holds messages back.
    server.Write(Hex("00000100 00001234 00000004"));
    client.Settle();
    Main::clientShell->Receive(wire::Encode(wire::TableJoin{client.Uid(), 3, 0}));
    ASSERT_TRUE(Main::gameCtrl->bJoiningTable);
    Connection().SwitchLobby("127.0.0.1", client.Server().Port());
    EXPECT_THAT(server.Read(), ElementsAre(Hex("000000FE 42525351")));
    server.socket.close();

    EXPECT_TRUE(client.Await(LoggedIn, 10));
    EXPECT_TRUE(Main::commonCtrl->InLobby());
    EXPECT_FALSE(Main::commonCtrl->mDisconnectCtrl) << "the client asked to leave";
}

TEST(Connection, ChatLinesLeaveOneAFrameAndMessagesWaitForAJoin) {
    Client client;
    client.LogIn();
    BareServer server;
    server.Adopt(client);

    Main::clientShell->SendServerMsgRoom("one", 0);
    Main::clientShell->SendServerMsgRoom("two", 0);
    for (const unsigned expected : {0, 1, 1, 0}) {
        EXPECT_EQ(server.Read().size(), expected);
        client.Step();
    }

    // The join makes a new chat history, so a line that overtook it would be lost.
    wire::Bytes stream = wire::Frame(wire::Encode(wire::TableJoin{client.Uid(), 3, 0, client.Uid()}));
    for (const uint8_t byte : wire::Frame(wire::Encode(wire::JoinRefused{.reason = wire::JoinRefused::TABLE_FULL})))
        stream.push_back(byte);
    server.Write(stream);
    ASSERT_TRUE(client.Await([] { return !Main::commonCtrl->InLobby(); }));
    EXPECT_EQ(Chat().back(), "Table is full");
}

TEST(Connection, DiagnosticWritesOvertakeTheQueueUnframed) {
    Client client;
    client.LogIn();
    BareServer server;
    server.Adopt(client);

    MySocket& socket = *Main::clientSocket;
    Main::clientShell->SendServerMsgRoom("withdrawn", 0);
    socket.sendBytesDebug(Hex("AABB"));
    socket.writeln("Hi");
    EXPECT_TRUE(socket.DeleteFromQueue(MySocket::SEND_QUEUE));
    client.Settle();
    EXPECT_EQ(server.ReadBytes(), Hex("00000006 AABB 4869"));
}

TEST(Connection, ATestConnectionLogsInButIsNotListenedTo) {
    Client client;
    client.LogIn();
    CConnectCtrl::CloseSocket();
    Peer& bob = client.AddPeer("Bob");
    const auto extra = CConnectCtrl::ConnectToServerDebugTest("127.0.0.1", client.Server().Port());
    ASSERT_TRUE(client.Await([&] { return !bob.Received<wire::UserLogin>().empty(); }));
    client.Settle();
    EXPECT_FALSE(Main::clientShell->m_users.Find("Bob"));
    EXPECT_FALSE(client.ShowsText(OVERLAY));

    CConnectCtrl::CloseServerDebugTestClient(*extra);
    EXPECT_TRUE(client.Await([&] { return !bob.Received<wire::UserLogout>().empty(); }));
}

} // namespace
} // namespace brisq::test
