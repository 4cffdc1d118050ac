#pragma once

#include "Main.h"
#include "local-lobby/LobbyServer.h"
#include "platform/Application.h"
#include "platform/BitmapData.h"
#include "velmo/comms/wire/Codec.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisq {

class ApplicationMain;
class CRenderText;

namespace test {

class Peer;

struct ClientOptions {
    bool draw = false;   ///< Use real OpenGL, which Screenshot needs.
    bool window = false; ///< Open a real window, which needs a display.
    int width = 1200, height = 800;
    std::vector<std::string> arguments; ///< Launch parameters. Without a gateway= the client gets a lobby of its own.
    lobby::Options lobby{.gatewayPort = 0, .port = 0, .seed = 1};
};

/// The real client with a local lobby beside it, stepped frame by frame and driven as a player would. It starts on
/// the title page. The client's state is global, so a process can have only one: CTest gives each test its own.
///
/// With BRISQ_SHOTS set to a folder, every client draws, and Capture saves pictures there.
class Client {
public:
    explicit Client(ClientOptions options = {});
    /// Fails the test if the client asked for a tile that its atlas lacks.
    ~Client();

    Application& App() const { return Application::Current(); }

    // Time.
    void Step(int frames = 1);
    /// Enough frames for a request to be answered and the answer to be acted on.
    void Settle() { Step(8); }
    /// Steps until the condition holds, and says whether it came to hold.
    bool RunUntil(const std::function<bool()>& condition, int mostFrames = 3000);
    /// The same at the pace of the real game, for what waits on HTTP, other processes or the lobby's clock.
    bool Await(const std::function<bool()>& condition, double mostSeconds = 30);

    // The main road. These throw when they do not arrive.
    /// Presses Guest and waits for the lobby. Unless `keepPopUps`, the promotion and the prize chest are kept away.
    void LogIn(bool keepPopUps = false);
    /// Joins a table, as its row in the list would. Seat -1 watches.
    void JoinTable(int tableIdx, int seat);
    void Practise();
    void LeaveTable();
    const std::string& Uid() const;

    // The lobby.
    lobby::LobbyServer& Server() { return *m_server; }
    void StopLobby() { m_server.reset(); }
    /// On the ports that it had before, with no memory.
    void RestartLobby();
    /// Logs in another user, who speaks the protocol but has no screen. The uid is the name unless given.
    Peer& AddPeer(const std::string& name, const std::string& uid = {});
    /// Hands the client a message as if the server had sent it.
    void Receive(const auto& message) { ReceiveBody(wire::Encode(message)); }
    void ReceiveBody(wire::ByteView body);
    /// The requests of one kind that have reached the lobby from this client since it logged in.
    template <class Request>
    std::vector<Request> Sent() {
        Settle();
        std::vector<Request> requests;
        for (const wire::Bytes& body : m_sent)
            if (auto request = wire::Decode<Request>(body))
                requests.push_back(std::move(*request));
        return requests;
    }
    const std::vector<wire::Bytes>& SentBodies() const { return m_sent; }
    void ForgetSent() { m_sent.clear(); }
    std::vector<std::string> lobbyLog;

    // Input. Each is followed by one frame. Points are the stage's, which the window's own units may be larger than.
    void MoveTo(Point point);
    void Press(MouseButton button = MouseButton::LEFT);
    void Release(MouseButton button = MouseButton::LEFT);
    void Click(Point point, MouseButton button = MouseButton::LEFT);
    void Drag(Point from, Point to);
    void Wheel(int notches);
    void Type(std::string_view text);
    void Key(int keyCode, int charCode = 0);
    /// The window's new size, in its own units.
    void Resize(int width, int height);

    // What is on the screen. The finders give the topmost match; the clickers throw when there is none.
    /// Engine-drawn texts, then the visible text fields.
    std::vector<std::string> Texts() const;
    bool ShowsText(std::string_view part) const;
    /// A text that equals this one.
    std::optional<Rect> FindText(std::string_view text) const;
    /// The same, for a text whose centre lies in this area.
    std::optional<Rect> FindText(std::string_view text, const Rect& within) const;
    /// An engine-drawn text that equals this one, the topmost.
    const CRenderText* FindDrawnText(std::string_view text) const;
    /// Its letters: as wide as the text, and as high as the glyphs of its font set reach.
    std::optional<Rect> FindLetters(std::string_view text) const;
    /// An engine tile, by its normal image.
    std::optional<Rect> FindTile(std::string_view image) const;
    /// The same, for a tile whose centre lies in this area.
    std::optional<Rect> FindTile(std::string_view image, const Rect& within) const;
    /// A visible bitmap of this packaged picture.
    std::optional<Rect> FindPicture(std::string_view path) const;
    static Rect BoundsOf(const DisplayObject& object);
    static Point Centre(const Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }
    void ClickText(std::string_view text) { ClickFound(FindText(text), text); }
    void ClickTile(std::string_view image) { ClickFound(FindTile(image), image); }
    void ClickPicture(std::string_view path) { ClickFound(FindPicture(path), path); }
    void Click(const DisplayObject& object) { Click(Centre(BoundsOf(object))); }

    /// One pixel to a stage pixel, so that a point of the stage finds its pixel.
    std::shared_ptr<BitmapData> Screenshot();
    /// In the window's own pixels, which are larger than the stage's in a large window.
    std::shared_ptr<BitmapData> WindowPicture();
    /// Saves "<name>.png" if BRISQ_SHOTS is set.
    void Capture(const std::string& name);
    /// What was handed to the browser.
    std::vector<std::string> openedLinks;
    /// For a test that means to name a missing tile. A missing picture, sound or text fails every test.
    bool allowUnknownTiles = false;

private:
    void ClickFound(const std::optional<Rect>& found, std::string_view name);

    lobby::Options m_lobbyOptions;
    std::unique_ptr<lobby::LobbyServer> m_server;
    std::unique_ptr<ApplicationMain> m_client;
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::vector<wire::Bytes> m_sent;
};

} // namespace test
} // namespace brisq
