#include "support/Club.h"

#include "local-lobby/Accounts.h"
#include "support/Client.h"
#include "support/HttpStub.h"
#include "support/Player.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/dialogs/CExitTableDlg.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CNumBox.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/gui/CChatField.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace brisq::test {

using namespace std::chrono_literals;

namespace {

constexpr auto FRAME = 16667us;
constexpr auto LONGEST_WAIT = 40s; ///< Of the club's time.
constexpr auto GRACE = 20s;        ///< Of real time after that, for a gateway page on a busy machine.

/// Clicks the box's right arrow.
void StepUpTo(Client& client, const CNumBox& box, int value) {
    for (int clicks = value - box.GetValue(); clicks > 0; --clicks) {
        const Rect bounds = Client::BoundsOf(box);
        client.Click({bounds.Right() - 8, Client::Centre(bounds).y});
    }
}

} // namespace

bool Member::Shows(std::string_view text) {
    // The order travels by value, so the text goes in a fixed buffer.
    struct {
        char text[200] = {};
    } order;
    if (text.size() >= sizeof order.text)
        throw std::invalid_argument("A text too long to look for");
    text.copy(order.text, text.size());
    return Do([order](Client& client) { return client.ShowsText(order.text); });
}

std::string Member::Chat() {
    return Do([](Client&) {
        std::string chat;
        for (const auto& message : Main::commonCtrl->chatEdit->Messages())
            chat += message.text + "\n";
        return chat;
    });
}

void Member::ClickText(const char* text) {
    Do([text](Client& client) { client.ClickText(text); });
}

void Member::ClickTile(const char* image) {
    Do([image](Client& client) { client.ClickTile(image); });
}

void Member::ClickPicture(const char* path) {
    Do([path](Client& client) { client.ClickPicture(path); });
}

void Member::Join(int tableIdx, int seat) {
    Do([=](Client& client) {
        constexpr const char* BUTTONS[] = {"watch_btn.png", "joinp1_btn.png", "joinp2_btn.png"};
        const double column = Client::Centre(client.FindTile(BUTTONS[seat + 1]).value()).x;
        client.Click({column, Main::lobbyCtrl->lobbyTableList->y + (tableIdx + 0.3) * CTableList::RowHeight()});
    });
}

void Member::Leave() {
    Do([](Client& client) {
        client.ClickTile("cross.png");
        if (Main::commonCtrl->exitTableDlg)
            client.ClickText("Yes");
    });
}

void Member::Strike(Intent intent) {
    PlayOn();
    Do([intent](Client& client) {
        // The click that set an earlier shot towards the top left pocket may have fallen on the options icon.
        if (Main::gameCtrl->bAddedSetupDlg)
            client.ClickPicture("img/cross.png");
        Player(client).Deliver(ChooseShot(intent));
    });
}

void Member::PlaceCueBall(double x, double y) {
    PlayOn();
    Do([=](Client& client) { Player(client).PlaceCueBall({x, y}); });
}

void Member::PlayOn() {
    if (view.timeUpDialog)
        ClickText("No");
    if (view.foulDialog)
        ClickPicture("img/cross.png");
}

Club::Club() = default;
Club::~Club() = default;

void Club::SetUp() {
    server.emplace(lobby::Options{
        .gatewayPort = 0, .port = 0, .seed = 1, .onRequest = [this](const std::string& uid, wire::ByteView body) {
            OnRequest(uid, body);
        }});
    Launch(ann, 1200, 800);
    Launch(bob, 1920, 1080);
    Launch(wes, 1366, 768);
    for (Member* member : members) {
        server->GetAccounts().Open({.name = member->name, .uid = member->name}, false).awards.clear();
        member->Finish();
        member->Begin([name = member->name](Client& client) {
            client.MoveTo(Client::Centre(client.FindTile("loginguestbtn.png").value()));
            client.App().MouseDown();
            Main::fbProfileData->fbUID = name; // In place of the time of day, which two guests could share.
            client.Release();
        });
    }
    for (Member* member : members)
        member->Finish();
    Until("the log-ins", [&] { return ann.view.loggedIn && bob.view.loggedIn && wes.view.loggedIn; });
    for (Member* member : members)
        member->Do([](Client&) { Main::commonCtrl->DestroyPromoDlg(); });
}

void Club::Launch(Member& member, int width, int height) {
    member.line.emplace(server->Port());
    HttpStub& gateway = *m_gateways.emplace_back(std::make_unique<HttpStub>());
    gateway.Serve("/netvoral_bq", fmt::format("<html>\n<table>\n<tr><td>Id</td></tr>\n<tr><td>1</td><td>Club</td><td>"
                                              "</td><td>127.0.0.1:{}</td><td>40</td><td>0</td><td>false</td><td>1.9.05"
                                              "</td><td>normal</td></tr>\n</table>\n</html>\n",
                                              member.line->Port()));
    member.BeginLaunch(gateway.Port(), width, height);
}

void Club::OnRequest(const std::string& uid, wire::ByteView body) {
    if (wire::Decode<wire::JoinRequest>(body) || wire::Decode<wire::SitRequest>(body))
        ++seatRequests[uid];
    if (const auto strike = wire::Decode<wire::StrikeRequest>(body)) {
        ++strikes;
        m_firstReports.erase(strike->SimEndIdx + 1);
    } else if (wire::Decode<wire::GameOverRequest>(body)) {
        ++results;
    } else if (auto report = wire::Decode<wire::BallState>(body); report && report->bRules) {
        report->strikeID = 0; // Only the striker knows it.
        const auto [first, alone] = m_firstReports.emplace(report->SimEndIdx, wire::Encode(*report));
        if (!alone) {
            ++reportPairs;
            EXPECT_EQ(first->second, wire::Encode(*report)) << "The reports of shot " << first->first << " differ.";
        }
    }
}

void Club::Round(bool lobbyClockRuns) {
    const int frames = framesPerRound();
    m_now += frames * FRAME;
    if (lobbyClockRuns)
        m_lobbyNow += frames * FRAME;

    for (Member* member : members)
        member->line->Poll(m_now);
    server->Poll(m_lobbyNow);
    for (Member* member : members)
        member->line->Poll(m_now);

    std::vector<Member*> present(members.begin(), members.end());
    std::erase_if(present, [](Member* member) { return !member->Alive() || member->speed == 0; });
    for (Member* member : present)
        member->Begin([steps = int(std::ceil(frames * member->speed))](Client& client) { client.Step(steps); });
    for (Member* member : present)
        member->Finish();
}

void Club::Run(double seconds) {
    for (const auto end = m_now + seconds * 1s; m_now < end;)
        Round();
}

void Club::Until(const std::string& what, const std::function<bool()>& condition) {
    for (const auto end = m_now + LONGEST_WAIT; m_now < end; Round())
        if (condition())
            return;
    for (const auto end = std::chrono::steady_clock::now() + GRACE; std::chrono::steady_clock::now() < end;
         Round(false))
        if (condition())
            return;

    Capture("stall");
    std::ostringstream report;
    report << "Waited in vain for " << what << ".";
    for (Member* member : members)
        report << "\n" << member->name << ": " << member->view;
    throw std::runtime_error(report.str());
}

bool Club::Agreed() const {
    const Standing* first = nullptr;
    for (const Member* member : members) {
        if (member->view.tableIdx == -1)
            continue;
        first = first ? first : &member->Sees();
        const bool resultIsDue = first->inPlay && first->ballOn == -1;
        // Between games a newcomer is told nothing of the balls.
        const bool differs = first->inPlay ? member->Sees() != *first : member->Sees().inPlay;
        if (member->view.unjudged || resultIsDue || differs)
            return false;
    }
    return true;
}

void Club::UntilAgreed(const std::string& what, const std::function<bool()>& condition) {
    Until("agreement on " + what, [&] { return Agreed() && condition(); });
}

void Club::SkipShotClock() {
    server->Poll(m_lobbyNow += 50s);
}

void Club::SitDown() {
    ann.Join(0, 0);
    Until("Ann's seat", [&] { return ann.view.seat == 0; });
    bob.Join(0, 1);
    Until("Bob's seat", [&] { return bob.view.seat == 1 && ann.Shows("Click 'Start'"); });
}

void Club::SetUpTable(int gameType, int raceTo) {
    InSeat(0).Do([=](Client& client) {
        const CTableSetup& dialog = *Main::gameCtrl->tableSetupDlg;
        client.ClickTile("settings.png");
        StepUpTo(client, *dialog.gametypeNumBox, gameType);
        StepUpTo(client, *dialog.racetoNumBox, raceTo);
        client.Click(*dialog.okBtn);
    });
    UntilAgreed("the set-up", [&] {
        return std::ranges::all_of(members, [](Member* member) { return member->Shows("Table Setup Changed!"); });
    });
}

void Club::PressStart() {
    ann.ClickTile("gamestartbtn.png");
    bob.ClickTile("gamestartbtn.png");
    UntilAgreed("the start", [&] { return ann.Sees().inPlay; });
}

void Club::Watch() {
    wes.Join(0, -1);
    UntilAgreed("what the watcher finds", [&] { return wes.view.tableIdx == 0; });
}

void Club::Play(Intent intent) {
    const Standing before = ann.Sees();
    OnTurn().Strike(intent);
    FinishShot(before);
}

void Club::FinishShot(const Standing& before) {
    UntilAgreed("a shot", [&] { return ann.Sees().shots != before.shots || ann.Sees().frames != before.frames; });
}

void Club::PutBackIn(const char* choice) {
    const Member& fouler = OpponentOf(OnTurn());
    OnTurn().ClickText(choice);
    UntilAgreed(choice, [&] { return &OnTurn() == &fouler; });
}

void Club::Capture(const char* moment) {
    for (Member* member : members)
        if (member->view.tableIdx != -1)
            member->Do([moment, name = member->name](Client& client) {
                client.Capture(fmt::format("match-{}-{}", moment, name));
            });
}

} // namespace brisq::test
