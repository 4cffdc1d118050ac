#include "local-lobby/Accounts.h"
#include "platform/AssetLibrary.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "support/Client.h"
#include "support/Club.h"
#include "support/Peer.h"
#include "support/Player.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/clothChanger/CClothChanger.h"
#include "velmo/display/cueChanger/CCueChanger.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CCueChangerStats.h"
#include "velmo/display/cueChanger/CCueItem.h"
#include "velmo/display/cueChanger/CCueLevelStat.h"
#include "velmo/display/cueChanger/CCueSelect.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/purchasePacks/CPurchasePacks.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CNewFeatureSprite.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/gui/CChatField.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace brisq::test {

class Shop : public testing::Test {
protected:
    Shop() { client.LogIn(); }

    static CCueChangerEx& Cues() { return *Main::gameCtrl->cueChangerEx; }
    static CShop& Sheet() { return *Main::gameCtrl->shopDlg; }
    static CClothChanger& Cloths() { return *Sheet()._clothChanger; }
    static User& Me() { return Main::clientShell->m_users.Me(); }
    /// The picture of the cloth that the chooser shows.
    static std::shared_ptr<const BitmapData> Swatch() {
        for (const auto& child : Cloths().Children())
            if (const auto* picture = dynamic_cast<const Bitmap*>(child.get()))
                return picture->bitmapData;
        return nullptr;
    }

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

TEST_F(Shop, EachStatShowsItsValueTheNextLevelAndItsPrice) {
    struct Case {
        CueStat stat;
        int level;
        std::vector<std::string> texts;
    };
    const Case rows[] = {
        // stat              level  title, now, after the upgrade, price
        {CUE_POWER_LEVEL, 0, {"Power", "90.00%", "(Upgrade: 93.00%)", "$50 vCash"}},
        {CUE_POWER_LEVEL, 2, {"Power", "96.00%", "(Upgrade: 100.00%)", "$1,000 vCash"}},
        {CUE_POWER_LEVEL, 3, {"Power", "100.00%"}},
        {CUE_SPIN_LEVEL, 0, {"Side Accuracy", "90%", "(Upgrade: 93%)", "$10 vCash"}},
        {CUE_SPIN_LEVEL, 1, {"Side Accuracy", "93%", "(Upgrade: 96%)", "$40 vCash"}},
        {CUE_SPIN_LEVEL, 2, {"Side Accuracy", "96%", "(Upgrade: 100% + Raise Cue)", "$200 vCash"}},
        {CUE_SPIN_LEVEL, 3, {"Side Accuracy", "100% + Raise Cue"}},
        {CUE_ACCURACY_LEVEL, 0, {"Aim Accuracy", "90.00%", "(Upgrade: 90.50%)", "$50 vCash"}},
        {CUE_ACCURACY_LEVEL, 1, {"Aim Accuracy", "90.50%", "(Upgrade: 91.00%)", "$200 vCash"}},
        {CUE_ACCURACY_LEVEL, 3, {"Aim Accuracy", "91.50%"}},
    };
    for (const Case& row : rows) {
        int offered = -1;
        const auto stat =
            Main::_contentLayer->Add<CCueLevelStat>(row.stat, row.level, [&](CueStat, int price) { offered = price; });
        std::vector<std::string> texts;
        for (const auto& child : stat->Children())
            if (const auto* label = dynamic_cast<const Label*>(child.get()))
                texts.push_back(label->Text());
        EXPECT_EQ(texts, row.texts) << row.stat << " " << row.level;
        EXPECT_EQ(stat->info->DefaultTextFormat().italic, row.stat == CUE_SPIN_LEVEL && row.level < CueLevels::TOP)
            << "Only the side row takes the offer's italics. " << row.stat << " " << row.level;
        EXPECT_EQ(stat->upgradeBtn == nullptr, row.level == CueLevels::TOP);
        if (stat->upgradeBtn) {
            client.Click(*stat->upgradeBtn);
            EXPECT_EQ(CCommonCtrl::VCashFormat(offered, false) + " vCash", row.texts.back());
        }
        stat->RemoveFromParent();
    }
}

TEST_F(Shop, TheTitleNamesTheLastCueOutlinedAndTheFundsLineTheLoggedInName) {
    client.Practise();
    Me().name = "Guest 7"; // The server may name a guest otherwise.
    client.ClickText("CUE");
    client.Step(15);
    EXPECT_TRUE(client.FindText(Main::fbProfileData->fbName + ", you have $100.00 vCash"));

    const auto title = [] { return Cues().cueStats->highlightCueTitle->Text(); };
    const auto hover = [&](int slot, double dx = 0) {
        const Point centre = Client::Centre(Client::BoundsOf(*Cues().cue[slot]));
        client.MoveTo({centre.x + dx, centre.y});
    };
    EXPECT_EQ(title(), "1. House - $0.00 vCash");
    hover(4);
    EXPECT_EQ(title(), "5. Purple Chrome - $50.00 vCash");
    hover(0);
    EXPECT_EQ(title(), "5. Purple Chrome - $50.00 vCash") << "The selected cue has its outline already.";
    hover(2);
    EXPECT_EQ(title(), "3. Blue Lightning - $40.00 vCash");
    hover(4);
    EXPECT_EQ(title(), "3. Blue Lightning - $40.00 vCash") << "The old outline is still fading.";
    client.Step(20);
    hover(4, 10);
    EXPECT_EQ(title(), "5. Purple Chrome - $50.00 vCash");

    // An answer that selects the cue again, from the other page.
    client.ClickText("2");
    hover(1);
    EXPECT_EQ(title(), "10. Emerald Gem - $150.00 vCash");
    Cues().SetCueIndex(Cues().cue_index);
    EXPECT_EQ(title(), "10. Emerald Gem - $150.00 vCash");
}

TEST_F(Shop, TheSelectedCuesFrameStandsRaisedAroundItsTile) {
    client.Practise();
    client.ClickText("CUE");
    client.Step();
    const auto frame = std::ranges::find_if(
        Cues().Children(), [](const auto& child) { return dynamic_cast<const CCueSelect*>(child.get()) != nullptr; });
    ASSERT_NE(frame, Cues().Children().end());
    const Rect drawn = (*frame)->LocalBounds(), tile = Client::BoundsOf(*Cues().cue[0]);
    const Point tileAt = Cues().GlobalToLocal({tile.x, tile.y});
    const double sX = Main::gameScale, sY = Main::gameScaleY, line = 1;
    EXPECT_NEAR(drawn.x, tileAt.x - 5 * sY, line);
    EXPECT_NEAR(drawn.width, tile.width + 10 * sX, line);
    EXPECT_NEAR(drawn.y + drawn.height / 2, tileAt.y + tile.height / 2 - 4 * sY, line);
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

TEST_F(Shop, TheRightButtonAndTheWheelOnTheCueDialogLeaveTheShotAlone) {
    client.Practise();
    const Cue& cue = *Main::gameCtrl->console->cue;
    const auto openOver = [&](const CVector& spot) {
        Main::gameCtrl->CreateCueChangerEx();
        client.Step();
        const Point point = TableToStage(spot);
        ASSERT_TRUE(Cues().Covers(point.x, point.y));
        client.MoveTo(point);
    };

    // The cue ball in hand stays where it is.
    ASSERT_TRUE(Main::gameCtrl->console->bBallInHand);
    const CVector ball = Player::BallAt(0);
    openOver(ball);
    client.Press(MouseButton::RIGHT);
    client.MoveTo(TableToStage(ball + CVector{0, 60}));
    client.Release(MouseButton::RIGHT);
    EXPECT_EQ(Player::BallAt(0), ball);
    EXPECT_TRUE(client.Sent<wire::CueBallPlaced>().empty());
    Main::gameCtrl->DestroyCueChangeExDialog();

    // A set shot keeps its power and is not taken back.
    Player(client).SetShot({2150, 1800});
    const double power = cue.cuePower;
    openOver({2150, 1800});
    client.Wheel(3);
    client.Click(TableToStage({2150, 1800}), MouseButton::RIGHT);
    EXPECT_EQ(cue.select, Cue::SHOT_SET);
    EXPECT_EQ(cue.cuePower, power);
}

TEST_F(Shop, AStrokeThatStartsOnTheShopPanelPlaysNoShot) {
    client.Practise();
    Main::g_bContrlType = Main::CONTROL_TYPE_PC_BASIC;
    Player(client).PlaceCueBall({2150, 1100});
    OpenSheet();
    client.ForgetSent();
    const auto stroke = [&](Point from) {
        client.MoveTo(from);
        client.Step(5);
        client.Press();
        client.MoveTo({from.x + 150, from.y + 150});
        client.Step(5);
        client.Release();
        client.Settle();
    };
    const Point arrow = Client::Centre(Client::BoundsOf(*Cloths().upArrow_spr));
    stroke(arrow);
    EXPECT_TRUE(client.Sent<wire::StrikeRequest>().empty());

    client.ClickText("SHOP");
    stroke(arrow);
    EXPECT_EQ(client.Sent<wire::StrikeRequest>().size(), 1u) << "the same stroke on the cloth plays";
}

TEST_F(Shop, TheSheetArrivesOnItsTwentySixthFrameAndAPressBesideItSendsItBack) {
    client.Practise();
    ASSERT_EQ(Main::_screenHeight, 800);
    // The slide's pull grows with the scale; at scale 1 these are the frames that the design gives.
    const double tableScale = std::exchange(Main::gameScaleY, 1.0);
    const Point beside{100, 300}; // On the cloth, left of the sheet.
    const auto framesUntil = [&](const std::function<bool()>& done) {
        int frames = 0;
        while (!done() && frames < 100) {
            client.Step();
            ++frames;
        }
        return frames;
    };

    Main::gameCtrl->ShowShop(true);
    client.Step(10);
    client.Click(beside); // Three frames: the move, the press and the release.
    EXPECT_TRUE(Sheet().bShow) << "Still sliding in, so the press is not for it.";
    EXPECT_EQ(10 + 3 + framesUntil([] { return Sheet().IsShowing(); }), 26);

    client.Step();
    client.Click(beside);
    EXPECT_FALSE(Sheet().bShow);
    EXPECT_TRUE(Sheet().OnStage()) << "It slides out.";
    client.Step(24);
    EXPECT_LT(Client::BoundsOf(Sheet()).Bottom(), 0) << "It overshoots on its 26th frame...";
    client.Step();
    EXPECT_EQ(Client::BoundsOf(Sheet()).Bottom(), 0) << "...and rests above the screen on its 27th.";
    Main::gameScaleY = tableScale;
}

TEST_F(Shop, EveryPackThePlayerLacksHasABadgeAndTheStarterPackOpensOnThePress) {
    client.Practise();
    const auto badges = [] {
        Main::gameCtrl->shopDlg->_purchasePacks->Init();
        return std::ranges::count_if(Main::gameCtrl->shopDlg->_purchasePacks->Children(), [](const auto& child) {
            return dynamic_cast<const CNewFeatureSprite*>(child.get()) != nullptr;
        });
    };
    for (const auto& [shopitems, expected] : {std::pair{0, 7}, {2, 6}, {1 | 64, 5}, {127, 0}}) {
        Me().shopitems = shopitems;
        EXPECT_EQ(badges(), expected) << shopitems;
    }

    OpenSheet();
    client.openedLinks.clear();
    client.MoveTo(Client::Centre(client.FindPicture("img/packs/starterpack.png").value()));
    client.Press();
    EXPECT_EQ(client.openedLinks.size(), 1U);
    client.Release();
    client.MoveTo(Client::Centre(client.FindPicture("img/packs/1year.png").value()));
    client.Press();
    EXPECT_EQ(client.openedLinks.size(), 1U) << "The other packs wait for the release.";
    client.Release();
    EXPECT_EQ(client.openedLinks.size(), 2U);
    EXPECT_TRUE(client.ShowsText("Visiting Shop..."));
}

TEST_F(Shop, AResizeLeavesThePackPageWaitingForTheFramesItHadLeft) {
    client.Practise();
    OpenSheet();
    const auto handCursors = [] {
        return std::ranges::count_if(Sheet()._purchasePacks->Children(), [](const auto& child) {
            const auto* tile = dynamic_cast<const CButtonImage*>(child.get());
            return tile && tile->buttonMode;
        });
    };
    ASSERT_EQ(handCursors(), 7);
    Sheet()._purchasePacks->ItemClicked(true);
    Sheet()._purchasePacks->AddChild(Sheet()._purchasePacks->processingText);
    for (int frame = 0; frame < 100; ++frame)
        Sheet()._purchasePacks->Process();
    const std::string text = Sheet()._purchasePacks->processingText->Text();

    const CShop* before = &Sheet();
    client.Resize(1920, 1080);
    client.Step();
    ASSERT_NE(&Sheet(), before) << "Made again for the new stage.";
    CPurchasePacks& page = *Sheet()._purchasePacks;
    EXPECT_EQ(handCursors(), 0);
    EXPECT_TRUE(page.Contains(page.processingText));
    EXPECT_EQ(page.processingText->Text(), text);
    // 180 frames in all: 80 are left, and the frame after them ends the wait.
    for (int frame = 0; frame < 80; ++frame)
        page.Process();
    EXPECT_EQ(handCursors(), 0);
    page.Process();
    EXPECT_EQ(handCursors(), 7);
    EXPECT_FALSE(page.Contains(page.processingText));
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

    const auto plain = Swatch();
    ASSERT_TRUE(plain);
    StepCloth(*Cloths().upArrow_spr, 2);
    EXPECT_EQ(Cloths().info_tf->Text(), "9. Blue - $50 vCash");
    // The swatch is tinted within its frame, and showing it leaves the table's tint alone.
    const auto blue = Swatch();
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->GetPixel32(0, 0), plain->GetPixel32(0, 0));
    EXPECT_NE(blue->GetPixel32(blue->Width() / 2, blue->Height() / 2),
              plain->GetPixel32(plain->Width() / 2, plain->Height() / 2));
    EXPECT_EQ(tint(), firstTint);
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

TEST_F(Shop, EachSwatchShowsTheColourThatTheTableIsDrawnInWithItsCloth) {
    const std::vector<ItemChooser::Item> cloths = Cloths().CurrentChoice().items;
    ASSERT_EQ(cloths.size(), size_t(CClothChanger::MAX_CLOTHS));
    const auto plain = AssetLibrary::GetBitmapData("img/table512x256.png");
    // Spots of bare cloth, away from the spots and lines drawn on it.
    const Point spots[] = {{150, 60}, {380, 200}, {256, 128}};
    for (int cloth = 1; cloth < CClothChanger::MAX_CLOTHS; ++cloth) {
        const auto swatch = cloths[cloth].picture ? cloths[cloth].picture : cloths[cloth].paint();
        ASSERT_TRUE(swatch) << cloths[cloth].name;
        Main::commonCtrl->SetClothType(cloth, false);
        for (const Point spot : spots) {
            // As the table tints its cloth, where the cloth's mask lets the whole tint through.
            const auto tinted = plain->Crop({spot.x, spot.y, 1, 1});
            tinted->BlendTinted(Main::commonCtrl->_clothColorTransform, Main::commonCtrl->_clothFilter.get_Filter(),
                                Coverage{1, 1, {255}});
            EXPECT_EQ(fmt::format("{:06X}", swatch->GetPixel(int(spot.x), int(spot.y))),
                      fmt::format("{:06X}", tinted->GetPixel(0, 0)))
                << cloths[cloth].name << " at " << spot.x << ", " << spot.y;
        }
    }
    Main::commonCtrl->SetClothType(0, false);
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

namespace {

CCueChangerEx& CueShop() {
    return *Main::gameCtrl->cueChangerEx;
}

/// Whether this client's table has the tint of that cloth.
bool ShowsCloth(int cloth) {
    CCommonCtrl& common = *Main::commonCtrl;
    const ColorTransform transform = common._clothColorTransform;
    const HueColorMatrixFilter filter = common._clothFilter;
    common.SetClothType(cloth, false);
    const bool same =
        common._clothColorTransform == transform && common._clothFilter.get_Filter() == filter.get_Filter();
    common._clothColorTransform = transform;
    common._clothFilter = filter;
    return same;
}

/// Sets a shot and drags the bar to its top, as far as the cue allows.
std::string FullPower(Client& client) {
    Player(client).SetShot(ChooseShot(Intent::SAFE).target);
    const CRenderSprite& bar = Player::Table().powerBar->PowerBarBg;
    const Point middle{bar.x + bar.width / 2, bar.y + bar.height / 2};
    client.Drag(middle, {middle.x, bar.y - 40});
    const std::vector<std::string> texts = client.Texts();
    const auto caption =
        std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("SHOT POWER"); });
    return caption == texts.end() ? "" : *caption;
}

/// Whether the table is drawn in that cloth: a spot of bare cloth keeps its colour, give or take the light on it,
/// when the cloth is tinted so again.
bool DrawsCloth(Client& client, int cloth) {
    const Rect table = client.FindTile("table1699x900.png").value();
    const auto spot = [&] {
        client.Step();
        return client.Screenshot()->GetPixel(ToInt(table.x + 0.62 * table.width), ToInt(table.y + 0.25 * table.height));
    };
    const uint32_t drawn = spot();
    Main::commonCtrl->SetClothType(cloth);
    const uint32_t tinted = spot();
    for (const int shift : {0, 8, 16})
        if (std::abs(int(drawn >> shift & 0xFF) - int(tinted >> shift & 0xFF)) > 2)
            return false;
    return true;
}

} // namespace

TEST(HostsCloth, WhoeverComesToATableSeesItInTheHostsCloth) {
    Client client({.draw = true});
    client.LogIn();
    Peer& purple = client.AddPeer("Alice");
    purple.Join(0, 0);
    purple.Send(wire::ChangeClothRequest{9, 5000});
    client.AddPeer("Carl").Join(1, 0); // Hosts on green.
    client.Settle();

    struct Visit {
        int tableIdx, seat, cloth;
    };
    const Visit visits[] = {
        // table seat cloth
        {0, 1, 9},
        {1, -1, 0},
        {0, -1, 9},
    };
    for (const Visit& visit : visits) {
        if (!Main::commonCtrl->InLobby())
            client.LeaveTable();
        client.JoinTable(visit.tableIdx, visit.seat);
        EXPECT_TRUE(ShowsCloth(visit.cloth)) << visit.tableIdx << " " << visit.seat;
        EXPECT_TRUE(DrawsCloth(client, visit.cloth)) << visit.tableIdx << " " << visit.seat;
    }
    client.Capture("shop-hosts-cloth");
}

/// Ann and Bob in clients of their own at the first table of one local lobby; Ann is the host.
using ShopAtTheTable = Club;

TEST_F(ShopAtTheTable, PurchasesChangeBothScreensAndATooDearOneChangesNothing) {
    SitDown();
    for (Member* player : {&ann, &bob})
        EXPECT_TRUE(player->Do([](Client&) { return ShowsCloth(0); })) << player->name;

    // The host buys the blue cloth.
    ann.Do([](Client& client) {
        client.ClickText("SHOP");
        client.RunUntil([] { return Main::gameCtrl->shopDlg->IsShowing(); }, 30);
        const CClothChanger& cloths = *Main::gameCtrl->shopDlg->_clothChanger;
        client.Click(*cloths.upArrow_spr);
        client.Click(*cloths.upArrow_spr);
        client.Step(140);
        client.Click(*cloths.button_spr);
    });
    Until("the blue cloth on both tables", [&] {
        return ann.Do([](Client&) { return ShowsCloth(8); }) && bob.Do([](Client&) { return ShowsCloth(8); });
    });
    ann.ClickText("SHOP");
    Capture("blue-cloth");

    // Bob buys the second cue and one level of power.
    bob.Do([](Client& client) {
        client.ClickText("CUE");
        client.Step(15);
        client.Click(*CueShop().cue[1]->buynow_spr);
    });
    Until("Bob's new cue", [&] { return bob.Do([](Client&) { return CueShop().cue_index; }) == 1; });
    bob.Do([](Client& client) { client.Click(*CueShop().cueStats->rows[CUE_POWER_LEVEL]->upgradeBtn); });
    Until("the upgrade", [&] { return bob.Do([](Client&) { return int(CueShop().GetCuePowerMax()); }) == 93; });
    EXPECT_EQ(server->GetAccounts().Find("Bob")->details.vcash, 10000 - 3000 - 5000);

    // What Bob cannot afford now is refused, and nothing is sent or changed.
    const std::string refusal = bob.Do([](Client& client) {
        client.ClickText("2");
        client.Click(*CueShop().cue[7]->buynow_spr);
        client.Step(10);
        client.Capture("match-too-dear-Bob");
        return CueShop().infoMsgText->Text();
    });
    EXPECT_EQ(refusal, "$500.00 vCash is required to purchase 16. Killer cue");
    bob.ClickPicture("img/cross.png");
    bob.Do([](Client& client) {
        client.ClickText("SHOP");
        client.RunUntil([] { return Main::gameCtrl->shopDlg->IsShowing(); }, 30);
        client.Click(*Main::gameCtrl->shopDlg->_clothChanger->downArrow_spr);
        client.Step(70);
        client.Click(*Main::gameCtrl->shopDlg->_clothChanger->button_spr);
    });
    EXPECT_TRUE(
        bob.Shows("You don't have enough Virtual Cash ($50 vCash is required to purchase 2. Dark Green cloth)"));
    bob.ClickText("SHOP");
    Run(2);
    const wire::UserDetails& bobs = server->GetAccounts().Find("Bob")->details;
    EXPECT_EQ(bobs.vcash, 2000);
    EXPECT_EQ(bobs.inventory, server->GetAccounts().Find("Wes")->details.inventory | 1 << 1);
    EXPECT_EQ(bob.Do([](Client&) { return Main::clientShell->m_users.Me().vcash; }), 2000);
    EXPECT_EQ(bob.Do([](Client&) { return CueShop().cue_index; }), 1);
    EXPECT_TRUE(bob.Do([](Client&) { return ShowsCloth(8); }));

    // In the match the bar goes up to the new maximum, and Ann sees Bob's cue.
    PressStart();
    if (&OnTurn() == &ann)
        Play(Intent::SAFE);
    ASSERT_EQ(&OnTurn(), &bob);
    EXPECT_EQ(bob.Do([](Client& client) { return FullPower(client); }), "SHOT POWER 93%");
    Run(1);
    EXPECT_TRUE(ann.Do([](Client& client) { return client.FindTile("cue_blackandwhite.png").has_value(); }));
    EXPECT_TRUE(ann.Do([](Client&) { return ShowsCloth(8); })) << "The game keeps the cloth.";
    Capture("cue-seen");
}

namespace {

struct Window {
    int width, height;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << 'x' << window.height;
}

std::string PrintWindow(const testing::TestParamInfo<Window>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

/// A length as drawn beside the design's figure for it.
struct Figure {
    std::string name;
    double drawn, design;
};

void ExpectFigures(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures)
        EXPECT_NEAR(figure.drawn, figure.design, 1e-6) << figure.name;
}

Rect Within(const DisplayObject& object) {
    return {object.x, object.y, object.Width(), object.Height()};
}

/// The largest difference between two colours in any channel.
int Distance(uint32_t one, uint32_t other) {
    int most = 0;
    for (const int shift : {0, 8, 16})
        most =
            std::max(most, std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)));
    return most;
}

} // namespace

/// The shop sheet at a table, in a window of each size from the start.
class ShopLayout : public testing::TestWithParam<Window> {
protected:
    ShopLayout() : client({.draw = true, .width = GetParam().width, .height = GetParam().height}) {
        client.LogIn();
        client.JoinTable(0, 0);
        client.AddPeer("Alice").Join(0, 1);
        client.Settle();
    }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(Windows, ShopLayout,
                         testing::Values(Window{1200, 800}, Window{1920, 1080}, Window{900, 700}, Window{2560, 1440},
                                         Window{3440, 1440}),
                         PrintWindow);

TEST_P(ShopLayout, TheSheetTheClothChooserAndThePacksStandWhereTheDesignPutsThem) {
    // The sheet and the chooser are made at start-up, with the scales of the stage then.
    const double width = Stage::Current().StageWidth(), height = Stage::Current().StageHeight();
    const double scale = width / 1024, scaleY = height / 768;
    CShop& sheet = *Main::gameCtrl->shopDlg;
    const CClothChanger& cloths = *sheet._clothChanger;
    const Sprite& surface = dynamic_cast<const Sprite&>(*sheet.Children().at(0));
    const Bitmap* swatch = nullptr;
    for (const auto& child : cloths.Children())
        swatch = swatch ? swatch : dynamic_cast<const Bitmap*>(child.get());
    ASSERT_TRUE(swatch);

    // A spot on the sheet beside its pages, over the table.
    const Point spot{sheet.x + 12, 0.4 * Main::_tableHeight};
    const uint32_t bare = client.Screenshot()->GetPixel(ToInt(spot.x), ToInt(spot.y));
    Main::gameCtrl->ShowShop(true);
    ASSERT_TRUE(client.RunUntil([&] { return sheet.IsShowing(); }, 40));
    client.Step();
    const uint32_t shaded = client.Screenshot()->GetPixel(ToInt(spot.x), ToInt(spot.y));
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(shaded >> shift & 0xFF, 0.3 * (bare >> shift & 0xFF), 2)
            << "one black fill at 0.7, channel " << shift << " of " << std::hex << bare << " and " << shaded;
    client.Capture(fmt::format("shop-{}x{}", width, height));

    const Rect fill = surface.graphics.Bounds();
    const double swatchWidth = 512 * 0.75 * scaleY, swatchHeight = 256 * 0.75 * scaleY;
    const ItemChooser& chooser = cloths;
    const Sprite &up = *chooser.upArrow_spr, &down = *chooser.downArrow_spr, &button = *chooser.button_spr;
    const CPurchasePacks& packs = *sheet._purchasePacks;
    // No wider than the table, which the stage's shape keeps wider than the design's sheet.
    const double sheetWidth = 760 * scale;
    EXPECT_GE(sheet.x, TableOrigin().x - 1e-6);
    EXPECT_LE(sheet.x + fill.width, TableOrigin().x + Main::_tableWidth + 1e-6);
    ExpectFigures({
        {"sheet x", fill.x, 0},
        {"sheet y", fill.y, 0},
        {"sheet width", fill.width, sheetWidth},
        {"sheet height", fill.height, height},
        {"swatch width", swatch->Width(), swatchWidth},
        {"swatch height", swatch->Height(), swatchHeight},
        {"up arrow scale", up.scaleX, 1.5 * scaleY},
        {"up arrow x", up.x, swatchWidth + 35 * scale},
        {"up arrow y", up.y, 40 * scaleY},
        {"down arrow x", down.x, up.x},
        {"down arrow y", down.y, up.y + up.Height() + 20 * scaleY},
        {"button scale", button.scaleX, 0.5 * scaleY},
        {"button x", button.x, swatchWidth + 20 * scale},
        {"button y", button.y, swatchHeight - button.Height() - 5 * scaleY},
        // Laid out again on opening, with the scale of the table.
        {"chooser x", cloths.x, (sheetWidth - cloths.Width()) / 2},
        {"chooser y", cloths.y, 15 * Main::gameScale},
        // Unless the chat's lines are to be read under the page: then it is drawn smaller, to end 10 above them.
        {"packs scale", packs.scaleX, std::min(1.0, (Main::_tableHeight - 10 - packs.y) / packs.LocalBounds().height)},
        {"packs x", packs.x, (sheetWidth - packs.Width()) / 2},
        {"packs y", packs.y, cloths.y + cloths.Height() + 30},
    });
    EXPECT_FALSE(Within(down).Intersects(Within(button))) << "The arrows keep clear of the button beneath them.";

    // The packs, in the page's own lengths.
    const Rect page = Client::BoundsOf(packs);
    const auto tile = [&](const char* name) {
        const Rect drawn = client.FindPicture(fmt::format("img/packs/{}.png", name)).value();
        return Rect{(drawn.x - page.x) / packs.scaleX, (drawn.y - page.y) / packs.scaleY, drawn.width / packs.scaleX,
                    drawn.height / packs.scaleY};
    };
    const Rect starter = tile("starterpack"), month = tile("1month"), sixMonths = tile("6months");
    const double gap = 30 * Main::gameScaleX;
    ExpectFigures({
        {"starter", starter.x, 0},
        {"loot", tile("lootpack").x, starter.width + gap},
        {"fortune", tile("fortunepack").x, 2 * (starter.width + gap)},
        {"boost", tile("boost48").x, 3 * (starter.width + gap)},
        {"first row", tile("boost48").y, 0},
        {"second row", month.y, starter.height + 20},
        {"one month", month.x, 15 * Main::gameScaleX + month.width / 2},
        {"six months", sixMonths.x, month.x + gap + starter.width},
        {"one year", tile("1year").x, sixMonths.x + gap + sixMonths.width},
    });
    EXPECT_LE(page.Bottom(), Main::commonCtrl->chatEdit->y) << "The packs leave the chat's lines to be read.";
}

TEST_P(ShopLayout, TheClothsNameStandsUnderItsSwatchWhereTheDesignPutsItUnlessItWouldBeWrittenOverIt) {
    const double width = Stage::Current().StageWidth(), scale = width / 1024;
    const double scaleY = Stage::Current().StageHeight() / 768.0;
    CShop& sheet = *Main::gameCtrl->shopDlg;
    const ItemChooser& chooser = *sheet._clothChanger;
    Label& label = *chooser.info_tf;
    const Bitmap* swatch = nullptr;
    for (const auto& child : chooser.Children())
        swatch = swatch ? swatch : dynamic_cast<const Bitmap*>(child.get());
    ASSERT_TRUE(swatch);
    Main::gameCtrl->ShowShop(true);
    ASSERT_TRUE(client.RunUntil([&] { return sheet.IsShowing(); }, 40));

    const double design = 50 + 256 * 0.75 * scaleY - label.Height() - 15 * scaleY;
    // Only in a larger window would the design's name reach over the swatch.
    if (width <= 1200)
        EXPECT_NEAR(label.y, design, 1e-6);
    else
        EXPECT_GT(label.y, design);

    // A plain name, and one with a price, whose dollar sign stands above the capitals.
    int highest = std::numeric_limits<int>::max(); // The first row of ink of either.
    for (const std::string_view name : {"1. Green", "10. Purple - $50 vCash"}) {
        if (name != label.Text())
            client.Click(*chooser.upArrow_spr);
        ASSERT_TRUE(client.RunUntil([&] { return label.Text() == name && swatch->y == 10 * scale; }, 200)) << name;
        // The name's first row of ink, found by drawing the sheet without it. Its clear box still tints what lies
        // under it by a shade or two.
        const Rect box = Client::BoundsOf(label);
        const auto named = client.Screenshot();
        label.visible = false;
        client.Step();
        const auto unnamed = client.Screenshot();
        label.visible = true;
        std::optional<int> ink;
        for (int row = ToInt(box.y); row < ToInt(box.Bottom()) && !ink; ++row)
            for (int column = ToInt(box.x); column < ToInt(box.x + box.width) && !ink; ++column)
                if (Distance(named->GetPixel(column, row), unnamed->GetPixel(column, row)) > 16)
                    ink = row;
        ASSERT_TRUE(ink) << name;
        highest = std::min(highest, *ink);
    }
    const double foot = Client::BoundsOf(*swatch).Bottom();
    EXPECT_GE(highest, foot) << "A name is written over the swatch.";
    if (width > 1200) {
        EXPECT_LE(highest, foot + 3) << "The names come down further than they must.";
    }
}

/// The shop sheet in windows that are tall for their width, and in the usual one.
class ShopFit : public ShopLayout {};

INSTANTIATE_TEST_SUITE_P(Windows, ShopFit, testing::Values(Window{800, 1000}, Window{768, 1024}, Window{1200, 800}),
                         PrintWindow);

TEST_P(ShopFit, TheClothChooserAndItsButtonStayOnTheSheet) {
    CShop& sheet = *Main::gameCtrl->shopDlg;
    const CClothChanger& cloths = *sheet._clothChanger;
    const auto bare = client.Screenshot();
    Main::gameCtrl->ShowShop(true);
    ASSERT_TRUE(client.RunUntil([&] { return sheet.IsShowing(); }, 40));
    // Another cloth than the table's, so that its button shows too.
    client.Click(*cloths.downArrow_spr);
    ASSERT_TRUE(client.RunUntil([&] { return cloths.ShownIndex() == 1 && cloths.button_spr->visible; }, 200));
    client.Step(200);
    const auto open = client.Screenshot();
    client.Capture(fmt::format("shop-fit-{}x{}", GetParam().width, GetParam().height));

    // Beside the sheet the table is drawn as it was before the sheet came down.
    const Rect chooser = Client::BoundsOf(cloths);
    const int left = ToInt(sheet.x), right = ToInt(sheet.x + sheet._width);
    int outside = 0;
    for (int row = std::max(0, ToInt(chooser.y)); row < ToInt(chooser.Bottom()); ++row)
        for (int column = 0; column < open->Width(); ++column)
            if ((column < left - 1 || column > right) &&
                Distance(open->GetPixel(column, row), bare->GetPixel(column, row)) > 16)
                ++outside;
    EXPECT_EQ(outside, 0) << "pixels of the chooser beside the sheet, which spans " << left << " to " << right;
    if (GetParam().width == 1200) {
        EXPECT_EQ(cloths.scaleX, 1) << "A chooser that fits the sheet keeps its size.";
    }
}

/// The cue shop at a table, in a window of each size from the start.
class CueShopLayout : public testing::TestWithParam<Window> {
protected:
    CueShopLayout() : client({.width = GetParam().width, .height = GetParam().height}) { client.LogIn(); }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(Windows, CueShopLayout,
                         testing::Values(Window{1200, 800}, Window{1920, 1080}, Window{900, 700}), PrintWindow);

TEST_P(CueShopLayout, TheStatsRowsAndTheirUpgradeButtonsStandWhereTheDesignPutsThem) {
    client.Practise();
    client.ClickText("CUE");
    client.Step(15);
    client.Capture(fmt::format("cues-{}x{}", GetParam().width, GetParam().height));
    const CCueChangerStats& stats = *Main::gameCtrl->cueChangerEx->cueStats;
    // A window of another shape may move the stats, all together, further down the panel.
    const Point origin = stats.Details().LocalToGlobal({0, 0});
    ASSERT_EQ(stats.Details().scaleY, 1);
    // Where a part stands in the panel.
    const auto at = [&](const Rect& drawn) { return Point{drawn.x - origin.x, drawn.y - origin.y}; };
    const auto row = [&](CueStat stat) -> const CCueLevelStat& { return *stats.rows[stat]; };
    // A row stands at its place in the panel; an Upgrade button taller than the level boxes sticks out above it.
    const auto rowArea = [&](CueStat stat) {
        const Point place = row(stat).LocalToGlobal({0, 0});
        return Rect{place.x, place.y, row(stat).Width(), row(stat).Height()};
    };
    const auto label = [](const Sprite& parent) -> const Label& {
        for (const auto& child : parent.Children())
            if (const auto* found = dynamic_cast<const Label*>(child.get()))
                return *found;
        throw std::runtime_error("no label");
    };

    const double gY = Main::gameScaleY;
    const Rect name = client.FindText(CUES.at(0).name).value(),
               funds = client.FindText(Main::fbProfileData->fbName + ", you have $100.00 vCash").value();
    const Rect power = rowArea(CUE_POWER_LEVEL), side = rowArea(CUE_SPIN_LEVEL), accuracy = rowArea(CUE_ACCURACY_LEVEL);
    const CButton& upgrade = *row(CUE_POWER_LEVEL).upgradeBtn;
    const Rect offer = client.FindText("(Upgrade: 93.00%)").value();
    ExpectFigures({
        {"name x", at(name).x, 0},
        {"name y", at(name).y, 50 * gY},
        {"power x", at(power).x, 240 * gY},
        {"power y", at(power).y, 50 * gY},
        {"side x", at(side).x, 240 * gY},
        {"side y", at(side).y, at(power).y + power.height + 10 * gY},
        {"accuracy y", at(accuracy).y, at(side).y + side.height + 10 * gY},
        {"funds y", at(funds).y, at(accuracy).y + accuracy.height + 10 * gY},
        {"upgrade width", upgrade.Width(), 90},
        {"upgrade height", upgrade.Height(), 30},
        {"upgrade label", label(upgrade).DefaultTextFormat().size, 16},
        {"upgrade x", upgrade.x, (230 + 3 * 40 + 30 + 20) * gY},
        {"upgrade y", upgrade.y, (30 * gY - 30) / 2},
        {"offer y", offer.y, Client::BoundsOf(*row(CUE_POWER_LEVEL).info).y},
    });
}

namespace {

/// The heights of the lines of lettering within `area` of a screenshot: runs of rows in which some pixels stand out
/// from that row's ground, its median colour. Runs of a row or two are rules, not lettering.
std::vector<int> LineHeights(const BitmapData& shot, const Rect& area) {
    const auto channels = [](uint32_t colour) {
        return std::array{static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                          static_cast<int>(colour & 0xFF)};
    };
    std::vector<int> heights;
    int run = 0;
    const auto endRun = [&] {
        if (run > 2)
            heights.push_back(run);
        run = 0;
    };
    for (int y = ToInt(area.y); y < ToInt(area.Bottom()); ++y) {
        std::vector<std::array<int, 3>> row;
        for (int x = ToInt(area.x); x < ToInt(area.Right()); ++x)
            row.push_back(channels(shot.GetPixel(x, y)));
        std::array<int, 3> ground{};
        for (size_t i = 0; i < ground.size(); ++i) {
            std::vector<int> values;
            values.reserve(row.size());
            for (const auto& pixel : row)
                values.push_back(pixel[i]);
            std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
            ground[i] = values[values.size() / 2];
        }
        const auto standsOut = [&](const std::array<int, 3>& pixel) {
            double distance = 0;
            for (size_t i = 0; i < pixel.size(); ++i)
                distance += std::pow(pixel[i] - ground[i], 2);
            return std::sqrt(distance) > 60;
        };
        if (std::ranges::count_if(row, standsOut) > 1)
            ++run;
        else
            endRun();
    }
    endRun();
    return heights;
}

} // namespace

TEST(PackPage, EveryLineOfACardIsAtLeastTenPixelsHighInTheFirstWindow) {
    Client client({.draw = true, .width = 1200, .height = 800});
    client.LogIn();
    client.JoinTable(0, 0);
    CShop& sheet = *Main::gameCtrl->shopDlg;
    Main::gameCtrl->ShowShop(true);
    ASSERT_TRUE(client.RunUntil([&] { return sheet.IsShowing(); }, 40));
    client.Step();
    const std::shared_ptr<BitmapData> shot = client.Screenshot();
    for (const char* pack : {"starterpack", "lootpack", "fortunepack", "boost48", "1month", "6months", "1year"}) {
        const Rect card = client.FindPicture(fmt::format("img/packs/{}.png", pack)).value();
        // The lettering stands under the picture, within the brass edge.
        const Rect lettering{card.x + 8, card.y + 0.52 * card.height, card.width - 16, 0.48 * card.height - 4};
        const std::vector<int> lines = LineHeights(*shot, lettering);
        EXPECT_GE(lines.size(), 3U) << pack << ": a title, a kind and a description";
        for (const int height : lines)
            EXPECT_GE(height, 10) << pack;
    }
}

/// The cue shop at a practice table, in a window of each size a player may choose, drawn.
class CueShopFoot : public testing::TestWithParam<Window> {
protected:
    CueShopFoot() : client({.draw = true, .width = GetParam().width, .height = GetParam().height}) {
        client.LogIn();
        client.Practise();
        client.ClickText("CUE");
        client.Step(15);
    }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(Windows, CueShopFoot,
                         testing::Values(Window{800, 600}, Window{1024, 600}, Window{800, 1000}, Window{1200, 800},
                                         Window{1366, 768}, Window{1920, 1080}, Window{2560, 1440}),
                         PrintWindow);

TEST_P(CueShopFoot, KeepsTheStatsInTheDarkBandAndTheFundsLineInTheWindow) {
    client.Capture(fmt::format("cues-foot-{}x{}", GetParam().width, GetParam().height));
    const CCueChangerEx& cues = *Main::gameCtrl->cueChangerEx;
    // The band at the foot of the dialog, from 0.7 of its height to the window's bottom.
    const double bandTop = cues.y + 0.7 * Main::_screenHeight;
    const Rect name = client.FindText(CUES.at(0).name).value(), power = client.FindText("Power").value(),
               funds = client.FindText(Main::fbProfileData->fbName + ", you have $100.00 vCash").value();
    EXPECT_GE(name.y, bandTop);
    EXPECT_GE(power.y, bandTop);
    EXPECT_LE(funds.Bottom(), Main::stageHeight);
    EXPECT_GE(funds.y, Client::BoundsOf(*cues.cueStats->rows[CUE_ACCURACY_LEVEL]).Bottom()) << "below the last row";
}

TEST_P(CueShopFoot, CoversThePowerBarOnTheTablesEdge) {
    // The bar's frame is drawn to the table's right edge, which the dialog's right edge is.
    const CRenderSprite& bar = Main::gameCtrl->console->powerBar->PowerBarBg;
    ASSERT_TRUE(bar.IsDrawn());
    const std::shared_ptr<BitmapData> shot = client.Screenshot();
    const int first = ToInt(std::ceil(bar.x - 0.5)), last = ToInt(std::ceil(bar.x + bar.width - 0.5)) - 1;
    for (const double share : {0.25, 0.5, 0.75}) {
        const int y = ToInt(bar.y + share * bar.height);
        for (int x = first; x <= last; ++x)
            EXPECT_EQ(shot->GetPixel(x, y), 0x031D34U) << x << ", " << y;
    }
}

TEST(PackPage, GetTagNeedsBothTagsInOrder) {
    EXPECT_EQ(CPurchasePacks::GetTag("<a><id>42</id></a>", "id"), "42");
    EXPECT_EQ(CPurchasePacks::GetTag("</id>42<id>", "id"), "");
    EXPECT_EQ(CPurchasePacks::GetTag("<id>42", "id"), "");
}

} // namespace brisq::test
