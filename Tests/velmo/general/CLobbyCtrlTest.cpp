#include "velmo/general/CLobbyCtrl.h"

#include "platform/Timer.h"
#include "support/Client.h"
#include "support/Crowd.h"
#include "support/Placement.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/adverts/CDailyRunoutsBoard.h"
#include "velmo/display/dialogs/CJoinTableDlg.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/gui/CChatField.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

namespace brisq::test {
namespace {

using testing::HasSubstr;

class LobbyCtrl : public testing::Test {
protected:
    LobbyCtrl() { client.LogIn(); }

    /// Returns the chat line.
    static std::string Announce(double secondsAhead) {
        Main::lobbyCtrl->ProcessTourneyData(7, double(EpochMilliseconds()) / 1000 + secondsAhead, "Cup", 12);
        return Main::commonCtrl->chatEdit->Messages().back().text;
    }

    static int& CountDown() { return Main::lobbyCtrl->dailyRunoutsBoard->countDownToTourney; }

    Client client;
};

TEST_F(LobbyCtrl, AnnouncesATournament) {
    Main::fbProfileData->fbUID = "a b&c";
    EXPECT_EQ(Announce(5430), "Tournament: Cup - 1 hours, 30 mins - (Entrants: 12) - " + Main::TourneyUrl() +
                                  "/index.php?mode=enter&e_mode=1&t_id=7&tview=ENTER&e_uid=a%20b%26c");
    EXPECT_TRUE(client.ShowsText("(Entrants: 12) - Enter"));
    client.Step(60);
    client.Capture("tournament");

    EXPECT_THAT(Announce(-0.001), HasSubstr("'Cup' Started! Entrants go to 'Tourney Room 1'"));
    EXPECT_NE(CountDown(), CDailyRunoutsBoard::NO_TOURNAMENT);
    Main::TOURNEY_LOBBY = true;
    EXPECT_THAT(Announce(-1e300), testing::StartsWith(" Tournament: Cup Started! - "));
}

TEST_F(LobbyCtrl, ANarrowWindowPutsThePlayersUnderTheTablesSoThatEveryRowKeepsItsButtons) {
    Announce(1000); // With its Tourney Room button.
    // Below a table list 463 wide, a row's Join P2 button would reach the list's scroll bar.
    const struct {
        int width, height;
        bool beside;
    } windows[] = {{1200, 800, true}, {1020, 800, true}, {1005, 800, false},
                   {900, 900, false}, {900, 700, false}, {800, 1000, false}};
    for (const auto& [width, height, beside] : windows) {
        client.Resize(width, height);
        const CTableList& tables = *Main::lobbyCtrl->lobbyTableList;
        const CPlayerList& players = *Main::commonCtrl->playerList;
        const std::string shape = std::to_string(width) + 'x' + std::to_string(height);
        if (beside) {
            EXPECT_EQ(players.x, tables.m_width) << shape;
            EXPECT_EQ(players.y, tables.y) << shape;
        } else {
            EXPECT_EQ(players.x + players.m_width, tables.m_width) << shape;
            EXPECT_GT(players.y, tables.y + tables.m_height) << shape;
            EXPECT_GE(players.SortButtonsArea().y, tables.y + tables.m_height + CTableList::FooterHeight() - 0.01)
                << shape << ": the sort buttons reach into the ticker";
        }
        EXPECT_EQ(tables.m_width + (beside ? players.m_width : 0), width - CLobbyCtrl::lobbyProfileDispWidth) << shape;
        EXPECT_GE(client.FindTile("joinp2_btn.png")->height, 20) << shape;
        EXPECT_LE(client.FindText("Tourney Room")->Bottom(), tables.y + 1) << shape;
        EXPECT_GE(Main::commonCtrl->chatEdit->width, 200) << shape;
        EXPECT_EQ(Main::commonCtrl->chatEdit->x + Main::commonCtrl->chatEdit->width + 40, players.x) << shape;
    }
    client.Capture("lobby-narrow");
}

struct Window {
    int width, height;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << 'x' << window.height;
}

const std::vector<std::string> HEADER_LEADERS{"Winifred Longname", "Bo", "Ada", "Zed"};
const std::vector<int> HEADER_BREAKS{147, 98, 76, 42};
constexpr Window HEADER_WINDOWS[] = {{768, 600}, {800, 600},  {800, 1000}, {768, 1024},  {900, 1200},  {850, 700},
                                     {900, 700}, {1024, 768}, {1200, 800}, {1200, 1000}, {1920, 1080}, {1920, 600}};

/// Whether two areas share more than the pixel that rounding may give them.
bool Overlap(const Rect& a, const Rect& b) {
    constexpr double SLACK = 1;
    return std::min(a.Right(), b.Right()) - std::max(a.x, b.x) > SLACK &&
           std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y) > SLACK;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr double SLACK = 1;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.Right() <= outer.Right() + SLACK &&
           inner.Bottom() <= outer.Bottom() + SLACK;
}

std::string Describe(const Rect& r) {
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", r.x, r.y, r.Right(), r.Bottom());
}

/// A tournament with a long name and leaders of every length, for the header to hold.
void FillTheHeader() {
    Main::lobbyCtrl->ProcessTourneyData(7, double(EpochMilliseconds()) / 1000 + 2 * 86400 + 7 * 3600 + 1800,
                                        "Spring Cup of the Main Hall", 12);
    Main::lobbyCtrl->dailyRunoutsBoard->UpdateLeaderBoard(HEADER_LEADERS, HEADER_BREAKS);
}

void ExpectHeaderPartsApart(Client& client, int width, int height) {
    const auto textLike = [&](const std::regex& pattern, const Rect& within = {-1e9, -1e9, 2e9, 2e9}) {
        std::optional<Rect> found;
        for (const std::string& text : client.Texts())
            if (std::regex_match(text, pattern))
                found = found ? found : client.FindText(text, within);
        return found;
    };
    const auto button = [&](std::string_view label) -> std::optional<Rect> {
        const auto text = client.FindText(label);
        return text ? client.FindTile("buttonbg.png", *text) : std::nullopt;
    };

    client.Step(60); // The clock and the tournament box are drawn again each second.
    const std::string shape = fmt::format("{}x{}", width, height);
    const Rect header{0, 0, double(width), Main::lobbyCtrl->GetHeaderHeight()};
    const Rect near = header.Inflated(0, header.height); // Where a text that left the header is still sought.

    std::vector<std::pair<std::string, std::optional<Rect>>> parts{
        {"Weekly Ranks", button("Weekly Ranks")},
        {"lobby name", client.FindText("Main Hall", near)},
        {"tournament box", client.FindTile("black80.png")},
        {"Community", button("Community")},
        {"Lobby Select", button("Lobby Select")},
        {"Tournaments", client.FindPicture("img/tourneybtn.png")},
        {"Invite Friends", client.FindPicture("img/invitebtn.png")},
        {"Rankings", client.FindPicture("img/rankings_btn.png")},
        {"clock", textLike(std::regex(R"(\d\d [A-Z][a-z]{2} \d\d:\d\d:\d\d)"), near)},
        {"leaders caption", client.FindPicture("img/leaders.png")},
    };
    for (size_t row = 0; row < HEADER_LEADERS.size(); ++row) {
        parts.emplace_back(HEADER_LEADERS[row], client.FindText(HEADER_LEADERS[row], near));
        const std::string figure = std::to_string(HEADER_BREAKS[row]);
        parts.emplace_back(figure, client.FindText(figure, near));
    }
    const std::vector<std::string> sorts{"Idx", "Nme", "Rtn", "Tbl"};
    if (width >= 1200) // Beside the tables the player list's sort tabs stand on the header's lower edge.
        for (const std::string& sort : sorts)
            parts.emplace_back(sort, button(sort));

    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, area] = parts[i];
        ASSERT_TRUE(area) << name << " is missing at " << shape;
        EXPECT_TRUE(Inside(*area, header)) << name << " leaves the header at " << shape << ": " << Describe(*area);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(*area, *parts[j].second))
                << name << ' ' << Describe(*area) << " and " << parts[j].first << ' ' << Describe(*parts[j].second)
                << " overlap at " << shape;
    }

    // What the tournament box holds stays in it, and its lines keep clear of its button.
    const Rect box = *client.FindTile("black80.png");
    const auto room = button("Tourney Room");
    ASSERT_TRUE(room) << shape;
    EXPECT_TRUE(Inside(*room, box)) << "Tourney Room at " << shape << ": " << Describe(*room);
    std::vector<std::string> labels{"Tourney Room", "Weekly Ranks", "Community", "Lobby Select"};
    labels.insert(labels.end(), sorts.begin(), sorts.end());
    for (const std::string& label : labels) // A label's line is higher than its letters, which must lie on it.
        EXPECT_TRUE(Inside(client.FindLetters(label).value(), button(label).value()))
            << label << " at " << shape << ": " << Describe(*client.FindLetters(label)) << " on "
            << Describe(*button(label));
    for (const char* line : {"Next Tournament: ", "Tournament: ", "Entrants: "}) {
        const auto text = textLike(std::regex(std::string(line) + ".*"), box);
        EXPECT_TRUE(text) << line << "stands outside the box at " << shape;
        if (!text)
            continue;
        EXPECT_TRUE(Inside(*text, box)) << line << "at " << shape << ": " << Describe(*text);
        EXPECT_FALSE(Overlap(*text, *room)) << line << "at " << shape << ": " << Describe(*text);
    }
    client.Capture("lobby-header-" + shape);
}

TEST_F(LobbyCtrl, TheHeadersPartsStayApartAndInsideItAtEverySize) {
    FillTheHeader();
    for (const auto& [width, height] : HEADER_WINDOWS) {
        client.Resize(width, height);
        ExpectHeaderPartsApart(client, width, height);
    }
}

std::string WindowName(const testing::TestParamInfo<Window>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

/// The lobby in a window of each size from the start, as it first comes up after the log-in.
class FirstLobby : public testing::TestWithParam<Window> {
protected:
    FirstLobby() : client({.width = GetParam().width, .height = GetParam().height}) { client.LogIn(); }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(Windows, FirstLobby, testing::ValuesIn(HEADER_WINDOWS), WindowName);

TEST_P(FirstLobby, TheHeadersPartsStayApartAndInsideIt) {
    FillTheHeader();
    ExpectHeaderPartsApart(client, GetParam().width, GetParam().height);
}

TEST_F(LobbyCtrl, BothTabsStandOnTheHeaderAsHighAsItsScale) {
    // At 800 x 800 and 800 x 1000 the stage is narrower for its height than the base size, and the header, which
    // grows with the width, is low for the vertical scale.
    for (const auto& [width, height] : {std::pair{1200, 800}, {800, 800}, {800, 1000}, {800, 600}, {1024, 600}}) {
        client.Resize(width, height);
        const std::string shape = fmt::format("{}x{}", width, height);
        const double tabHeight = 25 * std::min(Main::gameScaleX, Main::gameScaleY);
        for (const auto& [label, left] : {std::pair{"Community", 0.0}, {"Lobby Select", 160.0}}) {
            const Rect expected{left, Main::lobbyCtrl->GetHeaderHeight() - tabHeight, 150, tabHeight};
            const std::optional<Rect> background = client.FindTile("buttonbg.png", client.FindText(label).value());
            ASSERT_TRUE(background) << shape << ' ' << label;
            EXPECT_TRUE(DrawnAt(background->Inflated(1, 1), expected)) << shape << ' ' << label;
        }
    }
}

TEST_F(LobbyCtrl, TheFindMatchBannerKeepsOffTheHeadersButtonsAndInsideTheHeader) {
    Announce(1000);
    Main::commonCtrl->gameSearch->StartSearch();
    const auto bannerLetters = [&]() -> std::optional<Rect> {
        for (const char* text : {"Finding Game", "Finding Game.", "Finding Game..", "Finding Game..."})
            if (auto letters = client.FindLetters(text))
                return letters;
        return std::nullopt;
    };
    for (const auto& [width, height] : {std::pair{800, 600}, {800, 1000}, {1024, 600}, {1200, 800}, {1920, 1080}}) {
        client.Resize(width, height);
        client.Step(61); // The label is written again each second.
        const std::string shape = fmt::format("{}x{}", width, height);
        const Rect banner = client.FindTile("chatbg.png").value(), letters = bannerLetters().value();
        for (const char* label : {"Tourney Room", "Weekly Ranks"}) {
            const Rect button = client.FindTile("buttonbg.png", client.FindText(label).value()).value();
            EXPECT_FALSE(Overlap(banner, button))
                << shape << ' ' << label << ' ' << Describe(banner) << " and " << Describe(button);
        }
        EXPECT_FALSE(Overlap(banner, Main::lobbyCtrl->dailyRunoutsBoard->LobbyNameArea())) << shape;
        EXPECT_LE(banner.Bottom(), Main::lobbyCtrl->GetHeaderHeight() + 1) << shape << ' ' << Describe(banner);
        EXPECT_TRUE(Inside(letters, banner)) << shape << ' ' << Describe(letters) << " on " << Describe(banner);
        EXPECT_GE(letters.height, 9) << shape;
    }
    client.Capture("find-match-banner");
}

TEST_F(LobbyCtrl, ThePlayersOwnLinesUnderTheLevelKeepTheirSizeWhereThePanelHasRoomForThem) {
    Main::clientShell->m_users.Me().expirationts = 9e12F; // A member, whose lines begin with the average break.
    CLobbyProfileDisp& panel = *Main::lobbyCtrl->lobbyProfileDisp;
    const Label& lines = *panel.bioStats;
    client.Resize(1200, 800);
    panel.UpdateStats();
    ASSERT_THAT(lines.Text(), HasSubstr("Av Break:"));
    const double size = lines.scaleY; // The membership's line is as wide as the box there.
    for (const auto& [width, height] : {std::pair{1024, 600}, {800, 600}, {800, 1000}}) {
        client.Resize(width, height);
        panel.UpdateStats();
        const std::string shape = fmt::format("{}x{}", width, height);
        EXPECT_NEAR(lines.scaleY, size, 0.02) << shape;
        EXPECT_LE(lines.y + lines.Height(), panel.m_height) << shape;
        EXPECT_GE(lines.y, panel.statsLevel->y + panel.statsLevel->Height()) << shape;
    }
}

/// 0 where a tab is too low for its label's letters at their size.
double TabLabelScale(int height) {
    return height >= 1080 ? 1 : 0;
}

void ExpectHeaderPlaces(Client& client, int windowWidth, int windowHeight) {
    client.Step();
    const std::string shape = fmt::format("{}x{}", windowWidth, windowHeight);
    const int width = Stage::Current().StageWidth(), height = Stage::Current().StageHeight();
    const double tabLabelScale = TabLabelScale(height);
    const double s = height / 768.0, right = width;
    const Rect rankings = client.FindPicture("img/rankings_btn.png").value();
    const Rect invite = client.FindPicture("img/invitebtn.png").value();
    const double backingWidth = invite.width + rankings.width + 30 * s;
    const struct {
        const char* part;
        std::optional<Rect> drawn;
        Rect figure;
    } parts[] = {
        {"Rankings", rankings, {right - 220 * 0.6 * s - 2 * s, 2 * s, 220 * 0.6 * s, 64 * 0.6 * s}},
        {"Invite Friends", invite, {rankings.x - 7 * s - 300 * 0.5 * s, 2 * s, 300 * 0.5 * s, 77 * 0.5 * s}},
        {"Tournaments",
         client.FindPicture("img/tourneybtn.png"),
         {invite.x - 7 * s - 300 * 0.5 * s, 2 * s, 300 * 0.5 * s, 77 * 0.5 * s}},
        {"backing",
         Client::BoundsOf(*Main::lobbyCtrl->bgSurf),
         {right - backingWidth, 0, backingWidth, rankings.height + 5 * s}},
        {"leaders caption", client.FindPicture("img/leaders.png"), {64 * s, 2, 160, 22}},
        // The plate of an engine-drawn button is inset by a pixel.
        {"Weekly Ranks",
         client.FindTile("buttonbg.png", client.FindText("Weekly Ranks").value()),
         {right - 160 - 5 + 1, 65 * s + 1, 160 - 2, 40 - 2}},
    };
    for (const auto& [part, drawn, figure] : parts) {
        ASSERT_TRUE(drawn) << part << " at " << shape;
        EXPECT_NEAR(drawn->x, figure.x, 0.01) << part << " at " << shape;
        EXPECT_NEAR(drawn->y, figure.y, 0.01) << part << " at " << shape;
        EXPECT_NEAR(drawn->width, figure.width, 0.01) << part << " at " << shape;
        EXPECT_NEAR(drawn->height, figure.height, 0.01) << part << " at " << shape;
    }

    for (const char* label : {"Weekly Ranks", "Idx", "Nme", "Rtn", "Tbl", "Tourney Room"})
        EXPECT_DOUBLE_EQ(client.FindDrawnText(label)->sy, 1) << label << " at " << shape;
    for (const char* tab : {"Community", "Lobby Select"}) {
        const double scale = client.FindDrawnText(tab)->sy;
        if (tabLabelScale > 0)
            EXPECT_DOUBLE_EQ(scale, tabLabelScale) << tab << " at " << shape;
        else
            EXPECT_LE(scale, 1) << tab << " at " << shape;
    }
}

TEST_F(LobbyCtrl, TheHeadersButtonsAndCaptionTakeTheirPlacesAndSizes) {
    for (const auto& [width, height] : {std::pair{1200, 800}, {1920, 1080}}) {
        client.Resize(width, height);
        ExpectHeaderPlaces(client, width, height);
    }
}

class FirstHeader : public FirstLobby {};

INSTANTIATE_TEST_SUITE_P(Windows, FirstHeader, testing::Values(Window{1200, 800}, Window{1920, 1080}), WindowName);

TEST_P(FirstHeader, ItsButtonsAndCaptionTakeTheirPlacesAndSizes) {
    ExpectHeaderPlaces(client, GetParam().width, GetParam().height);
}

TEST_F(LobbyCtrl, TheCountDownIsSetRightAgainAfterATable) {
    Announce(1000);
    client.Practise();
    CountDown() = 5000;
    client.LeaveTable();
    EXPECT_LE(CountDown(), 1000);
}

TEST_F(LobbyCtrl, ItsButtonsActOnTheUserOnShow) {
    const wire::UserDetails ada = MakeUser(0, "Ada");
    client.Receive(wire::UserPresent{ada});
    EXPECT_FALSE(client.FindText("Block") || client.ShowsText("[DEBUG]"));
    client.ClickText("Ada");
    client.ClickText("Block");
    const auto blocks = client.Sent<wire::BlockRequest>();
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_TRUE(blocks[0].memberID == ada.db_memberID && blocks[0].block);

    client.ClickText("Chat");
    EXPECT_NE(Main::commonCtrl->imCtrl->GetIdx("Ada"), -1);
    client.ClickPicture("img/tourneybtn.png");
    EXPECT_THAT(client.openedLinks, testing::ElementsAre(Main::TourneyUrl()));
    client.ClickText("Weekly Ranks");
    EXPECT_EQ(client.Sent<wire::WeeklyRanksRequest>().size(), 1U);
}

TEST(LobbyProfile, ALogInShowsThePlayerUnderTheServersName) {
    Client client;
    client.AddPeer("Guest", "earlier");
    client.LogIn();
    EXPECT_EQ(Main::commonCtrl->profileData.friendName, "Guest 2");
}

TEST_F(LobbyCtrl, ADialogKeepsItsPressesFromThePlayerList) {
    client.Receive(wire::UserPresent{MakeUser(0, "Ada")});
    client.Step();
    const Point row = Client::Centre(client.FindText("Ada").value());
    Main::commonCtrl->CreateJoinTableDlg(0, 0, "Table Bet is $5.00", 0);
    Main::commonCtrl->joinTableDlg->MoveTo(row.x - 10, row.y - 10);
    client.Click(row);
    EXPECT_EQ(Main::commonCtrl->profileData.friendUID, client.Uid());
}

TEST_F(LobbyCtrl, TheProfilePanelsListsEndAboveTheWindowsBottom) {
    for (const auto& [width, height] : {std::pair{1200, 800}, {1024, 768}, {800, 600}, {1200, 800}}) {
        client.Resize(width, height);
        client.Step(2);
        const CLobbyProfileDisp& panel = *Main::lobbyCtrl->lobbyProfileDisp;
        for (const Label* list : {panel.statsTitles.get(), panel.statsValues.get(), panel.bioStats.get()}) {
            const auto shown = client.FindText(list->Text());
            ASSERT_TRUE(shown) << width << "x" << height << ": " << list->Text();
            EXPECT_LE(shown->Bottom(), height + 0.5) << width << "x" << height << ": " << list->Text();
        }
        // Where they fit, they keep their own size, and the two columns of figures stay row by row.
        EXPECT_EQ(panel.statsValues->scaleY, panel.statsTitles->scaleY);
        if (height >= 800) {
            EXPECT_EQ(panel.statsTitles->scaleY, 1) << width << "x" << height;
        }
    }
}

} // namespace
} // namespace brisq::test
