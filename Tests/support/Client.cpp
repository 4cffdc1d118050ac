#include "support/Client.h"

#include "ApplicationMain.h"
#include "local-lobby/Accounts.h"
#include "platform/AssetLibrary.h"
#include "platform/Bitmap.h"
#include "platform/Browser.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "support/Peer.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace brisq::test {

namespace {

const char* ShotsFolder() {
    return std::getenv("BRISQ_SHOTS");
}

void Require(bool condition, std::string_view failure) {
    if (!condition)
        throw std::runtime_error(std::string(failure));
}

/// The visible objects of one class, from the bottom up.
template <class T>
void Collect(const DisplayObject& object, std::vector<const T*>& found) {
    if (!object.visible)
        return;
    if (const auto* match = dynamic_cast<const T*>(&object))
        found.push_back(match);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->Children())
            Collect(*child, found);
}

template <class T>
std::vector<const T*> Visible() {
    std::vector<const T*> found;
    Collect(Stage::Current(), found);
    return found;
}

template <class T>
std::vector<const T*> Drawn() {
    std::vector<const T*> found;
    for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
        if (const auto* match = dynamic_cast<const T*>(handle))
            found.push_back(match);
    return found;
}

} // namespace

Client::Client(ClientOptions options) : m_lobbyOptions(std::move(options.lobby)) {
    static bool used = false;
    Require(!std::exchange(used, true), "A process can run only one client: use ctest, or select a single test.");
    SeedRandom(1);
    if (ShotsFolder()) {
        // Pictures of two runs then compare pixel for pixel: the clocks and count-downs show the same times.
        constexpr int64_t NOON_15_JUNE_2026 = 1781524800000;
        PinEpochMilliseconds(NOON_15_JUNE_2026);
        m_lobbyOptions.clock = [] { return EpochMilliseconds(); };
    }
    SetLinkHandler([this](const std::string& url) { openedLinks.push_back(url); });

    std::vector<std::string> arguments{fmt::format("--window-width={}", options.width),
                                       fmt::format("--window-height={}", options.height)};
    if (std::ranges::none_of(options.arguments, [](const std::string& a) { return a.starts_with("gateway="); })) {
        m_lobbyOptions.log = [this](const std::string& line) { lobbyLog.push_back(line); };
        m_lobbyOptions.onRequest = [this](const std::string& uid, wire::ByteView body) {
            if (uid == Uid())
                m_sent.emplace_back(body.begin(), body.end());
        };
        RestartLobby();
        arguments.push_back("gateway=" + m_server->Gateway());
        arguments.push_back(fmt::format("fallbackPort={}", m_server->Port()));
    }
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());

    using Mode = Application::Mode;
    const bool draw = options.draw || ShotsFolder();
    m_client = std::make_unique<ApplicationMain>(CommandLine(arguments), options.window ? Mode::WINDOW
                                                                         : draw         ? Mode::OFFSCREEN
                                                                                        : Mode::HEADLESS);
    Require(RunUntil([] { return Main::titlePage != nullptr; }, 10), "The title page did not appear.");
    Step();
}

Client::~Client() {
    if (!allowUnknownTiles) {
        EXPECT_THAT(Main::renderEngine->UnknownTiles(), testing::IsEmpty());
    }
    EXPECT_THAT(AssetLibrary::Unknown(), testing::IsEmpty()) << "pictures, sounds or texts that are not packed";
    SetLinkHandler(nullptr);
    PinEpochMilliseconds(std::nullopt);
}

void Client::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (m_server)
            m_server->Poll();
        App().Step();
    }
}

bool Client::RunUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int i = 0; i < mostFrames; ++i, Step())
        if (condition())
            return true;
    return condition();
}

bool Client::Await(const std::function<bool()>& condition, double mostSeconds) {
    for (int i = 0; i < mostSeconds * 60; ++i, Step()) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return condition();
}

void Client::LogIn(bool keepPopUps) {
    if (Main::titlePage)
        ClickTile("loginguestbtn.png");
    if (m_server && !keepPopUps)
        m_server->GetAccounts()
            .Open({.name = "Guest", .uid = Uid()}, m_lobbyOptions.guests, m_lobbyOptions.Now())
            .awards.clear();
    Require(Await([] { return Main::clientShell->bLoggedIn; }), "The client did not log in.");
    Settle();
    if (!keepPopUps)
        Main::commonCtrl->DestroyPromoDlg();
    Step();
}

void Client::JoinTable(int tableIdx, int seat) {
    Main::clientShell->SendServerTableJoin(tableIdx, seat, false);
    Require(Await([] { return !Main::commonCtrl->InLobby(); }, 10), "The client did not reach the table.");
    Settle();
}

void Client::Practise() {
    JoinTable(wire::ANY_PRACTICE_TABLE, 0);
}

void Client::LeaveTable() {
    Main::clientShell->SendServerTableExit();
    Require(Await([] { return Main::commonCtrl->InLobby(); }, 10), "The client did not leave the table.");
    Settle();
}

const std::string& Client::Uid() const {
    return Main::fbProfileData->fbUID;
}

void Client::RestartLobby() {
    m_server.reset();
    m_server = std::make_unique<lobby::LobbyServer>(m_lobbyOptions);
    m_lobbyOptions.gatewayPort = m_server->GatewayPort();
    m_lobbyOptions.port = m_server->Port();
}

Peer& Client::AddPeer(const std::string& name, const std::string& uid) {
    Peer& peer = *m_peers.emplace_back(std::make_unique<Peer>(*this, uid.empty() ? name : uid));
    peer.Send(wire::LoginRequest{.version = Main::VERSION, .name = name, .uid = peer.uid, .sex = "male"});
    return peer;
}

void Client::ReceiveBody(wire::ByteView body) {
    Main::clientShell->Receive(body);
    Step();
}

void Client::MoveTo(Point point) {
    const Point inWindow = App().WindowPoint(point);
    App().MouseMove(inWindow.x, inWindow.y);
    Step();
}

void Client::Press(MouseButton button) {
    App().MouseDown(button);
    Step();
}

void Client::Release(MouseButton button) {
    App().MouseUp(button);
    Step();
}

void Client::Click(Point point, MouseButton button) {
    MoveTo(point);
    Press(button);
    Release(button);
}

void Client::Drag(Point from, Point to) {
    MoveTo(from);
    Press();
    MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveTo(to);
    Release();
}

void Client::Wheel(int notches) {
    App().MouseWheel(notches);
    Step();
}

void Client::Type(std::string_view text) {
    while (!text.empty()) {
        const int character = int(utf8::Next(text));
        if (character == '\n')
            Key(KEY_ENTER, KEY_ENTER);
        else
            Key(character < 128 && std::isalnum(character) ? std::toupper(character) : 0, character);
    }
}

void Client::Key(int keyCode, int charCode) {
    App().KeyDown(keyCode, charCode);
    App().KeyUp(keyCode, charCode);
    Step();
}

void Client::Resize(int width, int height) {
    App().Resize(width, height);
    Step();
}

std::vector<std::string> Client::Texts() const {
    std::vector<std::string> texts;
    for (const CRenderText* text : Drawn<CRenderText>())
        texts.push_back(text->str);
    for (const TextField* field : Visible<TextField>())
        texts.push_back(field->Text());
    return texts;
}

bool Client::ShowsText(std::string_view part) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::optional<Rect> Client::FindText(std::string_view text) const {
    return FindText(text, Rect{-1e9, -1e9, 2e9, 2e9});
}

std::optional<Rect> Client::FindText(std::string_view text, const Rect& within) const {
    std::optional<Rect> found;
    const auto consider = [&](const Rect& bounds) {
        if (within.Contains(Centre(bounds).x, Centre(bounds).y))
            found = bounds;
    };
    for (const CRenderText* drawn : Drawn<CRenderText>())
        if (drawn->str == text)
            consider(drawn->Bounds());
    for (const TextField* field : Visible<TextField>())
        if (field->Text() == text)
            consider(BoundsOf(*field));
    return found;
}

const CRenderText* Client::FindDrawnText(std::string_view text) const {
    const CRenderText* found = nullptr;
    for (const CRenderText* drawn : Drawn<CRenderText>())
        if (drawn->str == text)
            found = drawn;
    return found;
}

std::optional<Rect> Client::FindLetters(std::string_view text) const {
    const CRenderText* drawn = FindDrawnText(text);
    if (!drawn)
        return std::nullopt;
    const auto [top, bottom] = drawn->InkRows();
    const Rect line = drawn->Bounds();
    return Rect{line.x, line.y + top, line.width, bottom - top};
}

std::optional<Rect> Client::FindTile(std::string_view image) const {
    return FindTile(image, Rect{-1e9, -1e9, 2e9, 2e9});
}

std::optional<Rect> Client::FindTile(std::string_view image, const Rect& within) const {
    std::optional<Rect> found;
    for (const CRenderSprite* tile : Drawn<CRenderSprite>()) {
        const Rect bounds{tile->x, tile->y, tile->width, tile->height};
        if (tile->image == image && within.Contains(Centre(bounds).x, Centre(bounds).y))
            found = bounds;
    }
    return found;
}

std::optional<Rect> Client::FindPicture(std::string_view path) const {
    const auto picture = AssetLibrary::GetBitmapData(path);
    std::optional<Rect> found;
    for (const Bitmap* bitmap : Visible<Bitmap>())
        if (bitmap->bitmapData == picture)
            found = BoundsOf(*bitmap);
    return found;
}

Rect Client::BoundsOf(const DisplayObject& object) {
    const Rect local = object.LocalBounds();
    const Point first = object.LocalToGlobal({local.x, local.y});
    const Point last = object.LocalToGlobal({local.Right(), local.Bottom()});
    return {first.x, first.y, last.x - first.x, last.y - first.y};
}

void Client::ClickFound(const std::optional<Rect>& found, std::string_view name) {
    Require(found.has_value(), fmt::format("\"{}\" is not on the screen.", name));
    Click(Centre(*found));
}

std::shared_ptr<BitmapData> Client::Screenshot() {
    Step();
    return App().StageScreenshot();
}

std::shared_ptr<BitmapData> Client::WindowPicture() {
    Step();
    return App().Screenshot();
}

void Client::Capture(const std::string& name) {
    if (ShotsFolder())
        App().Screenshot()->SavePng(fmt::format("{}/{}.png", ShotsFolder(), name));
}

} // namespace brisq::test
