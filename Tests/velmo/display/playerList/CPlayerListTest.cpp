#include "velmo/display/playerList/CPlayerList.h"

#include "platform/AssetLibrary.h"
#include "platform/BitmapData.h"
#include "support/Client.h"
#include "support/Crowd.h"
#include "support/HttpStub.h"
#include "support/Peer.h"
#include "support/Placement.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CListTab.h"
#include "velmo/display/playerList/CPlayerListObj.h"
#include "velmo/display/playerList/CPlayerListTable.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLoadTest.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace brisq::test {
namespace {

using testing::ElementsAre;

class PlayerList : public testing::Test {
protected:
    PlayerList() { client.LogIn(); }

    static CPlayerList& List() { return *Main::commonCtrl->playerList; }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const CPlayerListObj* row : List().SortedRows())
            names.push_back(row->m_name);
        return names;
    }

    void Add(const std::string& name, int rating = 1200, int tableIdx = -1) {
        wire::UserDetails user = MakeUser(m_users++, name);
        user.rating = rating;
        user.tableIdx = tableIdx;
        client.Receive(wire::UserPresent{user});
    }

    Client client;

private:
    int m_users = 0;
};

TEST(PlayerListRow, RatingsHaveFiveTiers) {
    const std::pair<int, int> tiers[] = {{-5, CHARMAP_GREEN},    {1199, CHARMAP_GREEN},  {1200, CHARMAP_BLUE},
                                         {1500, CHARMAP_PURPLE}, {2099, CHARMAP_ORANGE}, {2100, CHARMAP_RED}};
    for (const auto& [rating, charMap] : tiers)
        EXPECT_EQ(CPlayerListObj::RatingFontType(rating), charMap) << rating;
}

/// A player list in a window of the size given, which is also its size at start-up.
class PlayerRowLayout : public testing::TestWithParam<std::pair<int, int>> {
protected:
    PlayerRowLayout() : client({.width = GetParam().first, .height = GetParam().second}) { client.LogIn(); }

    /// The text drawn within the area that begins so.
    static const CRenderText* TextIn(const Rect& area, std::string_view start) {
        for (const RenderHandle* handle : Main::renderEngine->DrawnHandles()) {
            const auto* text = dynamic_cast<const CRenderText*>(handle);
            if (text && text->str.starts_with(start) &&
                area.Contains(Client::Centre(text->Bounds()).x, Client::Centre(text->Bounds()).y))
                return text;
        }
        return nullptr;
    }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(PlayerList, PlayerRowLayout, testing::Values(std::pair{1200, 800}, std::pair{1920, 1080}));

TEST_P(PlayerRowLayout, PlacesEveryPartOfARowAndShowsANewTableInRedUntilTheRowIsDrawnAgain) {
    Peer& ada = client.AddPeer("Ada");
    client.Settle();
    ada.Join(4, 0); // While her row is on show.
    client.Settle();

    const CPlayerList& list = *Main::commonCtrl->playerList;
    const std::vector<CPlayerListObj*> rows = list.SortedRows();
    const auto at = std::ranges::find(rows, "Ada", &CPlayerListObj::m_name);
    ASSERT_NE(at, rows.end());
    ASSERT_EQ(list.y, std::trunc(list.y));
    const double s = Main::gameScaleBaseY;
    const double x = list.x, y = list.y + 2 + (at - rows.begin()) * 55, w = list.m_width - 40, h = 55;
    const Rect row{x, y, w, h};

    const CRenderText* name = TextIn(row, "Ada");
    const CRenderText* rating = TextIn(row, "|");
    const CRenderText* level = TextIn(row, "lvl ");
    const CRenderText* vCash = TextIn(row, "$");
    const CRenderText* table = TextIn(row, "tbl 5");
    for (const CRenderText* text : {name, rating, level, vCash, table})
        ASSERT_TRUE(text);
    const double nameX = x + (h - 2) + 8 * s;
    // In a window taller than 800 the lines overlap as in one 800 high.
    const double lineScale = std::min(s, 800.0 / 768);
    const double ratingY = y + 0.9 * 24 - 5 * lineScale;
    const struct {
        const char* part;
        std::optional<Rect> drawn;
        Rect expected;
    } parts[] = {
        {"background", client.FindTile("tableplayerlistbg.png", row), {x + 2, y, w - 2, h}},
        {"picture", client.FindTile(CPlayerListObj::NO_PICTURE, row), {x + 4, y + 2, h - 2, h - 2}},
        {"name", name->Bounds(), {nameX, y, name->tw, 0.9 * 24}},
        {"rating", rating->Bounds(), {nameX, ratingY, rating->tw, 0.9 * 24}},
        {"level", level->Bounds(), {nameX, ratingY + 0.9 * 24 - 7 * lineScale, level->tw, 0.85 * 24}},
        {"vCash", vCash->Bounds(), {x + w - 2 - vCash->tw, y + h - 0.85 * 24, vCash->tw, 0.85 * 24}},
        {"table", table->Bounds(), {x + w - 2 - table->tw, y, table->tw, 24}},
    };
    for (const auto& part : parts)
        EXPECT_TRUE(DrawnAt(part.drawn, part.expected)) << part.part;
    EXPECT_EQ(table->CharMap() & ~CHARMAP_ON_LIGHT, CHARMAP_RED) << table->str << " as written while on show";
    // A re-layout of the lobby draws every row anew, in its own orange.
    client.Resize(GetParam().first + 10, GetParam().second);
    client.Step();
    const CRenderText* redrawn = TextIn({0, 0, 1e4, 1e4}, "tbl 5");
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->CharMap() & ~CHARMAP_ON_LIGHT, CHARMAP_ORANGE) << redrawn->str << " drawn anew";
    client.Resize(GetParam().first, GetParam().second);
    client.Settle();

    // At its size a name of fourteen W would run 50 pixels into the table's number.
    client.AddPeer("WWWWWWWWWWWWWWWWW").Join(39, 0);
    client.Settle();
    const std::optional<Rect> longName = client.FindText("WWWWWWWWWWWWWW..");
    const std::optional<Rect> farTable = client.FindText("tbl 40*");
    ASSERT_TRUE(longName && farTable);
    EXPECT_GT(farTable->x, longName->Right());
    client.Capture(fmt::format("player-rows-{}x{}", GetParam().first, GetParam().second));
}

/// The same in windows smaller and larger.
class PlayerRowLines : public PlayerRowLayout {};

INSTANTIATE_TEST_SUITE_P(PlayerList, PlayerRowLines,
                         testing::Values(std::pair{1024, 600}, std::pair{1200, 800}, std::pair{1920, 1080},
                                         std::pair{2560, 1440}));

TEST_P(PlayerRowLines, StayAtLeastAsFarApartAsInAWindow800High) {
    // The letters keep their size in every window, and the lines stand so far apart at 1200 x 800.
    const double least = 800.0 / 768;
    const double nameToRating = 0.9 * 24 - 5 * least, ratingToLevel = 0.9 * 24 - 7 * least;
    client.Step();
    const CPlayerList& list = *Main::commonCtrl->playerList;
    const Rect row{list.x, list.y, list.m_width, list.m_height};
    const CRenderText* name = TextIn(row, "Guest");
    const CRenderText* rating = TextIn(row, "|");
    const CRenderText* level = TextIn(row, "lvl ");
    ASSERT_TRUE(name && rating && level);
    EXPECT_GE(rating->Bounds().y - name->Bounds().y, nameToRating - 0.01);
    EXPECT_GE(level->Bounds().y - rating->Bounds().y, ratingToLevel - 0.01);
    if (GetParam().second == 800) {
        EXPECT_NEAR(rating->Bounds().y - name->Bounds().y, nameToRating, 0.01);
        EXPECT_NEAR(level->Bounds().y - rating->Bounds().y, ratingToLevel, 0.01);
    }
}

/// How much redder than blue: the table's orange letters are, the row and the list are not.
int Warmth(uint32_t colour) {
    return int(colour >> 16 & 0xFF) - int(colour & 0xFF);
}

/// The player's own row at a practice table, which the player hosts, drawn in a window of the size given.
class HostsRow : public testing::TestWithParam<std::pair<int, int>> {
protected:
    HostsRow() : client({.draw = true, .width = GetParam().first, .height = GetParam().second}) {
        client.LogIn();
        client.Practise();
    }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(PlayerList, HostsRow,
                         testing::Values(std::pair{800, 600}, std::pair{1024, 600}, std::pair{1200, 800},
                                         std::pair{1366, 768}, std::pair{1920, 1080}, std::pair{2560, 1440}));

TEST_P(HostsRow, KeepsTheTablesAsteriskOnTheRow) {
    const std::vector<std::string> texts = client.Texts();
    const auto table = std::ranges::find_if(
        texts, [](const std::string& text) { return text.starts_with("tbl ") && text.ends_with("*"); });
    ASSERT_NE(table, texts.end());
    const Rect text = client.FindText(*table).value();
    const CPlayerList& list = *Main::commonCtrl->playerList;
    const Rect row = client.FindTile("tableplayerlistbg.png", {list.x, list.y, list.m_width, list.m_height}).value();
    client.Capture(fmt::format("host-row-{}x{}", GetParam().first, GetParam().second));

    // Neither on the row's last column of pixels nor beyond it any of the letters: each pixel there is as warm as it
    // is halfway down the row, where there is no text.
    const std::shared_ptr<BitmapData> shot = client.Screenshot();
    const int last = ToInt(std::ceil(row.Right() - 0.5)) - 1;
    const int plain = ToInt(row.y + row.height / 2);
    for (int x = last; x < last + 3; ++x)
        for (int y = ToInt(text.y); y < ToInt(text.Bottom()); ++y)
            EXPECT_LE(Warmth(shot->GetPixel(x, y)) - Warmth(shot->GetPixel(x, plain)), 30) << x << ", " << y;
}

TEST_F(PlayerList, SortsByEachKeyAndKeepsTiesInSlotOrder) {
    Add("ada", 1500, 3);
    Add("Zed", 1500, 1);
    Add("Bob", 900, 3);
    const std::pair<const char*, std::vector<std::string>> presses[] = {
        {"Rtn", {"ada", "Zed", "Guest", "Bob"}}, {"Rtn", {"Bob", "Guest", "ada", "Zed"}},
        {"Nme", {"Bob", "Guest", "Zed", "ada"}}, {"Tbl", {"Guest", "Zed", "ada", "Bob"}},
        {"Tbl", {"ada", "Bob", "Zed", "Guest"}}, {"Idx", {"Guest", "ada", "Zed", "Bob"}}};
    for (const auto& [button, expected] : presses) {
        client.ClickText(button);
        EXPECT_EQ(Names(), expected) << button;
    }

    List().Remove("ada");
    Add("new");
    EXPECT_THAT(Names(), ElementsAre("Guest", "new", "Zed", "Bob"));
}

TEST_F(PlayerList, ShowsItsFirstRowAgainAfterAChangeUnlessTheGripIsHeld) {
    const auto crowd = AddCrowd(client);
    const double barX = List().x + List().m_width - 20;
    const auto lastShown = [&] { return List().Find(crowd.back().uid)->IsDrawn(); };
    const auto firstShown = [&] { return List().Find(client.Uid())->IsDrawn(); };

    client.MoveTo({barX, List().y + 10});
    client.Press();
    client.MoveTo({barX, 799});
    client.Step();
    client.Receive(wire::RatingUpdate{crowd[0].socketIdx, 1300});
    client.Step();
    EXPECT_TRUE(lastShown()) << "while the grip is held";
    EXPECT_FALSE(firstShown());

    client.Release();
    client.Step(30);
    EXPECT_TRUE(lastShown()) << "let go, until something changes";

    client.Receive(wire::RatingUpdate{crowd[1].socketIdx, 1400});
    client.Step();
    EXPECT_FALSE(lastShown()) << "after a change";
    EXPECT_TRUE(firstShown());

    client.MoveTo({barX, List().y + 10});
    client.Press();
    const Point inWindow = client.App().WindowPoint({barX, 799});
    client.App().MouseMove(inWindow.x, inWindow.y);
    client.App().MouseUp(MouseButton::LEFT);
    client.Step();
    EXPECT_TRUE(lastShown()) << "let go in the frame of the drag's last move";
}

TEST_F(PlayerList, ARowCutsItsNameByCharactersAndTakesAnyTableNumber) {
    Add("Владимирович-Старший", 1200, INT_MAX);
    Add("Fourteen chars", 1200, -7);
    client.Step();
    EXPECT_TRUE(client.FindText("Владимирович-С.."));
    EXPECT_TRUE(client.FindText("Fourteen chars"));
}

TEST_F(PlayerList, OnePressShowsTheProfileAndTwoOpenAConversation) {
    Add("Ada");
    const Point row = Client::Centre(client.FindText("Ada").value());
    client.Click(row);
    client.Step(25);
    client.Click(row);
    EXPECT_EQ(Main::commonCtrl->profileData.friendUID, "Ada");
    EXPECT_EQ(Main::commonCtrl->imCtrl->GetIdx("Ada"), -1);
    client.Click(row);
    EXPECT_NE(Main::commonCtrl->imCtrl->GetIdx("Ada"), -1);
}

TEST_F(PlayerList, AtATableItShowsThatTableUntilEnlarged) {
    Add("Here", 1200, 4);
    Add("Away", 1200, 5);
    client.JoinTable(4, 0);
    EXPECT_THAT(Names(), ElementsAre("Guest", "Here"));

    client.ClickTile("usersicon.png");
    client.ClickText("Away");
    client.Capture("player-list-enlarged");
    ASSERT_TRUE(Main::commonCtrl->listProfileDisp);
    client.Click({List().x - 150, List().y + 20});
    EXPECT_TRUE(List().bUpSized && Main::commonCtrl->listProfileDisp) << "a press on the pop-up closes nothing";
    client.Click({50, 300});
    EXPECT_FALSE(List().bUpSized || Main::commonCtrl->listProfileDisp);

    client.ClickTile("usersicon.png");
    client.LeaveTable();
    const double height = List().m_height;
    client.Click({5, 5});
    EXPECT_EQ(List().m_height, height);
}

TEST_F(PlayerList, APressOnTheProfilePopUpClosesItUnlessTheListIsEnlarged) {
    Add("Ada", 1200, 4);
    client.JoinTable(4, 0);
    const struct {
        bool enlarged;
        bool onInvite; ///< Else on the pop-up's picture, where nothing answers.
    } presses[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const auto& [enlarged, onInvite] : presses) {
        const std::string press =
            fmt::format("{} list, press on {}", enlarged ? "enlarged" : "normal", onInvite ? "Invite" : "the picture");
        if (enlarged != List().bUpSized)
            client.ClickTile("usersicon.png");
        if (!Main::commonCtrl->listProfileDisp) {
            client.Step(30); // Not a double press, which would open a conversation.
            client.ClickText("Ada");
        }
        const std::shared_ptr<CListProfileDisp> popUp = Main::commonCtrl->listProfileDisp;
        ASSERT_TRUE(popUp) << press;
        ASSERT_TRUE(popUp->invite_btn->visible) << press;
        client.ForgetSent();
        client.Click(onInvite ? Client::Centre(Client::BoundsOf(*popUp->invite_btn))
                              : Client::Centre(Client::BoundsOf(*popUp->pictureSquare)));

        EXPECT_EQ(client.Sent<wire::InviteRequest>().size(), onInvite ? 1U : 0U) << press;
        if (onInvite) {
            EXPECT_TRUE(client.ShowsText("Invited Ada to this table")) << press;
        }
        // Only the enlarged list, under its header strip, keeps a pressed pop-up, and stays enlarged.
        EXPECT_EQ(Main::commonCtrl->listProfileDisp != nullptr, enlarged) << press;
        EXPECT_EQ(List().bUpSized, enlarged) << press;
    }
}

TEST_F(PlayerList, FetchesPicturesInTurnAndOnlyForTheUserWhoAsked) {
    HttpStub web;
    web.Serve("/picture", AssetLibrary::GetText("img/noimagem.png"));
    web.Serve("/text", "not a picture");
    for (const char* name : {"leaver", "text", "file", "picture"})
        Add(name);
    List().UpdateImage("leaver", web.Url("/picture/0"), "");
    List().UpdateImage("text", web.Url("/text"), "");
    List().UpdateImage("file", "file:///etc/passwd", "");
    List().UpdateImage("picture", web.Url("/picture/1"), "");
    List().ProcessNewProfileImages();
    List().Remove("leaver");
    List().Add("heir", 7, "heir", 1200, 0, 1, "", "");

    ASSERT_TRUE(client.Await([] { return List().Find("picture")->profileImageBitmapData != nullptr; }));
    EXPECT_THAT(web.Requests(), ElementsAre("/picture/0", "/text", "/picture/1"));
    for (const char* uid : {"heir", "text", "file"})
        EXPECT_FALSE(List().Find(uid)->profileImageBitmapData) << uid;

    // More changes than the engine has cells.
    for (int i = 0; i < 130; ++i)
        List().Find("picture")->SetProfileBitmapData(BitmapData(1, 1));
    client.Practise();
    client.LeaveTable();
    EXPECT_TRUE(client.FindTile(web.Url("/picture/1")));
}

TEST_F(PlayerList, TheSortHeaderChoosesTheKey) {
    const auto header = Main::commonCtrl->playerListTab;
    Main::_contentLayer->AddChild(header);
    header->MoveTo(20, 40);
    client.ClickText("Nme");
    client.Capture("sort-header");
    EXPECT_EQ(List().SortType, CPlayerList::SORT_NAME);
}

TEST_F(PlayerList, TheRosterFollowsTheList) {
    Add("Bartholomew", 1777);
    Add("Seated player", 1200, 2);
    List().RemoveFromRender();
    Main::commonCtrl->playerListTable = std::make_unique<CPlayerListTable>();
    client.Step();
    client.Capture("roster");
    EXPECT_TRUE(client.FindText("Barthol..") && client.FindText("1777"));
    EXPECT_FALSE(client.FindText("Seated .."));
    List().Remove("Bartholomew");
    List().UpdateTable("Seated player", -1);
    EXPECT_FALSE(client.FindText("Barthol.."));
    EXPECT_TRUE(client.FindText("Seated .."));
}

TEST_F(PlayerList, AtATableTheRosterListsThatTableUnderItAndStarsTheHost) {
    client.Practise();
    Add("Seven77", 1500, Main::commonCtrl->myTableIdx);
    Add("Elsewhere", 1500);
    List().RemoveFromRender();
    Main::commonCtrl->playerListTable = std::make_unique<CPlayerListTable>();
    client.Step();
    client.Capture("roster-at-table");
    const auto host = client.FindText("*Guest"), guest = client.FindText("Seven77");
    ASSERT_TRUE(host && guest);
    EXPECT_FALSE(client.FindText("Elsewh.."));
    // Picture and gap to the left of the names; the right edge meets the table area's.
    const double left = Main::_tableWidth + Main::gameCtrl->x - 300 + 4 + 32 + 4;
    EXPECT_NEAR(host->x, left, 2);
    EXPECT_NEAR(guest->x, left, 2);
    EXPECT_GT(host->y, Main::_tableHeight);
    EXPECT_NEAR(guest->y - host->y, 32 + 2, 1);
}

TEST_F(PlayerList, TheLoadTestFillsTheRegistryAndRemovesOnlyItsOwnUsers) {
    Add("Real");
    CLoadTest loadTest;
    for (int i = 0; i < Users::MAX_USERS + 5; ++i)
        loadTest.OnGuestLogin();
    EXPECT_EQ(Names().size(), size_t{Users::MAX_USERS});
    EXPECT_EQ(Names()[2], "testuser0");
    client.Step();
    client.Capture("load-test");
    loadTest.OnGuestLogout();
    EXPECT_EQ(Names().size(), size_t{Users::MAX_USERS - 1});
    for (int i = 0; i < 2000; ++i)
        loadTest.OnGuestLogout();
    EXPECT_THAT(Names(), ElementsAre("Guest", "Real"));
}

} // namespace
} // namespace brisq::test
