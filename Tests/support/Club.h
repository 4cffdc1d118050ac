#pragma once

#include "local-lobby/LobbyServer.h"
#include "support/Proxy.h"
#include "support/RemoteClient.h"
#include "support/Tactics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brisq {

class HttpStub;

namespace test {

/// One of the club's clients, with its own line to the lobby. The actions go through the pointer and do not wait.
struct Member : RemoteClient {
    explicit Member(const char* name) : name(name) {}

    const char* const name;
    std::optional<Proxy> line;
    double speed = 1; ///< Frames for each frame of the club's time: 0 stands still.

    const Standing& Sees() const { return view.standing; }
    bool Shows(std::string_view text);
    /// The recent lines of the chat.
    std::string Chat();

    void ClickText(const char* text);
    void ClickTile(const char* image);
    void ClickPicture(const char* path);
    /// From the lobby's list. Seat -1 watches.
    void Join(int tableIdx, int seat);
    /// Confirms when asked.
    void Leave();
    void Strike(Intent intent);
    void PlaceCueBall(double x, double y);
    /// Declines the choice after a foul, if one is open.
    void PlayOn();
};

/// Three real clients, each in its own process, logged in to one local lobby. Time is the test's: the clients, the
/// lines and the lobby's clock advance together in short rounds, so the load on the machine changes nothing.
/// A wait that does not end throws, and tells what each client shows.
class Club : public testing::Test {
protected:
    Club();
    ~Club() override;
    void SetUp() override;

    Member ann{"Ann"}, bob{"Bob"}, wes{"Wes"};
    const std::array<Member*, 3> members{&ann, &bob, &wes};
    std::function<int()> framesPerRound = [] { return 15; };

    void Run(double seconds);
    /// The lobby's clock stops short of a time-up, which would hide a stall.
    void Until(const std::string& what, const std::function<bool()>& condition);
    /// Until the condition holds, the last shot is judged, and all at a table show the same.
    void UntilAgreed(
        const std::string& what, const std::function<bool()>& condition = [] { return true; });
    /// Puts the lobby's clock forward, so that the shot clock runs out.
    void SkipShotClock();

    /// Ann and Bob sit down at the first table.
    void SitDown();
    /// By the host, in the first seat, in the options dialog.
    void SetUpTable(int gameType, int raceTo);
    void PressStart();
    /// By Wes, at the first table.
    void Watch();

    Member& InSeat(int seat) { return ann.view.seat == seat ? ann : bob; }
    Member& OnTurn() { return InSeat(ann.Sees().turn); }
    Member& OpponentOf(const Member& player) { return &player == &ann ? bob : ann; }
    /// One shot by the player on turn, until all agree on its outcome, which may be the next frame.
    void Play(Intent intent);
    /// The same for a shot that was struck from that standing.
    void FinishShot(const Standing& before);
    /// Clicks a choice in a foul dialog that hands the turn back, and waits until all agree.
    void PutBackIn(const char* choice);

    void Capture(const char* moment);

    std::optional<lobby::LobbyServer> server;
    int strikes = 0, results = 0;            ///< Requests that have reached the lobby.
    std::map<std::string, int> seatRequests; ///< Joins and sits that have reached the lobby, by the sender's uid.
    int reportPairs = 0; ///< Shots that both players have reported. Reports that differ fail the test.

private:
    void Launch(Member& member, int width, int height);
    void Round(bool lobbyClockRuns = true);
    bool Agreed() const;
    void OnRequest(const std::string& uid, wire::ByteView body);

    std::vector<std::unique_ptr<HttpStub>> m_gateways;
    std::chrono::steady_clock::time_point m_now = std::chrono::steady_clock::now(), m_lobbyNow = m_now;
    std::map<int, wire::Bytes> m_firstReports; ///< Of this frame, by shot.
};

} // namespace test
} // namespace brisq
