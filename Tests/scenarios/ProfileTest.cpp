#include "platform/Browser.h"
#include "support/Client.h"
#include "support/Peer.h"
#include "support/Placement.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/avatarChanger/CAvatarChanger.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/profile/CFriendsList.h"
#include "velmo/display/profile/CFriendsListObj.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/profile/ProfileStats.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/facebook/FBSession.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/CLobbyCtrl.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

namespace brisq::test {

using testing::HasSubstr;
using testing::Not;

TEST(ProfileStats, RoundAndUnpackTheServersNumbers) {
    User user;
    user.ratingProv = 1234 * 256 + 15;
    user.vcash = -100;
    user.wins = 2;
    user.losses = 1;
    user.bioshottime = 1235;
    const ProfileStats full = ProfileStats::ForPopUp(user, true);
    for (const char* part : {"   1234\n   15\n\n", "$-1.00\n", "67 %\n", "12.4 seconds"})
        EXPECT_THAT(full.values, HasSubstr(part));
    EXPECT_EQ(full.titles,
              "Weekly Rtn:\nWk High Brk:\n\nRating:\nStreak:\nWins:\nLosses:\nGames:\nvCash:\nHighest Rtn:\n"
              "Win Ratio:\n\n50s:\n60s:\n70s:\n80s:\n90s:\n100s:\n147s:\nHigh Break:\nAv Break:\nShot Time:");
    EXPECT_EQ(std::ranges::count(full.titles, '\n'), std::ranges::count(full.values, '\n'));

    user.vcash = 150;
    EXPECT_EQ(ProfileStats::ForLobby(user, false).values, "1200\n$2");
    const ProfileStats teaser = ProfileStats::ForPopUp(user, false);
    EXPECT_EQ(teaser.titles, "Rating:\nvCash:\n\nUpgrade to Member \nto see Full Profile.");
    EXPECT_EQ(teaser.values, "   1200\n   $1.50");
    user.wins = user.losses = INT_MAX;
    EXPECT_THAT(ProfileStats::ForLobby(user, true).values, HasSubstr("2147483647\n2147483647\n2147483647"));
}

TEST(LobbyProfile, ShowsThePickedUserAndOffersOneSearchAtATime) {
    Client client;
    client.LogIn();
    CLobbyProfileDisp& panel = *Main::lobbyCtrl->lobbyProfileDisp;
    EXPECT_THAT(panel.bioStats->Text(), HasSubstr("Membership:"));
    client.Capture("profile-own");

    const std::string name(32, 'W');
    client.AddPeer(name);
    Main::_fbSession->UpdateProfile(name);
    EXPECT_EQ(panel.statsName->Text(), name);
    EXPECT_LE(panel.statsName->Width(), panel.m_width - 20);
    EXPECT_THAT(panel.bioStats->Text(), Not(HasSubstr("Membership:")));
    EXPECT_FALSE(client.FindPicture("img/touchb.png"));
    client.Capture("profile-other");

    panel.TourneyLobbyEnableButtons(false);
    client.Click(*panel._gamePractice_spr);
    EXPECT_TRUE(client.Sent<wire::JoinRequest>().empty());
    panel.TourneyLobbyEnableButtons(true);
    client.Click(*panel._gameSearch_spr);
    EXPECT_TRUE(client.ShowsText("Finding Game"));
    // Dimmed, it keeps the hand but neither lights up nor starts another search.
    client.MoveTo(Client::Centre(Client::BoundsOf(*panel._gameSearch_spr)));
    EXPECT_EQ(client.App().CursorShape(), Cursor::HAND);
    EXPECT_TRUE(client.FindPicture("img/findmatchbtn.png"));
    EXPECT_FALSE(client.FindPicture("img/findmatchbtn_mo.png"));
    Main::commonCtrl->gameSearch->StopSearch();
    client.Click(*panel._gameSearch_spr);
    EXPECT_FALSE(client.ShowsText("Finding Game"));
}

TEST(AvatarChooser, StepsThroughBothListsAndSendsOnlyOnOk) {
    EXPECT_EQ(Avatar::Decode(37).Name(), "M02");
    EXPECT_EQ(Avatar::Decode(36).Name(), "FA01");
    EXPECT_EQ(Avatar::Decode(INT_MIN + 1).Name(), "A01");

    Client client;
    client.LogIn();
    CAvatarChanger& chooser = *Main::lobbyCtrl->avatarChanger;
    client.ClickPicture("img/touchb.png");
    client.Click(*chooser.arrowL);
    EXPECT_TRUE(client.FindPicture("img/avatars/M02.png"));
    client.Capture("avatar");

    // It closes with the lobby, and works again afterwards.
    client.Practise();
    client.LeaveTable();
    EXPECT_FALSE(chooser.visible);
    client.ClickPicture("img/touchb.png");
    for (int i = 0; i < 3; ++i)
        client.Click(*chooser.arrowR);
    client.Click(*chooser.femaleCheckBox);
    EXPECT_TRUE(client.Sent<wire::AvatarRequest>().empty());
    client.Click(*chooser.okBtn);
    EXPECT_EQ(client.Sent<wire::AvatarRequest>().at(0).value, 6);
    EXPECT_EQ(Main::clientShell->m_users.Me().avatarData, 6);
    EXPECT_TRUE(Main::commonCtrl->InLobby()) << "A press reached the table list under the chooser.";
    EXPECT_EQ(Main::mouseOverSpriteLayer, -1);
    EXPECT_FALSE(client.FindPicture("img/noimagem.png"));
    EXPECT_TRUE(client.FindTile("avatar:" + client.Uid()));
    client.AddPeer("Alice").Send(wire::AvatarRequest{-5});
    client.Resize(1920, 1080);
    client.ClickPicture("img/touchb.png");
    EXPECT_TRUE(client.FindTile("avatar:Alice"));
    client.Capture("avatar-chosen");
}

namespace {

struct Window {
    int width, height;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << 'x' << window.height;
}

/// The avatar chooser in a window of each size from the start.
class AvatarChooserLayout : public testing::TestWithParam<Window> {
protected:
    AvatarChooserLayout() : client({.width = GetParam().width, .height = GetParam().height}) { client.LogIn(); }

    Client client;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Windows, AvatarChooserLayout, testing::Values(Window{1200, 800}, Window{900, 700}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_P(AvatarChooserLayout, StandsWhereTheDesignPutsItAndStaysThere) {
    const double width = GetParam().width, height = GetParam().height, s = width / 1024;
    CAvatarChanger& chooser = *Main::lobbyCtrl->avatarChanger;
    client.ClickPicture("img/touchb.png");
    ASSERT_TRUE(chooser.visible);
    client.Capture(fmt::format("avatar-{}x{}", GetParam().width, GetParam().height));
    const Point corner{chooser.x, chooser.y};
    const auto inDialog = [&](const Rect& drawn) {
        return Rect{drawn.x - corner.x, drawn.y - corner.y, drawn.width, drawn.height};
    };
    const auto part = [&](const DisplayObject& object) { return inDialog(Client::BoundsOf(object)); };
    const Rect picture =
        inDialog(client.FindPicture(Avatar::Decode(Main::clientShell->m_users.Me().avatarData).Picture()).value());
    const Rect left = part(*chooser.arrowL), right = part(*chooser.arrowR), ok = part(*chooser.okBtn),
               cross = part(*chooser.cross);

    const struct {
        const char* name;
        double drawn, design;
    } figures[] = {
        {"dialog x", corner.x, width / 2 - 225 * s},
        {"dialog y", corner.y, 0.3 * height},
        {"picture x", picture.x, 75 * s},
        {"picture y", picture.y, 25 * s},
        {"picture width", picture.width, 300 * s},
        {"picture height", picture.height, 300 * s},
        {"arrows' scale", chooser.arrowL->scaleX, s},
        {"left arrow x", left.x, 10 * s},
        {"left arrow y", left.y, 175 * s - left.height / 2},
        {"right arrow x", right.x, 450 * s - right.width - 10 * s},
        {"right arrow y", right.y, 175 * s - right.height / 2},
        {"OK's scale", chooser.okBtn->scaleX, 2 * s},
        {"OK x", ok.x, 450 * s - ok.width - 20 * s},
        {"OK y", ok.y, 350 * s - ok.height - 10 * s},
        {"cross's scale", chooser.cross->scaleX, 1.2 * s},
        {"cross x", cross.x, 450 * s - cross.width - 10 * s},
        {"cross y", cross.y, 10 * s},
    };
    for (const auto& figure : figures)
        EXPECT_NEAR(figure.drawn, figure.design, 1e-6) << figure.name;

    // Each control can be seen whole and pressed.
    const std::pair<const char*, Rect> parts[] = {
        {"picture", picture},
        {"left arrow", left},
        {"right arrow", right},
        {"OK", ok},
        {"cross", cross},
        {"check box", part(*chooser.femaleCheckBox)},
        {"Female", inDialog(client.FindText("Female").value())},
    };
    for (size_t i = 0; i < std::size(parts); ++i) {
        EXPECT_TRUE(parts[i].second.x >= 0 && parts[i].second.y >= 0 && parts[i].second.Right() <= 450 * s &&
                    parts[i].second.Bottom() <= 350 * s)
            << parts[i].first << " leaves the dialog";
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(parts[i].second.Intersects(parts[j].second)) << parts[i].first << " and " << parts[j].first;
    }

    // Shown again in another window, it is laid out for that window, as if first shown there, its picture in the
    // middle between the arrows.
    client.Click(*chooser.cross);
    client.Resize(1920, 1080);
    client.ClickPicture("img/touchb.png");
    const CAvatarChanger& again = *Main::lobbyCtrl->avatarChanger;
    ASSERT_TRUE(again.visible);
    const double s2 = Main::gameScale;
    ASSERT_NE(s2, s);
    EXPECT_NEAR(again.x, Main::stageWidth / 2 - 225 * s2, 1e-6);
    EXPECT_NEAR(again.y, 0.3 * Main::stageHeight, 1e-6);
    EXPECT_EQ(again.scaleX, 1);
    const Rect reopened =
        client.FindPicture(Avatar::Decode(Main::clientShell->m_users.Me().avatarData).Picture()).value();
    EXPECT_NEAR(reopened.x - again.x, 75 * s2, 1e-6);
    EXPECT_NEAR(reopened.y - again.y, 25 * s2, 1e-6);
    EXPECT_NEAR(reopened.width, 300 * s2, 1e-6);
    EXPECT_NEAR(reopened.height, 300 * s2, 1e-6);
}

TEST(ProfilePopUp, InvitesBlocksAndOpensAConversation) {
    Client client;
    client.LogIn();
    Peer& alice = client.AddPeer("Alice");
    client.JoinTable(2, 0);
    alice.Join(2, -1);
    alice.Send(wire::AvatarRequest{8});
    Main::clientShell->m_users.Find("Alice")->bioshottime = 1234;
    client.ClickText("Alice");
    const auto popUp = Main::commonCtrl->listProfileDisp;
    ASSERT_TRUE(popUp);
    client.Capture("profile-pop-up");

    // A table that the registry does not have, as a server may send it, holds no started game.
    Main::clientShell->m_users.Find("Alice")->tableIdx = 77;
    client.Step();
    EXPECT_TRUE(popUp->invite_btn->visible);
    client.Click(*popUp->invite_btn);
    EXPECT_EQ(client.Sent<wire::InviteRequest>().at(0).uid_to, "Alice");
    EXPECT_TRUE(client.ShowsText("Invited Alice to this table"));
    // Beside the list at its normal size, the press that a button answers closes the pop-up too.
    EXPECT_FALSE(Main::commonCtrl->listProfileDisp);
    const auto reopened = [&client] {
        if (!Main::commonCtrl->listProfileDisp) {
            client.Step(30); // Not a double press, which would open a conversation.
            client.ClickText(client.FindText("Alice") ? "Alice" : "Alice [B]");
        }
        return Main::commonCtrl->listProfileDisp;
    };
    for (const char* label : {"UnBlock", "Block"}) {
        client.Click(*reopened()->block_btn);
        client.Settle();
        EXPECT_EQ(reopened()->block_btn->LabelText(), label);
        Main::commonCtrl->DestroyListProfileDisp();
    }
    client.Click(*reopened()->im_btn);
    EXPECT_EQ(Main::commonCtrl->imCtrl->GetIdx("Alice"), 0);
    Main::commonCtrl->imCtrl->HideAllIM();

    // Nothing goes out about a user who has left. Beside the enlarged list the pop-up stays for a second press.
    client.ClickTile("usersicon.png");
    const auto left = reopened();
    ASSERT_TRUE(left);
    alice.Disconnect();
    client.Settle();
    client.ForgetSent();
    ASSERT_TRUE(left->OnStage());
    client.Click(*left->block_btn);
    ASSERT_TRUE(left->OnStage());
    client.Click(*left->invite_btn);
    EXPECT_TRUE(client.Sent<wire::BlockRequest>().empty());
    EXPECT_TRUE(client.Sent<wire::InviteRequest>().empty());
}

class ProfilePopUpAtTheExit : public testing::TestWithParam<bool> {};

// The pop-up belongs to the table's player list, at its size or enlarged: it goes with the list when the player leaves
// the table, rather than stay over the lobby's Find Match.
TEST_P(ProfilePopUpAtTheExit, GoesWithTheTablesList) {
    Client client;
    client.LogIn();
    Peer& alice = client.AddPeer("Alice");
    client.JoinTable(2, 0);
    alice.Join(2, -1);
    client.Settle();
    if (GetParam())
        client.ClickTile("usersicon.png");
    client.ClickText("Alice");
    ASSERT_TRUE(Main::commonCtrl->listProfileDisp);

    client.LeaveTable();
    EXPECT_FALSE(Main::commonCtrl->listProfileDisp);
}

INSTANTIATE_TEST_SUITE_P(ProfilePopUp, ProfilePopUpAtTheExit, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Enlarged" : "AtItsSize"); });

TEST(ProfilePopUp, LaysOutItsHeadingPictureAndColumns) {
    Client client;
    client.LogIn();
    Peer& alice = client.AddPeer("Maximilian Featherstonehaugh", "Alice");
    client.JoinTable(2, 0);
    alice.Join(2, -1);
    client.Settle();
    User& user = *Main::clientShell->m_users.Find("Alice");
    user.bioshottime = 1234;
    user.level = 12;
    for (const auto& [width, height] : {std::pair{1200, 800}, {1920, 1080}}) {
        client.Resize(width, height);
        client.ClickText("Maximilian Fea..");
        const auto popUp = Main::commonCtrl->listProfileDisp;
        ASSERT_TRUE(popUp);
        const double s = Main::gameScaleY;
        const auto at = [](const Label& label) { return Rect{label.x, label.y, label.Width(), label.Height()}; };
        const struct {
            const char* part;
            Rect drawn, expected;
        } parts[] = {
            {"name", at(*popUp->statsName), {3, 3, popUp->statsName->Width(), popUp->statsName->Height()}},
            {"level",
             at(*popUp->statsLevel),
             {300 * s - 48 * s, 4, popUp->statsLevel->Width(), popUp->statsLevel->Height()}},
            {"titles",
             at(*popUp->statsTitles),
             {128 * s + 3 + 10 * s, 5 * s + 30 * s, popUp->statsTitles->Width(), popUp->statsTitles->Height()}},
            {"values",
             at(*popUp->statsValues),
             {128 * s + 3 + 85 * s, 5 * s + 30 * s, popUp->statsValues->Width(), popUp->statsValues->Height()}},
            {"grey square",
             popUp->pictureSquare->graphics.Bounds(),
             {3, 5 * Main::gameScale + 30 * s, 128 * s, 128 * s}},
        };
        for (const auto& part : parts)
            EXPECT_TRUE(DrawnAt(part.drawn, part.expected)) << part.part << " at " << width << " x " << height;
        client.Capture(fmt::format("profile-pop-up-{}x{}", width, height));

        // At their own sizes the shot time would run 15 pixels and more off the pop-up, a level of three digits
        // 8, and this name 160 under the level.
        const double edge = 1 + 300 * s;
        EXPECT_LE(popUp->statsValues->x + popUp->statsValues->Width(), edge + 0.01);
        user.name = "WWWWWWWWWWWWWWWWWWWWWWWWWWW";
        user.level = 100;
        popUp->UpdateStats();
        EXPECT_LE(popUp->statsLevel->x + popUp->statsLevel->Width(), edge + 0.01);
        EXPECT_LE(popUp->statsName->x + popUp->statsName->Width(), popUp->statsLevel->x + 0.01);
        user.name = "Maximilian Featherstonehaugh";
        user.level = 12;
        Main::commonCtrl->DestroyListProfileDisp();
    }
}

TEST(FriendsStrip, OrdersItsTilesByRatingAndScrolls) {
    struct Page : ExternalInterface::Host {
        void Call(const std::string& name, const ExternalInterface::Arguments&) override { calls.push_back(name); }
        void AddCallback(const std::string&, ExternalInterface::Callback) override {}
        std::vector<std::string> calls;
    } page;
    Client client({.arguments = {"socialGraph=http://127.0.0.1:1/"}});
    client.LogIn();
    CFriendsList& strip = *Main::commonCtrl->friendsList;
    strip.UpdateRatingByIdx(-1, 1500);
    Main::_contentLayer->AddChild(Main::commonCtrl->friendsList);
    strip.Add("low", 900);
    strip.Add("high", 1900);
    strip.Add(std::nullopt, 900);
    EXPECT_EQ(strip.obj[1]->x, 2);
    EXPECT_EQ(strip.obj[0]->x, 72);
    EXPECT_EQ(strip.obj[2]->x, 142);
    EXPECT_EQ(strip.titleText->Text(), " Login with Facebook to Invite Friends");

    ExternalInterface::SetHost(&page);
    client.Click(*strip.obj[2]);
    strip.Update("late", 100);
    client.Click(*strip.obj[2]);
    ExternalInterface::SetHost(nullptr);
    EXPECT_THAT(page.calls, testing::IsSupersetOf({"Invite", "Challenge"}));

    client.Receive(wire::FriendsRatings{.firstIdx = -1, .ratings = {1, 2100}});
    EXPECT_EQ(strip.obj[0]->ratingText->Text(), "|T| 2100");
    strip.UpdateTable("low", 77);
    EXPECT_EQ(strip.obj[0]->tableDetailsText->Text(), "tbl 78");

    for (int i = 0; i < 25; ++i)
        strip.Add(std::nullopt, 0);
    client.Capture("friends");
    EXPECT_FALSE(strip.obj[27]->visible);
    client.MoveTo({600, strip.y + 20});
    client.Press();
    strip.MouseMove(600);
    strip.MouseMove(0);
    for (int frame = 0; frame < 60; ++frame)
        strip.Process();
    EXPECT_FALSE(strip.obj[0]->visible);
    EXPECT_TRUE(strip.obj[27]->visible);

    // The thumb has followed to the far end, and drags the tiles back.
    client.Release();
    strip.AddChild(strip.m_ScrollImg);
    const Rect thumb = Client::BoundsOf(*strip.m_ScrollImg);
    EXPECT_NEAR(thumb.Right(), Main::_screenWidth, 1);
    client.MoveTo(Client::Centre(thumb));
    strip.ScrollMouseDown();
    client.MoveTo({0, thumb.y});
    strip.Process();
    EXPECT_EQ(strip.obj[0]->x, 2);
}

} // namespace brisq::test
