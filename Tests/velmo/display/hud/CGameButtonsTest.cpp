#include "velmo/display/hud/CGameButtons.h"

#include "support/AtTable.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/table/DrawTable.h"

namespace brisq {
namespace {

using testing::SizeIs;
using GameButtons = test::AtTable;

TEST_F(GameButtons, StartAPracticeUnlessADialogIsOpen) {
    client.JoinTable(TABLE, 1);
    Game().betDlg->CreateBetSetDlg();
    client.Click({Screen().gameButtons->gamePracticeRSprite.x + 240, Screen().gameButtons->gamePracticeRSprite.y + 5});
    EXPECT_THAT(client.Sent<wire::PracticeRequest>(), SizeIs(0));
    Game().betDlg->DestroyBetSetDlg();

    client.ClickTile("gamepracticebtn.png");
    client.Settle();
    EXPECT_TRUE(Table().IsPractice());
    EXPECT_FALSE(client.FindTile("gamepracticebtn.png") || client.FindTile("waiting.png"));
    const CRenderSprite& endPractice = Screen().gameEndpracticeRSprite;
    EXPECT_NEAR(endPractice.y + endPractice.height, Main::_tableHeight, 1);
    client.Capture("practice-seat-2");
}

TEST_F(GameButtons, CancellingASearchStartsNoChallenge) {
    client.JoinTable(TABLE, 0);
    client.ClickTile("findmatchbtn.png");
    EXPECT_FALSE(Screen().gameButtons->gameSearchRSprite.IsOn());
    client.Capture("table-searching");

    // The banner's cross, just right of its label; the table's exit cross lies further right.
    client.Step();
    const Rect label = client.FindText("Finding Game.").value();
    client.Click(test::Client::Centre(client.FindTile("cross.png", {label.Right(), 0, 60, label.Bottom()}).value()));
    EXPECT_THAT(client.Sent<wire::PracticeRequest>(), SizeIs(0));
    EXPECT_TRUE(Screen().gameButtons->gameSearchRSprite.IsOn());

    client.ClickTile("challengebtn.png");
    client.Settle();
    EXPECT_EQ(Table().gameType, 14);
}

TEST_F(GameButtons, TheSearchBannerTakesTheSizeOfTheWindowItIsIn) {
    client.JoinTable(TABLE, 0);
    const struct { int width, height; } windows[][2] = {{{1920, 1080}, {800, 600}}, {{800, 600}, {1366, 768}}};
    for (const auto& [started, now] : windows) {
        const auto where = testing::Message()
                           << started.width << "x" << started.height << " to " << now.width << "x" << now.height;
        client.Resize(started.width, started.height);
        client.ClickTile("findmatchbtn.png");
        client.Resize(now.width, now.height);
        client.Step();
        // The dots go on from the last search.
        std::optional<Rect> letters;
        for (const char* text : {"Finding Game", "Finding Game.", "Finding Game..", "Finding Game..."})
            letters = letters ? letters : client.FindLetters(text);
        ASSERT_TRUE(letters) << where;
        const auto cross = client.FindTile("cross.png", {letters->Right(), 0, 100, letters->Bottom()});
        ASSERT_TRUE(cross) << where;
        EXPECT_NEAR(cross->height, 30 * Main::gameScaleY, 1e-9) << where;
        EXPECT_LT(cross->Right(), client.FindTile("fullscreen.png").value().x) << where;
        client.Click(test::Client::Centre(*cross));
        client.Step(70);
    }
}

TEST_F(GameButtons, ASeatThatIsNeitherOfTheTwoCountsAsWatching) {
    SitDownTogether();
    ASSERT_TRUE(Screen().CreatedButtons());
    for (const int seat : {2, -2, 1 << 20}) {
        Me().seatIdx = seat;
        Game().UpdateTableText();
        Screen().drawTable->UpdateTableButtons();
        client.Step();
        EXPECT_FALSE(Screen().CreatedButtons()) << seat;
        EXPECT_FALSE(client.FindText("STAND")) << seat;
    }
}

TEST_F(GameButtons, TheShopAndUndoAskForRights) {
    client.Practise();
    Me().bMember = false;
    Me().shopitems = 0;
    Game().ShowUndoButton(true);
    client.ClickText("UNDO");
    EXPECT_THAT(client.Sent<wire::PlayerTurnRequest>(), SizeIs(0));

    Me().shopitems = 1;
    Game().ShowUndoButton(true);
    client.Capture("practice-undo");
    client.ClickText("UNDO");
    const auto undos = client.Sent<wire::PlayerTurnRequest>();
    ASSERT_THAT(undos, SizeIs(1));
    EXPECT_TRUE(undos[0].putBack && undos[0].turn1P && !undos[0].ballInHand);

    Me().loginType = LOGIN_GUEST;
    client.ClickText("SHOP");
    EXPECT_TRUE(ChatSays("You must be logged in with an account to use Shop!"));
    EXPECT_FALSE(Game().shopDlg->OnStage());
    Me().loginType = LOGIN_FACEBOOK;
    client.ClickText("SHOP");
    EXPECT_TRUE(client.RunUntil([] { return Game().shopDlg->IsShowing(); }));
}

} // namespace
} // namespace brisq
