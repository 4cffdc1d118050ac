#include "support/Client.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/adverts/CPostPopUp.h"
#include "velmo/display/adverts/CRakeItIn.h"
#include "velmo/display/adverts/InviteBonus.h"
#include "velmo/display/awards/Award.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/awards/CLevel.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/CCommonCtrl.h"

#include <gmock/gmock.h>

namespace brisq::test {

namespace {

void OpenChest(Client& client, const std::string& picture) {
    const auto& chest = Main::commonCtrl->awardDlg;
    ASSERT_TRUE(client.RunUntil([&] { return chest != nullptr; }, 61));
    const Point centre = chest->LocalToGlobal({250, 200});
    client.Capture(picture + "-closed");
    client.Click(centre);
    client.Click(centre);
    client.Step(160);
    client.Capture(picture + "-open");
    const Award* opened = chest.get();
    EXPECT_TRUE(client.RunUntil([&] { return chest.get() != opened; }, 160));
}

} // namespace

TEST(PrizeChest, FromTheLogInIsRedeemedOnce) {
    Client client;
    client.LogIn(true);
    Main::commonCtrl->DestroyPromoDlg();
    client.Step(200);
    EXPECT_TRUE(client.Sent<wire::AwardRedeemedRequest>().empty());

    OpenChest(client, "chest-lobby");
    EXPECT_TRUE(client.ShowsText("Received:  $5.00 vCash, Welcome to the club!"));
    EXPECT_EQ(client.Sent<wire::AwardRedeemedRequest>().size(), 1u);
    EXPECT_EQ(Main::clientShell->m_users.GetMyVCash(), 10500);
    EXPECT_TRUE(client.Sent<wire::JoinRequest>().empty());
}

TEST(PrizeChest, TheNewestOpensFirstAtATableToo) {
    Client client;
    client.LogIn();
    client.Practise();
    AwardCtrl& queue = *Main::commonCtrl->awardCtrl;
    queue.Add(PRIZE_MEMBERSHIP_DAYS, 30, "A month", 71);
    queue.Add(PRIZE_VIRTUAL_CASH, 12345, "Cash", 72);
    queue.Add(PRIZE_TOTAL, 1, "Unknown", 73);
    queue.Add(-1, 1, "Unknown", 74);

    OpenChest(client, "chest-table");
    OpenChest(client, "chest-days");
    EXPECT_THAT(client.Sent<wire::AwardRedeemedRequest>(),
                testing::ElementsAre(testing::Field(&wire::AwardRedeemedRequest::value, 72),
                                     testing::Field(&wire::AwardRedeemedRequest::value, 71)));
    EXPECT_TRUE(client.Sent<wire::StrikeRequest>().empty());
}

TEST(LevelBadge, RisesOneLevelAtATime) {
    Client client;
    client.LogIn();
    User& me = Main::clientShell->m_users.Me();
    const auto badge = Main::_contentLayer->Add<CLevel>();
    badge->MoveTo(20, 125);
    me.level = me.level_progress = 0;
    badge->Init();
    EXPECT_EQ(badge->level_tf->Text(), "0 / 0 XP");

    me.level = 1;
    badge->Init();
    badge->LevelProgress(400);
    EXPECT_EQ(badge->level_tf->Text(), "300 / 282 XP");
    badge->LevelProgress(200);
    EXPECT_EQ(badge->level_tf->Text(), "218 / 519 XP");
    EXPECT_EQ(me.level, 3);
    client.Step();
    client.Capture("level-badge");
}

TEST(PromoPopUps, SlideTheirLinesInAndClose) {
    Client client;
    client.LogIn();
    CCommonCtrl& common = *Main::commonCtrl;
    common.CreateRakeItInDlg(19, 1);
    Main::_contentLayer->AddChild(common.rakeitinDlg);
    client.Step(120);
    EXPECT_TRUE(client.FindText("(19/20) - Send 1 more invite to stop this pop-up"));
    client.Capture("invite-reminder");
    client.ClickPicture("img/cross.png");
    EXPECT_FALSE(common.rakeitinDlg);

    common.CreateInviteBonusDlg(25);
    Main::_contentLayer->AddChild(common.inviteBonusDlg);
    const auto titleLeft = [&] { return client.FindText("Brisq Pool News!").value().x - common.inviteBonusDlg->x; };
    client.Step(38);
    EXPECT_LT(titleLeft(), 10);
    client.Step(40);
    EXPECT_NEAR(titleLeft(), 10, 1e-9);
    client.Step(10);
    client.Capture("news");
    client.ClickPicture("brisqsnookerad1.png");
    EXPECT_THAT(client.openedLinks, testing::ElementsAre(Main::settings.website));
    client.ClickPicture("img/cross.png");
    EXPECT_FALSE(common.inviteBonusDlg);
}

TEST(SharePopUp, TakesAMessageAndClosesByEitherButton) {
    Client client;
    client.LogIn();
    for (const char* button : {"share/closebtn.png", "share/sharebtn.png"}) {
        Main::PostPopUpNew("Brisq Snooker New User", "Congratulations!! You are user number 1 on Brisq Snooker");
        client.Capture("share");
        client.ClickText("Type your message here...");
        client.Type("Hello");
        EXPECT_TRUE(client.FindText("Hello"));
        client.ClickPicture(button);
        EXPECT_FALSE(Main::postPopup);
    }
}

TEST(SharePopUp, OpensAtTheLogInOfAKnownPlayerUnderThePostTestSwitch) {
    Client client({.arguments = {"posttest=true"}});
    client.LogIn();
    EXPECT_TRUE(client.ShowsText("Congratulations!! You are user number "));
    ASSERT_TRUE(Main::postPopup);
    EXPECT_EQ(Main::postPopup->Parent(), Main::_contentLayer.get());
    client.ClickPicture("share/closebtn.png");
    EXPECT_FALSE(Main::postPopup);
    EXPECT_FALSE(client.ShowsText("Share on Facebook"));
}

} // namespace brisq::test
