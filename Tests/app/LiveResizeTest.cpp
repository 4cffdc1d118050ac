#include "support/Client.h"
#include "support/Controllers.h"
#include "support/Inventory.h"
#include "support/Peer.h"
#include "support/Player.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/ShopMessages.h"
#include "velmo/display/adverts/ProvisRankings.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/clothChanger/CClothChanger.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/dialogs/CPromoDlg.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CListTab.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display/widgets/CNumBox.h"
#include "velmo/display/widgets/Panel.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/general/CShotTimer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace brisq::test {
namespace {

/// Runs `work` in a copy of this process, which gives it a client of its own, and hands back what it wrote. The work
/// may wait for Go, so that both processes look at the clock at one moment. Make it before any client, thread or
/// socket of the test's own.
class Forked {
public:
    using AwaitGo = std::function<void()>;

    explicit Forked(const std::function<std::string(const AwaitGo&)>& work) {
        int ends[2], go[2];
        std::fflush(nullptr);
        if (pipe(ends) != 0 || pipe(go) != 0 || (m_process = fork()) < 0)
            throw std::system_error(errno, std::generic_category(), "No process for the fresh window");
        if (m_process == 0) {
            close(ends[0]);
            close(go[1]);
            std::string text;
            try {
                text = work([&go] {
                    char signal = 0;
                    (void)TEMP_FAILURE_RETRY(read(go[0], &signal, 1));
                });
            } catch (const std::exception& error) {
                text = std::string("failed: ") + error.what();
            }
            for (size_t done = 0; done < text.size();) {
                const ssize_t written = write(ends[1], text.data() + done, text.size() - done);
                if (written <= 0)
                    break;
                done += size_t(written);
            }
            _exit(0); // Nothing of the copied test may run again.
        }
        close(ends[1]);
        close(go[0]);
        m_pipe = ends[0];
        m_go = go[1];
    }
    Forked(const Forked&) = delete;
    ~Forked() {
        Go();
        if (m_pipe >= 0)
            close(m_pipe);
        if (m_process > 0)
            waitpid(m_process, nullptr, 0);
    }

    void Go() {
        if (m_go >= 0)
            close(std::exchange(m_go, -1));
    }

    std::string Result() {
        std::string text;
        char buffer[65536];
        for (ssize_t got = 0; (got = TEMP_FAILURE_RETRY(read(m_pipe, buffer, sizeof buffer))) > 0;)
            text.append(buffer, size_t(got));
        return text;
    }

private:
    pid_t m_process = 0;
    int m_pipe = -1, m_go = -1;
};

struct Size {
    int width, height;
};

/// A screen or pop-up, as the player brings it up from the title page.
struct Screen {
    const char* name;
    std::function<void(Client&)> open;
};

wire::RankList FullPage(int myRank) {
    wire::RankList page{0, myRank, {}};
    for (int row = 0; row < 20; ++row)
        page.rows.push_back({fmt::format("Player {}", row + 1), (2200 - 40 * row) * 256 + 100});
    return page;
}

void InLobby(Client& client) {
    client.LogIn();
}

/// At table 1, with Alice watching.
void AtTable(Client& client) {
    client.LogIn();
    Peer& alice = client.AddPeer("Alice");
    client.JoinTable(0, 0);
    alice.Join(0, -1);
    client.Settle();
}

void AtPractice(Client& client) {
    client.LogIn();
    client.Practise();
}

/// At practice, aiming at a red near the top right pocket with the cue ball by the power bar, in the type of control
/// that sets a shot before striking it.
void AimingByThePowerBar(Client& client, Player& player) {
    AtPractice(client);
    Main::g_bContrlType = Main::CONTROL_TYPE_PC_ADVANCE;
    player.Arrange({{0, {3300, 1000}}, {1, {3500, 1600}}});
}

/// Both players have just clicked Start against Ann: the table announces the start.
void MatchStarting(Client& client) {
    client.LogIn();
    Peer& ann = client.AddPeer("Ann");
    client.JoinTable(0, 0);
    ann.Join(0, 1);
    client.Settle();
    ann.Send(wire::StartRequest{0, 1});
    client.ClickTile("gamestartbtn.png");
    client.Settle();
}

/// In a started match against Ann, in which the player may be fouled.
void InMatch(Client& client) {
    MatchStarting(client);
    // The announcements of the start fade out.
    client.RunUntil(
        [] {
            return std::ranges::none_of(TakeInventory(), [](const Drawn& thing) {
                return thing.text == "Game Starting" || thing.text.ends_with("clicked Start");
            });
        },
        600);
}

/// Ann has just won a match of one frame: the table says so above its main line, and the bet flies to her name.
void MatchOver(Client& client) {
    InMatch(client);
    wire::GameOver result{.tableIdx = 0, .winnerSeatIdx = 1, .racksP2 = 1};
    result.seats[0] = {.uid = Main::clientShell->m_users.Me().uid, .name = "Guest"};
    result.seats[1] = {.uid = "Ann", .name = "Ann"};
    client.Receive(result);
    client.Settle();
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"TitlePage", [](Client&) {}},
        {"Lobby", InLobby},
        {"WeeklyRankings",
         [](Client& c) {
             InLobby(c);
             c.Receive(wire::WeeklyRanks{FullPage(345)});
         }},
        {"Rankings",
         [](Client& c) {
             InLobby(c);
             c.Receive(wire::AllTimeRanks{FullPage(3)});
         }},
        {"LobbySelection",
         [](Client& c) {
             InLobby(c);
             Common().CreateGatewayLayer(false);
         }},
        {"LeaderBoard",
         [](Client& c) {
             InLobby(c);
             Common().CreateChallengeLeaderBoard();
         }},
        {"PrizeChest",
         [](Client& c) {
             InLobby(c);
             Common().CreateAward(PRIZE_VIRTUAL_CASH, 500, "A test", 1);
         }},
        {"Promotion",
         [](Client& c) {
             InLobby(c);
             Common().CreatePromoDlg("img/promo/membershippromo_bq.jpg");
         }},
        {"AvatarChooser",
         [](Client& c) {
             InLobby(c);
             Main::lobbyCtrl->ShowAvatarChanger(true);
         }},
        {"Table", AtTable},
        {"Conversation",
         [](Client& c) {
             AtTable(c);
             Common().imCtrl->CreateIM("Alice", true);
         }},
        {"ProfilePopUp",
         [](Client& c) {
             AtTable(c);
             c.ClickText("Alice");
         }},
        // Beside the list enlarged over the table.
        {"ProfilePopUpByTheEnlargedList",
         [](Client& c) {
             AtTable(c);
             c.ClickTile("usersicon.png");
             c.ClickText("Alice");
         }},
        {"BetPanel",
         [](Client& c) {
             AtTable(c);
             Game().betDlg->CreateBetSetDlg();
         }},
        {"Practice", AtPractice},
        // The shot set, with the fine tuner beside the cue ball.
        {"FineTuner",
         [](Client& c) {
             Player player(c);
             AimingByThePowerBar(c, player);
             player.SetShot(Player::BallAt(1));
         }},
        // Still aiming, with "Click again to Set Shot" over the cue ball.
        {"AimingHint",
         [](Client& c) {
             Player player(c);
             AimingByThePowerBar(c, player);
             player.Aim(Player::BallAt(1));
         }},
        {"CueChooser",
         [](Client& c) {
             AtPractice(c);
             Game().CreateCueChangerEx();
         }},
        {"ExitDialog",
         [](Client& c) {
             AtPractice(c);
             Common().CreateExitTableDlg();
         }},
        // With options chosen that differ from the player's and the table's own.
        {"TableSetup",
         [](Client& c) {
             AtPractice(c);
             Game().OnTableSetupPressed();
             Game().tableSetupDlg->graphicsDetailNumBox->Reset(2);
             Game().tableSetupDlg->gametypeNumBox->Reset(2);
             Game().tableSetupDlg->antialiasCheckBox->Reset(!Game().tableSetupDlg->antialiasCheckBox->bChecked);
         }},
        // Open, at the third cloth.
        {"Shop",
         [](Client& c) {
             AtPractice(c);
             Game().ShowShop(true);
             c.Step(60);
             for (int step = 0; step < 2; ++step) {
                 c.Click(Client::Centre(Client::BoundsOf(*Game().shopDlg->_clothChanger->downArrow_spr)));
                 c.Step(30);
             }
         }},
        {"MatchStarting", MatchStarting},
        {"MatchOver", MatchOver},
        {"CueBallRefused",
         [](Client& c) {
             AtPractice(c);
             const Ball& cueBall = *Game().console->balls[0];
             c.MoveTo(TableToStage(cueBall.m_P));
             c.Press(MouseButton::RIGHT);
             c.MoveTo(TableToStage(CVector(2900, 1150))); // Off the D.
             c.Release(MouseButton::RIGHT);
         }},
        {"Foul",
         [](Client& c) {
             InMatch(c);
             Common().CreateFoulDlg();
         }},
        {"FoulAndMiss",
         [](Client& c) {
             InMatch(c);
             Common().CreateFoulMissDlg();
         }},
        {"Join",
         [](Client& c) {
             InLobby(c);
             Common().CreateJoinTableDlg(0, 0, "Join table 1?", 0);
         }},
        {"JoinAtTable",
         [](Client& c) {
             AtTable(c);
             Common().CreateJoinTableDlg(0, 1, "Join table 1?", 1);
         }},
        {"Notice",
         [](Client& c) {
             AtTable(c);
             Common().CreateNoticeDlg("A notice");
         }},
        {"BetAnswer",
         [](Client& c) {
             AtTable(c);
             Common().CreateProposeBetDlg("Bet $1.00?", 100);
         }},
    };
    return screens;
}

/// The window the game starts in, then each size that the player gives it.
const std::vector<std::vector<Size>>& Resizes() {
    static const std::vector<std::vector<Size>> resizes = {
        {{1920, 1080}, {800, 600}},                           // smaller, to 4:3
        {{800, 600}, {2560, 1440}},                           // larger, to 16:9
        {{1200, 800}, {800, 1000}},                           // to a window taller than wide
        {{800, 1000}, {1920, 1080}},                          // from one
        {{2560, 1440}, {1200, 800}},                          // back to the default
        {{1200, 800}, {800, 600}, {1920, 1080}, {1200, 800}}, // down, up and back
        {{1920, 1080}, {5120, 1440}, {1920, 1080}},           // beyond the widest stage and back
        {{1200, 800}, {1440, 2560}, {1200, 800}},             // beyond the narrowest stage and back
    };
    return resizes;
}

class LiveResize : public testing::TestWithParam<std::tuple<size_t, size_t>> {};

std::string Name(const testing::TestParamInfo<LiveResize::ParamType>& info) {
    const auto& [screen, resize] = info.param;
    std::string name = Screens()[screen].name;
    for (const Size& size : Resizes()[resize])
        name += fmt::format("_{}x{}", size.width, size.height);
    return name;
}

/// What a resize changes on purpose, whatever the sizes: it closes the cue chooser, gives the enlarged player list its
/// own size again, as a press beside it does, which closes the profile pop-up by it, the controls help waits again from
/// the start, the table's game buttons stand farther apart than when they were made, and the shot clock's figures are
/// drawn smaller than when they first showed.
void AsAnyResizeLeavesIt(Client& client) {
    if (Main::commonCtrl->InLobby())
        return;
    Game().DestroyCueChangeExDialog();
    if (Common().playerList->bUpSized)
        client.Click({1, 1});
    Game().console->controlsHelper->ResetHelpDelay();
    Game().shotTimer->ReSize();
    if (const auto& buttons = Game().console->gameButtons)
        buttons->Resize();
    Game().betDlg->Resize();
}

/// The pointer stays where the player left it while the window's parts move under it: both pictures are taken with
/// it in the corner, over nothing that lights up.
void PointerAside(Client& client) {
    client.MoveTo({1, 1});
    client.Step();
}

/// One thing drawn, as the comparison sees it: what it is, by whom, and where.
struct Part {
    std::string what;
    Rect box;
};

/// The membership's and the boost's time left, which two clients that logged in a moment apart may show on either
/// side of an hour or a minute; a narrow chat may break its line after the days' number.
const std::regex TIME_LEFT(R"((\d+ )?days?, \d+ hours?|(expires in|ends in) \d+(?="))");

/// On one line, without the time of day, since two clients do not show the same second, and without the time left.
std::string OneLine(std::string text) {
    static const std::regex clock(R"(\d\d?:\d\d(:\d\d)?)");
    text = std::regex_replace(text, clock, "hh:mm");
    text = std::regex_replace(text, TIME_LEFT, "time left");
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\t', ' ');
    return text;
}

/// What is drawn, each part named by its kind, its owners' classes and its text. The places among siblings are left
/// out of the name, since a resize may make a part again, after its siblings. The lobby's ticker runs along its line
/// on a clock of its own, which a resize starts again, and a log-in takes the time that it takes: it is left out, as
/// is a count-down of seconds or minutes, whose letters change width from one to the next, and the season's, which
/// leaves out its units of 0 and so may lose or gain one between the two pictures.
std::vector<Part> Inventory() {
    static const std::regex places("#\\d+"), countDown(R"(\d+ (secs?|mins?)\b|Ends in )");
    std::vector<Part> parts;
    for (const Drawn& thing : TakeInventory()) {
        Part part{OneLine(fmt::format("{} {} \"{}\"", int(thing.kind), std::regex_replace(thing.path, places, ""),
                                      thing.text)),
                  thing.Visible()};
        if (!thing.text.starts_with("Brisq Snooker v") && !std::regex_search(thing.text, countDown))
            parts.push_back(std::move(part));
    }
    return parts;
}

std::string Write(const std::vector<Part>& parts) {
    std::string text;
    for (const auto& [what, box] : parts)
        text += fmt::format("{}\t{}\t{}\t{}\t{}\n", what, box.x, box.y, box.width, box.height);
    return text;
}

std::vector<Part> Read(const std::string& text) {
    std::vector<Part> parts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        Part part{line.substr(0, tab), {}};
        std::istringstream numbers(line.substr(tab + 1));
        numbers >> part.box.x >> part.box.y >> part.box.width >> part.box.height;
        parts.push_back(std::move(part));
    }
    return parts;
}

/// How far apart a part's edges may lie in the two pictures: half a stage pixel. The lobby's clock shows seconds,
/// whose figures differ in width, and the board behind it and the header's button strip, which a narrow window ends
/// beside it, follow its width whenever they are laid out: those may lie 2 apart. A time left, as "29 days, 23 hours"
/// against "30 days, 0 hour", differs in width too, and the profile's box of the player's own lines is drawn smaller
/// to fit its widest line: the box and the shades behind the profile's boxes may lie 12 apart.
double Tolerance(const std::string& what) {
    static const std::regex followsTheClock(R"(CDailyRunoutsBoard|CLobbyCtrl/(CButtonImage|CRankingsBtn|Sprite)[ /])");
    static const std::regex followsTheTimeLeft(R"(time left|CLobbyProfileDisp/Sprite ""$)");
    if (std::regex_search(what, followsTheTimeLeft))
        return 12;
    return std::regex_search(what, followsTheClock) ? 2 : 0.5;
}

/// A line for each part that is not where a part of its name is expected, within its Tolerance on every edge. Parts
/// of one name that match anywhere are set aside first; the rest are paired in order.
std::vector<std::string> Differences(const std::vector<Part>& seen, const std::vector<Part>& expected) {
    std::map<std::string, std::pair<std::vector<Rect>, std::vector<Rect>>> byName;
    for (const Part& part : seen)
        byName[part.what].first.push_back(part.box);
    for (const Part& part : expected)
        byName[part.what].second.push_back(part.box);
    const auto apart = [](const Rect& a, const Rect& b, double tolerance) {
        return std::abs(a.x - b.x) > tolerance || std::abs(a.y - b.y) > tolerance ||
               std::abs(a.width - b.width) > tolerance || std::abs(a.height - b.height) > tolerance;
    };
    const auto text = [](const Rect& r) {
        return fmt::format("({:.1f}, {:.1f}) {:.1f} x {:.1f}", r.x, r.y, r.width, r.height);
    };
    std::vector<std::string> lines;
    for (auto& [what, boxes] : byName) {
        auto& [got, wanted] = boxes;
        const double tolerance = Tolerance(what);
        for (auto part = got.begin(); part != got.end();) {
            const auto match =
                std::ranges::find_if(wanted, [&](const Rect& box) { return !apart(*part, box, tolerance); });
            if (match == wanted.end()) {
                ++part;
                continue;
            }
            wanted.erase(match);
            part = got.erase(part);
        }
        for (size_t i = 0; i < std::max(got.size(), wanted.size()); ++i) {
            if (i >= got.size())
                lines.push_back(fmt::format("{}: missing, expected at {}", what, text(wanted[i])));
            else if (i >= wanted.size())
                lines.push_back(fmt::format("{}: at {}, expected nowhere", what, text(got[i])));
            else
                lines.push_back(fmt::format("{}: at {}, expected at {}", what, text(got[i]), text(wanted[i])));
        }
    }
    return lines;
}

/// Frames for the last resize to be taken up, and for what it set going to end.
constexpr int SETTLE = 30;

// A window resized under a screen leaves every part of it where a window of that size from the start puts it, and
// as large, whatever the sizes were before.
TEST_P(LiveResize, LeavesTheScreenAsAFreshWindowOfTheSameSize) {
    const auto& [screenIndex, resizeIndex] = GetParam();
    const Screen& screen = Screens()[screenIndex];
    const std::vector<Size>& sizes = Resizes()[resizeIndex];
    const Size last = sizes.back();

    Forked fresh([&](const Forked::AwaitGo& awaitGo) {
        Client client({.width = last.width, .height = last.height});
        screen.open(client);
        AsAnyResizeLeavesIt(client);
        client.Step(int(sizes.size()) - 1 + SETTLE); // As many frames as the resized one has.
        PointerAside(client);
        awaitGo(); // The lobby's clock shows minutes, and the header's strip ends beside it.
        client.Capture(fmt::format("fresh-{}", Name({GetParam(), 0})));
        return Write(Inventory());
    });

    Client client({.width = sizes.front().width, .height = sizes.front().height});
    screen.open(client);
    for (size_t i = 1; i < sizes.size(); ++i)
        client.Resize(sizes[i].width, sizes[i].height);
    client.Step(SETTLE);
    PointerAside(client);
    fresh.Go();
    const std::vector<Part> resized = Inventory();
    client.Capture(fmt::format("resized-{}", Name({GetParam(), 0})));

    const std::string expected = fresh.Result();
    ASSERT_FALSE(expected.starts_with("failed") || expected.empty()) << expected;
    const std::vector<std::string> differences = Differences(resized, Read(expected));
    std::string lines;
    for (const std::string& line : differences)
        lines += "\n  " + line;
    EXPECT_TRUE(differences.empty()) << differences.size() << " parts differ from a fresh window:" << lines;
}

// A pop-up that the player has dragged is laid out for the new window as well, but stays where it was put.
TEST(LiveResize, LeavesADraggedPopUpWhereThePlayerPutIt) {
    Client client;
    client.LogIn();
    client.Receive(wire::WeeklyRanks{FullPage(345)});
    const Point grip{Common().provisionalRankingsDlg->x + 20, Common().provisionalRankingsDlg->y + 20};
    client.Drag(grip, {grip.x - 60, grip.y + 40});
    const Point put{Common().provisionalRankingsDlg->x, Common().provisionalRankingsDlg->y};
    ASSERT_NE(put, (Point{grip.x - 20, grip.y - 20})) << "not dragged";

    client.Resize(1920, 1080);
    const DisplayObject& resized = *Common().provisionalRankingsDlg;
    EXPECT_EQ((Point{resized.x, resized.y}), put);
    const double width = resized.Width();
    client.Receive(wire::WeeklyRanks{FullPage(345)});
    EXPECT_NEAR(width, Common().provisionalRankingsDlg->Width(), 0.5) << "as large as one opened in this window";
}

struct DraggedCase {
    const char* name;
    std::function<void(Client&)> open;
    std::function<const Panel&()> popUp;
};

void PrintTo(const DraggedCase& draggedCase, std::ostream* out) {
    *out << draggedCase.name;
}

class DraggedPopUp : public testing::TestWithParam<DraggedCase> {};

// The owner's rule for a pop-up's place in the window gives way to the player's drag, whether the resize opens the
// pop-up again or keeps it.
TEST_P(DraggedPopUp, KeepsThePlaceThatThePlayerGaveIt) {
    Client client;
    GetParam().open(client);
    const Point grip{GetParam().popUp().x + 20, GetParam().popUp().y + 20};
    client.Drag(grip, {grip.x - 60, grip.y + 40});
    const Point put{GetParam().popUp().x, GetParam().popUp().y};
    ASSERT_NE(put, (Point{grip.x - 20, grip.y - 20})) << "not dragged";

    client.Resize(1920, 1080);
    EXPECT_EQ((Point{GetParam().popUp().x, GetParam().popUp().y}), put);
}

INSTANTIATE_TEST_SUITE_P(LiveResize, DraggedPopUp,
                         testing::Values(DraggedCase{"Question",
                                                     [](Client& c) {
                                                         AtTable(c);
                                                         Common().CreateNoticeDlg("Push shot?", CNoticeDlg::PUSH_SHOT);
                                                     },
                                                     []() -> const Panel& { return *Common().noticeDlg; }},
                                         DraggedCase{"Promotion",
                                                     [](Client& c) {
                                                         InLobby(c);
                                                         Common().CreatePromoDlg("img/promo/membershippromo_bq.jpg");
                                                     },
                                                     []() -> const Panel& { return *Common().promoDlg; }}),
                         [](const auto& info) { return std::string(info.param.name); });

class PopUpPlacing : public testing::TestWithParam<const char*> {};

// One resize event lays out the pop-ups of a screen once, wherever the screen's own layout is reached from.
TEST_P(PopUpPlacing, PlacesEachPopUpOncePerResize) {
    Client client;
    std::ranges::find(Screens(), std::string_view(GetParam()), &Screen::name)->open(client);
    int placed = 0;
    const auto popUp = Main::_contentLayer->Add<Panel>();
    popUp->placeInWindow = [&placed](Panel&) { ++placed; };
    client.Resize(800, 600);
    EXPECT_EQ(placed, 1);
    client.Resize(1920, 1080);
    EXPECT_EQ(placed, 2);
}

INSTANTIATE_TEST_SUITE_P(LiveResize, PopUpPlacing, testing::Values("Lobby", "Table", "Practice"),
                         [](const auto& info) { return std::string(info.param); });

struct StripCase {
    const char* name;
    Size from, to;
    bool madeAgain;
};

class SortStrip : public testing::TestWithParam<StripCase> {};

// The player list's sort strip is made again when its scale changes, and only then.
TEST_P(SortStrip, IsMadeAgainOnlyForAnotherScale) {
    const auto& [name, from, to, madeAgain] = GetParam();
    Client client({.width = from.width, .height = from.height});
    client.LogIn();
    const CListTab* before = Common().playerListTab.get();
    client.Resize(to.width, to.height);
    EXPECT_EQ(Common().playerListTab.get() != before, madeAgain);
    EXPECT_EQ(Common().playerListTab->size, CListTab::Fitting());
}

INSTANTIATE_TEST_SUITE_P(LiveResize, SortStrip,
                         testing::Values(StripCase{"OnAStageOfTheSameSize", {1920, 1080}, {2560, 1440}, false},
                                         StripCase{"OnASmallerStage", {1200, 800}, {800, 600}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Main, LiveResize,
                         testing::Combine(testing::Range(size_t{0}, Screens().size()),
                                          testing::Range(size_t{0}, Resizes().size())),
                         Name);

} // namespace
} // namespace brisq::test
