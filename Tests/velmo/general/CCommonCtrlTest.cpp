#include "velmo/general/CCommonCtrl.h"

#include "support/Client.h"
#include "support/Crowd.h"
#include "support/Placement.h"
#include "velmo/display/adverts/CDailyRunoutsBoard.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CChallengeCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/general/CTableCtrl.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <optional>

namespace brisq::test {
namespace {

class CommonCtrl : public testing::Test {
protected:
    CommonCtrl() { client.LogIn(); }

    static CCommonCtrl& Common() { return *Main::commonCtrl; }

    /// The inviter in each slot.
    static std::string Inviters() {
        std::string inviters;
        for (const auto& invite : Common().inviteDlg)
            inviters += invite ? invite->ExtraS() : "-";
        return inviters;
    }

    Client client;
};

TEST(VCashFormat, GroupsThousandsAndDropsTheirCents) {
    const std::pair<int, const char*> amounts[] = {
        {5, "$0.05"},       {-250, "-$2.50"},          {99999, "$999.99"},
        {100000, "$1,000"}, {100506789, "$1,005,067"}, {INT_MIN, "-$21,474,836"}};
    for (const auto& [cents, text] : amounts)
        EXPECT_EQ(CCommonCtrl::VCashFormat(cents), text);
    EXPECT_EQ(CCommonCtrl::VCashFormat(12399, false), "$123");
    EXPECT_EQ(CCommonCtrl::VCashFormat(-12345, true, false), "123.45");
}

TEST_F(CommonCtrl, AClothPresetDoesNotBuildOnTheLast) {
    Common().SetClothType(4);
    EXPECT_EQ(Common()._clothColorTransform.blueMultiplier, 0);
    EXPECT_NE(Common()._clothFilter.get_Filter(), ColorMatrixFilter{});
    Common().SetClothType(-12);
    EXPECT_EQ(Common()._clothColorTransform, ColorTransform{});
    EXPECT_EQ(Common()._clothFilter.get_Filter(), ColorMatrixFilter{});
}

TEST_F(CommonCtrl, InvitationsTakeTheLowestFreeSlotAndStayClosable) {
    const auto invite = [&](const std::string& name, int tableIdx) {
        client.Receive(wire::TableInvite{tableIdx, 0, name});
    };
    client.Receive(wire::UserGroup{{MakeUser(0, "a"), MakeUser(1, "b"), MakeUser(2, "c"), MakeUser(3, "d")}});
    invite("a", 1), invite("b", 2), invite("c", 2), invite("b", 3);
    client.Capture("invitations");
    EXPECT_EQ(Inviters(), "abc");
    Common().DestroyInviteDlg(0);
    invite("c", 5), invite("d", 4);
    EXPECT_EQ(Inviters(), "dbc");
    Common().DestroyInviteDlgTableIdx(2);
    EXPECT_EQ(Inviters(), "d--");
}

TEST_F(CommonCtrl, APressOnADialogDoesNotReachTheTabBeneath) {
    const Point tab = Client::Centre(client.FindText("Community").value());
    Common().CreateNoticeDlg("first");
    Common().CreateNoticeDlg("second", CNoticeDlg::SHARE, 0, tab.y - 10);
    EXPECT_FALSE(client.FindText("first"));
    client.Click(tab);
    EXPECT_THAT(client.openedLinks, testing::IsEmpty());
    Common().DestroyNoticeDlg();
    client.Click(tab);
    EXPECT_THAT(client.openedLinks, testing::ElementsAre(Main::settings.communityPage));
}

TEST_F(CommonCtrl, TheRightButtonLetsGoOfTheBallEvenAfterTheTurnHasPassed) {
    client.Practise();
    client.MoveTo({300, 300});
    client.Press(MouseButton::RIGHT);
    EXPECT_TRUE(Common().CueBallGrab());
    Main::tableCtrl->ShownTable()->practice = 0;
    ASSERT_FALSE(Main::tableCtrl->MyShot());
    client.Release(MouseButton::RIGHT);
    EXPECT_FALSE(Common().CueBallGrab());
}

TEST_F(CommonCtrl, AMatchSearchKeepsItsPaceUntilCancelled) {
    client.ClickPicture("img/findmatchbtn.png");
    EXPECT_TRUE(client.FindText("Finding Game."));
    client.Capture("finding-game");
    client.Step(100);
    EXPECT_EQ(client.Sent<wire::SearchStatusRequest>().size(), 0U);
    client.Step(470);
    EXPECT_EQ(client.Sent<wire::FindGameRequest>().size(), 0U);
    client.Step(30);
    EXPECT_EQ(client.Sent<wire::FindGameRequest>().size(), 1U);

    client.ClickTile("cross.png");
    const auto statuses = client.Sent<wire::SearchStatusRequest>();
    ASSERT_EQ(statuses.size(), 2U);
    EXPECT_EQ(statuses[0].value, 1);
    EXPECT_EQ(statuses[1].value, 0);
    client.Step(70);
    EXPECT_FALSE(client.ShowsText("Finding Game"));
}

TEST_F(CommonCtrl, TheLobbysBannersStandWhereTheyAreSet) {
    const double startScale = Main::gameScaleY; // Of the window that the game started in.
    const struct { int width, height; } screens[] = {{1200, 800}, {1920, 1080}, {900, 700}};
    for (const auto& screen : screens) {
        client.Resize(screen.width, screen.height);
        client.Step();
        const auto where = testing::Message() << screen.width << "x" << screen.height;
        const int stageWidth = Stage::Current().StageWidth(), stageHeight = Stage::Current().StageHeight();
        const double scale = std::min(stageWidth / 1024.0, stageHeight / 768.0); // The header's.

        Common().UpdateConnectStatus("Connecting to Lobby");
        client.Step();
        EXPECT_TRUE(DrawnAt(client.FindTile("chatbg.png"), {0, 0, 760, 600})) << where;
        const auto connecting = client.FindText("Connecting to Lobby");
        ASSERT_TRUE(connecting) << where;
        EXPECT_EQ(connecting->x, 260) << where;
        EXPECT_EQ(connecting->y, 200) << where;
        client.Capture(fmt::format("connecting-{}x{}", screen.width, screen.height));
        Common().DestroyConnectStatus();

        Common().gameSearch->StartSearch();
        ASSERT_TRUE(client.RunUntil([&] { return client.FindText("Finding Game...").has_value(); }, 200)) << where;
        const auto banner = client.FindTile("chatbg.png"), cross = client.FindTile("cross.png");
        const auto finding = client.FindText("Finding Game...");
        ASSERT_TRUE(banner && cross) << where;
        // Where "Weekly Ranks" would cover the banner and its cross, they stand just left of the button; where the
        // lobby's name reaches up to them there, they stand under the button and before the name.
        const CButtonRender& ranks = *Main::lobbyCtrl->WeeklyRanksButton();
        const Rect button{ranks.x, ranks.y, ranks.width, ranks.height};
        const Rect name = Main::lobbyCtrl->dailyRunoutsBoard->LobbyNameArea();
        const Rect place{stageWidth - 190.0, Main::lobbyCtrl->GetHeaderHeight() - 55 * scale, banner->width,
                         banner->height};
        Rect expected = place;
        if (expected.Intersects(button))
            expected.x = button.x - expected.width;
        if (expected.Intersects(button) || expected.Intersects(name)) {
            EXPECT_NEAR(banner->Right(), std::min(button.Right(), name.x - 4), 1e-9) << where;
            EXPECT_NEAR(banner->y, button.Bottom() + 1, 1e-9) << where;
        } else {
            EXPECT_NEAR(banner->x, expected.x, 1e-9) << where;
            EXPECT_NEAR(banner->y, expected.y, 1e-9) << where;
        }
        EXPECT_FALSE(banner->Intersects(button)) << where;
        EXPECT_FALSE(banner->Intersects(name)) << where;
        EXPECT_NEAR(banner->height, 30 * scale, 1e-9) << where;
        EXPECT_TRUE(DrawnAt(cross, {banner->Right() - 30 * scale, banner->y, 30 * scale, 30 * scale})) << where;
        // The label starts 10 in and 4 down, or as much less as it is drawn smaller in a banner too low for it. Where
        // its descenders would then come within a pixel of the banner's lower edge, it stands higher, by a pixel.
        const double labelScale = client.FindDrawnText("Finding Game...")->sy;
        EXPECT_NEAR(finding->x, banner->x + 10 * labelScale, 1e-9) << where;
        const double room = banner->Bottom() - client.FindLetters("Finding Game...").value().Bottom();
        EXPECT_GE(room, 1) << where;
        const double lift = banner->y + 4 * labelScale - finding->y;
        EXPECT_TRUE(std::abs(lift) < 1e-9 || (std::abs(lift - 1) < 1e-9 && room - lift < 1)) << where << ": " << lift;
        // The width stays that of the window the game started in, or of the header's scale where that is less,
        // unless the cross, which grows with the window, would then cover the dots: the banner is then just wide
        // enough.
        EXPECT_LE(finding->Right(), cross->x + 1e-9) << where;
        const double width = 165 * std::min(startScale, scale);
        if (scale <= startScale)
            EXPECT_NEAR(banner->width, width, 1e-9) << where;
        else
            EXPECT_TRUE(banner->width > width && std::abs(cross->x - finding->Right()) < 1e-9) << where;
        client.Capture(fmt::format("finding-game-{}x{}", screen.width, screen.height));
        Common().gameSearch->StopSearch();
    }
}

TEST_F(CommonCtrl, CancellingASearchAtATableStartsNoChallenge) {
    client.JoinTable(2, 0);
    Common().gameSearch->StartSearch();
    client.Step(10);
    ASSERT_TRUE(client.FindTile("challengebtn.png"));
    client.ClickTile("cross.png");
    EXPECT_THAT(client.Sent<wire::PracticeRequest>(), testing::IsEmpty());
    EXPECT_EQ(client.Sent<wire::SearchStatusRequest>().back().value, 0);
}

TEST_F(CommonCtrl, TheChallengeGuideWaitsForTheWhiteToBeChosen) {
    client.Practise();
    EXPECT_FALSE(client.ShowsText("Challenge - Basics"));
    Main::gameCtrl->challengeCtrl->SetChallenge(CChallengeCtrl::_BASICS);
    // Only a practice table moves the guide on.
    CTable& table = *Main::tableCtrl->ShownTable();
    table.practice = 0;
    client.Step(5);
    EXPECT_FALSE(client.ShowsText("Challenge - Basics") || client.ShowsText("Click on the 'White'"));
    table.practice = 1;
    client.Step(5);
    EXPECT_TRUE(client.ShowsText("Challenge - Basics") && client.ShowsText("Click on the 'White'"));
    EXPECT_FALSE(client.ShowsText("Great!"));
    Cue& cue = *Main::gameCtrl->console->cue;
    cue.ball_select = 0;
    cue.select = Cue::AIM_CHOSEN;
    client.Step();
    EXPECT_TRUE(client.ShowsText("Great!"));
    client.Capture("challenge-guide");
}

} // namespace
} // namespace brisq::test
