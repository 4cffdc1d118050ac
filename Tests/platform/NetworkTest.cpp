#include "platform/StageFixture.h"

#include "platform/BitmapData.h"
#include "platform/Browser.h"
#include "platform/PackagedAssets.h"
#include "platform/Socket.h"
#include "platform/URLLoader.h"
#include "platform/backend/Loopback.h"
#include "support/HttpStub.h"

#include <asio/read.hpp>

#include <future>
#include <numeric>

namespace brisq {
namespace {

using asio::ip::tcp;
using testing::ElementsAre;
using testing::IsEmpty;

class SocketTest : public HeadlessStage {
protected:
    SocketTest() {
        socket->onConnect = [this] { log.push_back("connect"); };
        socket->onData = [this](auto bytes) { log.emplace_back(bytes.begin(), bytes.end()); };
        socket->onClose = [this] { log.push_back("close"); };
        socket->onError = [this] { log.push_back("error"); };
    }

    std::string Next() {
        if (!StepUntil([&] { return !log.empty(); }))
            return "nothing";
        std::string first = log.front();
        log.erase(log.begin());
        return first;
    }

    tcp::socket Connect(const std::string& host = "127.0.0.1") {
        socket->Connect(host, port);
        EXPECT_THAT(log, IsEmpty());
        EXPECT_EQ(Next(), "connect");
        return acceptor.accept();
    }

    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    const int port = acceptor.local_endpoint().port();
    std::unique_ptr<Socket> socket = std::make_unique<Socket>();
};

TEST_F(SocketTest, KeepsWhatThePeerIsNotReadyFor) {
    tcp::socket peer = Connect("localhost");
    std::vector<uint8_t> sent(12 << 20), received(sent.size());
    std::iota(sent.begin(), sent.begin() + 1000, 0);
    std::iota(sent.end() - 1000, sent.end(), 7);
    socket->Write(std::span(sent).first(sent.size() - 500));
    socket->Write(std::span(sent).last(500));

    auto reader = std::async(std::launch::async, [&] {
        asio::read(peer, asio::buffer(received));
        asio::write(peer, asio::buffer("thanks", 6));
    });
    EXPECT_EQ(Next(), "thanks");
    socket->Close();
    reader.get();
    EXPECT_TRUE(received == sent);
}

TEST_F(SocketTest, GivesUpAPeerThatNeverReads) {
    const tcp::socket peer = Connect();
    const std::vector<uint8_t> mebibyte(1 << 20);
    for (int i = 0; i < 64; ++i)
        socket->Write(mebibyte);
    EXPECT_EQ(Next(), "close");
}

TEST_F(SocketTest, SurvivesAClosedPeerAndConnectsAgain) {
    Connect().close();
    for (int i = 0; i < 3; ++i)
        socket->Write(std::array<uint8_t, 1>{1});
    EXPECT_EQ(Next(), "close");
    EXPECT_FALSE(socket->Connected());

    tcp::socket peer = Connect();
    asio::write(peer, asio::buffer("late", 4));
    socket->Close();
    app.Step();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SocketTest, ReportsAFailedConnectBetweenFrames) {
    acceptor.close();
    for (const int badPort : {port, 0, 65536 + port}) {
        socket->Connect("127.0.0.1", badPort);
        EXPECT_THAT(log, IsEmpty());
        EXPECT_EQ(Next(), "error");
    }
}

TEST(LoopbackTest, LocalhostNamesAreNeverLookedUp) {
    const std::vector<tcp::endpoint> loopback = {{asio::ip::address_v4::loopback(), 80},
                                                 {asio::ip::address_v6::loopback(), 80}};
    for (const char* name : {"localhost", "LocalHost", "localhost.", "lobby.localhost", "a.b.LOCALHOST."})
        EXPECT_EQ(backend::LocalhostEndpoints(name, 80), loopback) << name;
    for (const char* name : {"", ".", "localhost.example", "mylocalhost", "localhost..", "127.0.0.1", "local"})
        EXPECT_THAT(backend::LocalhostEndpoints(name, 80), IsEmpty()) << name;
}

TEST_F(SocketTest, MayBeDestroyedInItsOwnCallback) {
    tcp::socket peer = Connect();
    socket->onData = [this](auto bytes) {
        socket.reset();
        log.emplace_back(bytes.begin(), bytes.end());
    };
    asio::write(peer, asio::buffer("bye", 3));
    peer.close();
    EXPECT_EQ(Next(), "bye");
    app.Step();
    EXPECT_THAT(log, IsEmpty());
}

class URLLoaderTest : public HeadlessStage {
protected:
    std::optional<std::string> Get(const std::string& url) {
        std::optional<std::string> result = "never completed";
        loader.LoadText(url, [&](auto text) { result = text; });
        EXPECT_TRUE(loader.Busy());
        StepUntil([&] { return !loader.Busy(); });
        return result;
    }

    HttpStub server;
    URLLoader loader;
};

TEST_F(URLLoaderTest, FollowsRedirectsButOnlyOnTheWebAndWithinLimits) {
    const std::string file = "file://" + LoadPackagedAssets() + "manifest/default.json";
    server.Serve("/text", "hello");
    server.Serve("/moved", "", 302, "Location: /text\r\n");
    server.Serve("/loop", "", 302, "Location: /loop\r\n");
    server.Serve("/local", "", 302, "Location: " + file + "\r\n");
    server.Serve("/huge", std::string(9 << 20, 'x'));
    EXPECT_EQ(Get(server.Url("/moved")), "hello");
    for (const std::string& url : {server.Url("/missing"), server.Url("/loop"), server.Url("/local"),
                                   server.Url("/huge"), file, server.Url("/text") + '\0', std::string()})
        EXPECT_EQ(Get(url), std::nullopt) << url;
}

TEST_F(URLLoaderTest, LoadsPicturesAndEndsWithItsLoader) {
    LoadPackagedAssets();
    server.Serve("/picture", AssetLibrary::GetText("img/ball_textures/shadow.png"));
    server.Serve("/text", "no picture");
    const auto record = [this](const auto& picture) { log.push_back(picture ? "picture" : "null"); };

    URLLoader().LoadPicture(server.Url("/picture"), record);
    auto doomed = std::make_unique<URLLoader>();
    doomed->LoadPicture(server.Url("/picture"), record);
    doomed->LoadPicture(server.Url("/text"), [&](const auto& picture) {
        doomed.reset();
        record(picture);
        loader.LoadPicture(server.Url("/picture"), record);
    });
    StepUntil([&] { return log.size() >= 2; });
    EXPECT_THAT(log, ElementsAre("null", "picture"));
}

TEST_F(URLLoaderTest, TheBlockingRequestNeverGoesUnencrypted) {
    server.Serve("/", "plain");
    EXPECT_EQ(BlockingHttpsGet(server.Url("/")), std::nullopt);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST(BrowserTest, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    SetLinkHandler([&](const std::string& address) { opened.push_back(address); });
    for (const char* refused : {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                                " http://a.example", "http://a.example/\n"})
        EXPECT_FALSE(OpenLink(refused)) << refused;
    EXPECT_TRUE(OpenLink("WWW.a.example"));
    EXPECT_TRUE(OpenLink("https://a.example/" + PercentEncode("é /&~")));
    SetLinkHandler(nullptr);
    EXPECT_THAT(opened, ElementsAre("http://WWW.a.example", "https://a.example/%C3%A9%20%2F%26~"));
}

} // namespace
} // namespace brisq
