#include "velmo/general/CCommonCtrl.h"

#include "support/Client.h"
#include "support/Crowd.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CChallengeCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/CTableCtrl.h"

#include <gmock/gmock.h>

#include <climits>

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
