#include "support/Client.h"
#include "support/Peer.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/clothChanger/CClothChanger.h"
#include "velmo/display/cueChanger/CCueChanger.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CCueChangerStats.h"
#include "velmo/display/cueChanger/CCueItem.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/purchasePacks/CPurchasePacks.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"

#include <gmock/gmock.h>

namespace brisq::test {

class Shop : public testing::Test {
protected:
    Shop() { client.LogIn(); }

    static CCueChangerEx& Cues() { return *Main::gameCtrl->cueChangerEx; }
    static CShop& Sheet() { return *Main::gameCtrl->shopDlg; }
    static CClothChanger& Cloths() { return *Sheet()._clothChanger; }
    static User& Me() { return Main::clientShell->m_users.Me(); }

    void Use(const DisplayObject& button) {
        client.Click(button);
        client.Settle();
    }
    void OpenSheet() {
        client.ClickText("SHOP");
        ASSERT_TRUE(client.RunUntil([] { return Sheet().IsShowing(); }, 30));
    }
    void StepCloth(const DisplayObject& arrow, int presses) {
        for (int i = 0; i < presses; ++i)
            client.Click(arrow);
        client.Step(70 * presses);
    }

    Client client;
};

TEST_F(Shop, ABoughtAndUpgradedCueRaisesThePowerAndIsSeenAtTheTable) {
    Peer& watcher = client.AddPeer("Alice");
    client.Practise();
    watcher.Join(Main::commonCtrl->myTableIdx, -1);
    client.ClickText("CUE");
    client.Step(15);
    client.Capture("cues");

    Use(*Cues().cue[1]->buynow_spr);
    EXPECT_EQ(Cues().cue_index, 1);
    EXPECT_EQ(watcher.Received<wire::CueChanged>().at(0).cueidx, 1);
    EXPECT_FALSE(Cues().cue[1]->buynow_spr->visible);

    Use(*Cues().cueStats->rows[CUE_POWER_LEVEL]->upgradeBtn);
    Use(*Cues().cueStats->rows[CUE_SPIN_LEVEL]->upgradeBtn);
    EXPECT_EQ(Main::gameCtrl->console->powerBar->MAX_POWER_AVAILABLE, 93);
    EXPECT_EQ(Cues().cue[1]->levelStatsText->Text(), "2-2-1");
    EXPECT_TRUE(client.ShowsText(", you have $10.00 vCash"));
    client.MoveTo(Client::Centre(Client::BoundsOf(*Cues().cue[4])));
    EXPECT_TRUE(client.FindText("5. Purple Chrome - $50.00 vCash"));
    client.Capture("cues-upgraded");

    client.ForgetSent();
    Use(*Cues().cueStats->rows[CUE_ACCURACY_LEVEL]->upgradeBtn);
    EXPECT_TRUE(client.ShowsText("Sorry, you don't have enough vCash for this Upgrade"));
    Use(*Cues().cue[2]->buynow_spr);
    EXPECT_TRUE(client.ShowsText("$40.00 vCash is required to purchase 3. Blue Lightning cue"));
    Use(*Cues().cue[2]);
    Use(*Cues().cue[1]);
    EXPECT_TRUE(client.Sent<wire::ChangeCueRequest>().empty());
    EXPECT_EQ(Me().vcash, 1000);

    Use(*Cues().cue[0]);
    EXPECT_EQ(client.Sent<wire::ChangeCueRequest>().at(0).price, 0);
    EXPECT_EQ(Main::gameCtrl->console->powerBar->MAX_POWER_AVAILABLE, 90);
}

TEST_F(Shop, TheSelectedCueIsAlwaysOneOfTheSixteenThatThePlayerOwns) {
    Me().inventory = ~(1 << 3);
    Me().cuedatalevels = {0, 0, 0, 0b11'11'11};
    for (const int idx : {-16, -1, 3, 16, 32}) {
        Cues().SetCueIndex(idx);
        EXPECT_EQ(Cues().cue_index, 0) << idx;
    }
    Cues().SetCueIndex(15);
    EXPECT_EQ(Cues().GetCuePowerMax(), 100);
    EXPECT_DOUBLE_EQ(Cues().GetCueErrorMultiplier(), 0.99);

    client.Resize(1920, 1080);
    client.Practise();
    client.ClickText("CUE");
    client.ClickText("2");
    EXPECT_EQ(Cues().page, 1);
    EXPECT_EQ(Cues().cueStats->rows[CUE_ACCURACY_LEVEL]->info->Text(), "91.50%");
    EXPECT_FALSE(client.FindText("Upgrade"));
    client.Step(15);
    client.Capture("cues-top");
}

TEST_F(Shop, NoPressOnTheCueDialogReachesTheTable) {
    client.Practise();
    client.ClickText("CUE");
    client.ForgetSent();
    const Rect dialog = Client::BoundsOf(Cues());
    for (const double y : {12.0, 60.0, dialog.height * 0.6})
        for (double x = dialog.x + 8; x < dialog.Right() - 70; x += 24)
            client.Click({x, y});
    for (int i = 0; i < 3; ++i)
        client.Click({dialog.x + 60, dialog.Bottom() - 60});
    EXPECT_TRUE(client.Sent<wire::StrikeRequest>().empty());
    EXPECT_FALSE(Sheet().bShow);
    ASSERT_TRUE(Cues().bCreated);

    client.ClickPicture("img/cross.png");
    client.Settle();
    EXPECT_FALSE(Cues().bCreated);
    EXPECT_FALSE(Main::commonCtrl->InLobby());
    EXPECT_FALSE(Main::commonCtrl->exitTableDlg);
    EXPECT_EQ(Main::mouseOverSpriteLayer, -1);
}

TEST_F(Shop, TheHostBuysAClothAndTheTableTakesItsTint) {
    const CCommonCtrl& common = *Main::commonCtrl;
    const auto tint = [&] { return std::pair(common._clothColorTransform, common._clothFilter.get_Filter()); };
    const auto firstTint = tint();
    Main::commonCtrl->SetClothType(0, false);
    EXPECT_EQ(tint(), firstTint);

    Peer& opponent = client.AddPeer("Alice");
    client.JoinTable(0, 0);
    opponent.Join(0, 1);
    OpenSheet();
    EXPECT_FALSE(Cloths().button_spr->visible);
    client.Capture("shop");

    StepCloth(*Cloths().upArrow_spr, 2);
    EXPECT_EQ(Cloths().info_tf->Text(), "9. Blue - $50 vCash");
    client.Capture("shop-offer");
    Use(*Cloths().button_spr);
    EXPECT_NE(tint(), firstTint);
    EXPECT_EQ(opponent.Received<wire::ClothChanged>().at(0).clothidx, 8);
    EXPECT_EQ(Cloths().info_tf->Text(), "9. Blue");
    EXPECT_TRUE(client.FindText("$50.00")) << "The player list shows the new balance.";

    client.ForgetSent();
    Me().vcash = 4999;
    StepCloth(*Cloths().downArrow_spr, 1);
    Use(*Cloths().button_spr);
    EXPECT_TRUE(client.ShowsText("You don't have enough Virtual Cash"));
    EXPECT_TRUE(client.Sent<wire::ChangeClothRequest>().empty());

    // The table's own buttons lie under the sheet.
    client.Click(Client::Centre(client.FindTile("gamepracticebtn.png").value()));
    EXPECT_TRUE(client.Sent<wire::PracticeRequest>().empty());
    client.openedLinks.clear();
    client.ClickPicture("img/packs/lootpack.png");
    EXPECT_THAT(client.openedLinks, testing::ElementsAre(Main::settings.website + "/shop.php"));
    client.ClickText("SHOP");
    EXPECT_FALSE(Sheet().OnStage());
    client.Capture("shop-bought");
}

TEST_F(Shop, TheOtherPlayerSeesTheHostsCueAndCloth) {
    Peer& host = client.AddPeer("Alice");
    host.Join(0, 0);
    client.JoinTable(0, 1);
    const ColorMatrixFilter green = Main::commonCtrl->_clothFilter.get_Filter();
    host.Send(wire::ChangeCueRequest{2, 4000});
    host.Send(wire::ChangeClothRequest{8, 5000});
    host.Send(wire::StartRequest{0, 0});
    Main::clientShell->SendServerStartPressed(1, 0, 1);
    client.Step(30);
    host.Send(wire::CueMoved{.angle = 20, .power = 30, .ballIdx = 0});
    client.Step(30);
    EXPECT_NE(Main::commonCtrl->_clothFilter.get_Filter(), green);
    EXPECT_TRUE(client.FindTile("cue_bluelightning.png"));
    client.Capture("shop-seen-by-opponent");

    // A purchase that only the server finds too dear.
    Main::clientShell->SendServerChangeCue(15, 50000);
    client.Settle();
    EXPECT_EQ(Me().vcash, 10000);
    EXPECT_EQ(Me().inventory, User::STARTER_INVENTORY);
}

TEST_F(Shop, OnlyTheHostSelectsAClothAndOnlyBeforeTheGame) {
    Peer& host = client.AddPeer("Alice");
    host.Join(0, 0);
    client.Resize(1920, 1080);
    client.JoinTable(0, 1);
    Me().inventory = -1;
    Cloths().SetDefaultCloth(-7);
    OpenSheet();
    StepCloth(*Cloths().downArrow_spr, 1);
    Use(*Cloths().button_spr);
    EXPECT_TRUE(client.ShowsText("Only the Table Host"));
    client.Capture("shop-large");

    host.Send(wire::StartRequest{0, 0});
    Main::clientShell->SendServerStartPressed(1, 0, 1);
    client.Settle();
    Use(*Cloths().button_spr);
    EXPECT_TRUE(client.ShowsText("Table cloth cannot be changed"));
    EXPECT_TRUE(client.Sent<wire::ChangeClothRequest>().empty());
}

TEST_F(Shop, TheScrollingCueChooserLocksCuesBelowLevelThree) {
    client.Practise();
    const auto chooser = Main::_contentLayer->Add<CCueChanger>(1100);
    chooser->y = 150;
    chooser->AddEventListeners();
    chooser->AddEventListener(Event::ENTER_FRAME, chooser.get(), &CCueChanger::Process);
    chooser->SetDefaultCue(0);
    Me().level = 2;
    client.Click(*chooser->upArrow_spr);
    client.Step(70);
    EXPECT_EQ(chooser->info_tf->Text(), "16. Killer - $50 vCash");
    Use(*chooser->button_spr);
    EXPECT_TRUE(client.FindText("Level 3 required"));
    EXPECT_TRUE(client.Sent<wire::ChangeCueRequest>().empty());
    client.Capture("cue-scroller");

    Me().level = 3;
    Use(*chooser->button_spr);
    EXPECT_EQ(client.Sent<wire::ChangeCueRequest>().at(0).cueidx, 15);
}

TEST(PackPage, GetTagNeedsBothTagsInOrder) {
    EXPECT_EQ(CPurchasePacks::GetTag("<a><id>42</id></a>", "id"), "42");
    EXPECT_EQ(CPurchasePacks::GetTag("</id>42<id>", "id"), "");
    EXPECT_EQ(CPurchasePacks::GetTag("<id>42", "id"), "");
}

} // namespace brisq::test
