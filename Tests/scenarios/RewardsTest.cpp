#include "local-lobby/Accounts.h"
#include "support/Client.h"
#include "support/Peer.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/adverts/CPostPopUp.h"
#include "velmo/display/adverts/CRakeItIn.h"
#include "velmo/display/adverts/InviteBonus.h"
#include "velmo/display/awards/Award.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/awards/CLevel.h"
#include "velmo/display/dialogs/CPromoDlg.h"
#include "velmo/display/effects/Confetti.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CTableCtrl.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace brisq::test {

namespace {

/// The pieces in flight of each effect of the open chest: the confetti, then the light beams.
std::vector<int> Flourish() {
    std::vector<int> pieces;
    for (const auto& child : Main::commonCtrl->awardDlg->Children())
        if (const auto* effect = dynamic_cast<const Confetti*>(child.get()))
            pieces.push_back(effect->ActiveParticles());
    return pieces;
}

/// The width of the dark plate under the prize line, or 0 when there is none.
double PrizePlateWidth() {
    for (const auto& child : Main::commonCtrl->awardDlg->Children())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            for (const auto& part : sprite->Children())
                if (dynamic_cast<const Label*>(part.get()))
                    return sprite->Width();
    return 0;
}

void OpenChest(Client& client, const std::string& picture) {
    const auto& chest = Main::commonCtrl->awardDlg;
    ASSERT_TRUE(client.RunUntil([&] { return chest != nullptr; }, 61));
    const Point centre = chest->LocalToGlobal({250, 200});
    client.Capture(picture + "-closed");
    client.Click(centre);
    client.Click(centre);
    ASSERT_TRUE(client.RunUntil([] { return !Flourish().empty(); }, 140));
    client.Step(10);
    const std::vector<int> pieces = Flourish();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_GT(pieces[0], 10) << "confetti";
    EXPECT_EQ(pieces[1], 16) << "light beams";
    EXPECT_GE(PrizePlateWidth(), 48) << "Every prize has its plate, an empty line too.";
    client.Step(15);
    client.Capture(picture + "-open");
    const Award* opened = chest.get();
    EXPECT_TRUE(client.RunUntil([&] { return chest.get() != opened; }, 160));
}

bool ChestOnTheStage() {
    return std::ranges::any_of(Main::_contentLayer->Children(),
                               [](const auto& child) { return dynamic_cast<const Award*>(child.get()) != nullptr; });
}

/// The award of each chest redeemed so far, in order.
std::vector<int> Redeemed(Client& client) {
    std::vector<int> ids;
    for (const wire::AwardRedeemedRequest& request : client.Sent<wire::AwardRedeemedRequest>())
        ids.push_back(request.value);
    return ids;
}

} // namespace

TEST(PrizeChest, FromTheLogInOpensInTheLobbyAndIsRedeemedOnce) {
    constexpr int BONUS_ID = 90;
    Client client;
    client.ClickTile("loginguestbtn.png");
    lobby::Account& account = client.Server().GetAccounts().Open({.name = "Guest", .uid = client.Uid()}, false);
    const int welcomeId = account.awards.at(0).id;
    account.awards.push_back({BONUS_ID, PRIZE_VIRTUAL_CASH, 250, "A bonus"});
    client.LogIn(true);
    Main::commonCtrl->DestroyPromoDlg();
    client.Step(200);
    EXPECT_TRUE(client.Sent<wire::AwardRedeemedRequest>().empty()) << "A chest waits to be opened.";

    // The last one listed comes first. The next one waits until this one has gone, and while the player practises.
    OpenChest(client, "chest-lobby");
    EXPECT_TRUE(client.ShowsText("Received:  $2.50 vCash, A bonus"));
    EXPECT_TRUE(client.Sent<wire::JoinRequest>().empty());
    client.Practise();
    EXPECT_FALSE(client.RunUntil([] { return Main::commonCtrl->awardDlg != nullptr; }, 200));
    client.LeaveTable();
    OpenChest(client, "chest-after-table");
    EXPECT_TRUE(client.ShowsText("Received:  $5.00 vCash, Welcome to the club!"));
    EXPECT_THAT(client.Sent<wire::AwardRedeemedRequest>(),
                testing::ElementsAre(testing::Field(&wire::AwardRedeemedRequest::value, BONUS_ID),
                                     testing::Field(&wire::AwardRedeemedRequest::value, welcomeId)));
    EXPECT_EQ(Main::clientShell->m_users.GetMyVCash(), 10750);

    // The next log-in finds nothing left to open.
    Main::commonCtrl->mConnectCtrl->SwitchLobby("127.0.0.1", client.Server().Port());
    ASSERT_TRUE(client.Await([] { return Main::clientShell->bLoggedIn; }));
    EXPECT_FALSE(client.RunUntil([] { return Main::commonCtrl->awardDlg != nullptr; }, 200));
    EXPECT_EQ(Main::clientShell->m_users.GetMyVCash(), 10750);
}

TEST(PrizeChest, LeftClosedItKeepsOffTheTableAndOpensFirstBackInTheLobby) {
    constexpr int FIRST = 91, SECOND = 92;
    Client client;
    client.ClickTile("loginguestbtn.png");
    lobby::Account& account = client.Server().GetAccounts().Open({.name = "Guest", .uid = client.Uid()}, false);
    const int welcomeId = account.awards.at(0).id;
    account.awards.push_back({FIRST, PRIZE_VIRTUAL_CASH, 100, "First"});
    account.awards.push_back({SECOND, PRIZE_VIRTUAL_CASH, 200, "Second"});
    client.LogIn(true);
    Main::commonCtrl->DestroyPromoDlg();
    const auto& chest = Main::commonCtrl->awardDlg;
    ASSERT_TRUE(client.RunUntil([&] { return chest != nullptr; }, 61));
    const Point centre = Client::Centre(chest->WaitingChest());

    // The newest chest is left closed. At the table neither it nor any other stands over the cloth.
    client.JoinTable(3, 0);
    Peer& ann = client.AddPeer("Ann");
    ann.Join(3, 1);
    client.Settle();
    EXPECT_FALSE(chest);
    EXPECT_FALSE(ChestOnTheStage());
    ann.Send(wire::StartRequest{3, 1});
    client.ClickTile("gamestartbtn.png");
    client.Settle();
    ASSERT_TRUE(client.RunUntil([] { return Main::tableCtrl->MyTurn(); }, 200));
    EXPECT_FALSE(client.RunUntil([] { return ChestOnTheStage(); }, 200));
    client.Capture("chest-kept-off-the-table");
    client.Click(centre);
    EXPECT_TRUE(Redeemed(client).empty()) << "A press there is the table's.";

    // Back in the lobby they come in the order of the log-in, the one that was taken down first.
    client.LeaveTable();
    OpenChest(client, "chest-back-in-the-lobby");
    EXPECT_TRUE(client.ShowsText("Received:  $2.00 vCash, Second"));
    OpenChest(client, "chest-next");
    EXPECT_TRUE(client.ShowsText("Received:  $1.00 vCash, First"));

    // One pressed before the table plays out there.
    ASSERT_TRUE(client.RunUntil([&] { return chest != nullptr; }, 61));
    client.Click(Client::Centre(chest->WaitingChest()));
    client.Practise();
    ASSERT_TRUE(chest);
    EXPECT_TRUE(client.RunUntil([&] { return chest == nullptr; }, 400));
    EXPECT_TRUE(client.ShowsText("Received:  $5.00 vCash, Welcome to the club!"));
    EXPECT_THAT(Redeemed(client), testing::ElementsAre(SECOND, FIRST, welcomeId));
    EXPECT_THAT(account.awards, testing::IsEmpty());
}

TEST(PrizeChest, TakenDownItWaitsOnceHoweverOftenALogInListsIt) {
    Client client;
    client.LogIn();
    const wire::LoginResult again{.user = {.uid = client.Uid()}, .awards = {{60, PRIZE_VIRTUAL_CASH, 300, "Again"}}};
    client.Receive(again);
    const auto& chest = Main::commonCtrl->awardDlg;
    ASSERT_TRUE(client.RunUntil([&] { return chest != nullptr; }, 61));
    client.Receive(again); // While it is open, and so no longer waiting.
    client.Practise();
    client.Receive(again);
    client.LeaveTable();
    OpenChest(client, "chest-listed-again");
    EXPECT_FALSE(client.RunUntil([&] { return chest != nullptr; }, 200));
    EXPECT_THAT(Redeemed(client), testing::ElementsAre(60));
}

struct Window {
    int width, height;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << 'x' << window.height;
}

/// A new guest, who finds the promotion and the welcome chest together, in a window of each size from the start.
class ChestPlace : public testing::TestWithParam<Window> {
protected:
    ChestPlace() : client({.width = GetParam().width, .height = GetParam().height}) { client.LogIn(true); }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(Windows, ChestPlace, testing::Values(Window{1200, 800}, Window{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_P(ChestPlace, IsTheMiddleOfItsDialogOverThePromotionAndThereAgainAfterATable) {
    CCommonCtrl& common = *Main::commonCtrl;
    const auto& chest = common.awardDlg;
    ASSERT_TRUE(client.RunUntil([&] { return chest != nullptr; }, 61));
    const double width = Stage::Current().StageWidth(), height = Stage::Current().StageHeight();
    // The dialog's middle, where the chest stands, is 50 above the stage's.
    const auto middle = [&] { return Client::Centre(chest->WaitingChest()); };
    const auto expectInPlace = [&](const std::string& where) {
        EXPECT_NEAR(chest->x, width / 2 - 250, 1e-9) << where;
        EXPECT_NEAR(chest->y, height / 2 - 250, 1e-9) << where;
        EXPECT_NEAR(middle().x, width / 2, 1e-9) << where;
        EXPECT_NEAR(middle().y, height / 2 - 50, 1e-9) << where;
    };
    client.Capture(fmt::format("chest-and-promotion-{}x{}", GetParam().width, GetParam().height));
    expectInPlace("over the promotion");
    ASSERT_TRUE(common.promoDlg);
    const Rect promotion = Client::BoundsOf(*common.promoDlg);
    EXPECT_TRUE(chest->WaitingChest().Intersects(promotion));
    EXPECT_GT(Main::_contentLayer->GetChildIndex(chest.get()),
              Main::_contentLayer->GetChildIndex(common.promoDlg.get()));
    for (const Rect& control :
         {client.FindPicture("img/cross.png").value(), client.FindText("SHOP", promotion).value()})
        EXPECT_FALSE(chest->WaitingChest().Intersects(control)) << "The promotion's own buttons are left to press.";

    // A table takes it down, and the lobby puts it back where it was.
    common.DestroyPromoDlg();
    client.JoinTable(3, 0);
    client.Settle();
    EXPECT_FALSE(chest);
    client.LeaveTable();
    ASSERT_TRUE(client.RunUntil([&] { return chest != nullptr; }, 61));
    expectInPlace("back in the lobby");
}

TEST(PrizeChest, ASecondLogInAddsToTheChestsStillWaiting) {
    Client client;
    client.LogIn();
    for (const wire::Award& award :
         {wire::Award{1, PRIZE_VIRTUAL_CASH, 100, "First"}, {2, PRIZE_VIRTUAL_CASH, 200, "Second"}})
        client.Receive(wire::LoginResult{.user = {.uid = client.Uid()}, .awards = {award}});
    OpenChest(client, "chest-second-log-in");
    EXPECT_TRUE(client.ShowsText("Received:  $2.00 vCash, Second"));
    OpenChest(client, "chest-first-log-in");
    EXPECT_TRUE(client.ShowsText("Received:  $1.00 vCash, First"));
}

TEST(PrizeChest, TheNewestOpensFirst) {
    Client client;
    client.LogIn();
    AwardCtrl& queue = *Main::commonCtrl->awardCtrl;
    queue.Add(PRIZE_MEMBERSHIP_DAYS, 30, "A month", 71);
    queue.Add(PRIZE_VIRTUAL_CASH, 12345, "Cash", 72);
    queue.Add(PRIZE_VIRTUAL_CASH, 12345, "Cash", 72); // As a second log-in lists it again.
    queue.Add(PRIZE_TOTAL, 1, "Unknown", 73);
    queue.Add(-1, 1, "Unknown", 74);

    OpenChest(client, "chest-table");
    OpenChest(client, "chest-days");
    EXPECT_THAT(client.Sent<wire::AwardRedeemedRequest>(),
                testing::ElementsAre(testing::Field(&wire::AwardRedeemedRequest::value, 72),
                                     testing::Field(&wire::AwardRedeemedRequest::value, 71)));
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
    EXPECT_EQ(common.rakeitinDlg->Parent(), Main::_contentLayer.get());
    client.Step(120);
    EXPECT_TRUE(client.FindText("(19/20) - Send 1 more invite to stop this pop-up"));
    client.MoveTo(test::Client::Centre(test::Client::BoundsOf(*common.rakeitinDlg)));
    EXPECT_EQ(Main::mouseOverSpriteLayer, 100); // Buttons that the renderer draws beneath it ignore the pointer.
    client.Capture("invite-reminder");
    client.ClickPicture("img/cross.png");
    EXPECT_FALSE(common.rakeitinDlg);

    common.CreateInviteBonusDlg(25);
    EXPECT_EQ(common.inviteBonusDlg->Parent(), Main::_contentLayer.get());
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
