#include "velmo/display/bet/CBet.h"

#include "support/AtTable.h"
#include "support/GameButtons.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/bet/CBetSetDlg.h"
#include "velmo/display/bet/CVCashBox.h"
#include "velmo/display/dialogs/CProposeBetDlg.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/display/widgets/CNewFeature.h"
#include "velmo/general/CGameCtrl.h"

namespace brisq {
namespace {

using testing::SizeIs;

class Bets : public test::AtTable {
protected:
    static CBet& Widget() { return *Game().betDlg->_betDisp; }
    static CVCashBox& Box() { return *Game().betDlg->_betSetDlg->betNumBox; }
};

TEST_F(Bets, AProposalIsAnsweredAndShown) {
    SitDownTogether();
    ann->Send(wire::ProposeBetRequest{TABLE, 1, 150});
    EXPECT_TRUE(client.FindText("Ann bets $1.50"));
    client.Capture("bet-answer");
    client.ClickText("Yes");
    client.Settle();
    EXPECT_EQ(Table().bet, 150);
    EXPECT_TRUE(client.FindText("$1.50") && client.FindText("Bet Accepted!"));
    client.Capture("bet-accepted");

    client.ClickText("BET");
    client.Click(*Box().arrowR);
    client.Capture("bet-proposal");
    client.Click(*Game().betDlg->_betSetDlg->okBtn);
    client.Settle();
    EXPECT_TRUE(ChatSays("Suggesting Bet of $1.51"));
    ann->Send(wire::BetAnswerRequest{TABLE, 1, wire::BetNotice::DECLINED});
    EXPECT_TRUE(client.FindText("$1.50") && client.FindText("Bet Declined."));
    client.Step(125);
    EXPECT_FALSE(client.FindText("Bet Declined."));
}

TEST_F(Bets, TheAnswerLeavesTheButtonsBesideItFree) {
    SitDownTogether();
    ann->Send(wire::ProposeBetRequest{TABLE, 1, 150});
    ASSERT_TRUE(client.FindText("Ann bets $1.50"));
    // It opens at the first size, and the buttons move under it with the window, which opens it again for its scale.
    const auto dialog = [] { return Common().proposeBetDlg; };
    const struct { int width, height; } windows[] = {{1200, 800}, {1920, 1080}, {1000, 800}, {1280, 720}, {800, 600}};
    for (const auto& [width, height] : windows) {
        client.Resize(width, height);
        client.Step();
        const Rect shown = test::Client::BoundsOf(*dialog());
        EXPECT_FALSE(test::HidesAGameButton(shown)) << width << 'x' << height;
        EXPECT_GE(shown.x, 0) << width;
        EXPECT_LE(shown.Right(), width) << width;
    }
    client.Capture("bet-answer-smallest");
    client.ClickText("No");
    EXPECT_FALSE(Common().proposeBetDlg);
}

// The question comes first, and BET asks for the proposal behind it: the proposal waits, hidden, through a resize,
// and comes up once the question is answered, laid out for the new stage.
TEST_F(Bets, AProposalWaitsForTheQuestionThroughAResize) {
    SitDownTogether();
    ann->Send(wire::ProposeBetRequest{TABLE, 1, 150});
    ASSERT_TRUE(client.FindText("Ann bets $1.50"));
    client.ClickText("BET");
    ASSERT_TRUE(Game().betDlg->_betSetDlg);
    EXPECT_FALSE(Game().betDlg->_betSetDlg->visible) << "drawn with the question";

    const Point firstStage{Main::_screenWidth, Main::_screenHeight};
    client.Resize(1920, 1080);
    client.Step();
    const Point stage{Main::_screenWidth, Main::_screenHeight};
    ASSERT_NE(stage, firstStage);
    ASSERT_TRUE(Common().proposeBetDlg);
    EXPECT_TRUE(Common().proposeBetDlg->visible && Common().proposeBetDlg->madeOnStage == stage);
    EXPECT_FALSE(Game().betDlg->_betSetDlg->visible);

    client.ClickText("No");
    client.Step();
    const std::shared_ptr<Panel> proposal = Game().betDlg->_betSetDlg;
    ASSERT_TRUE(proposal);
    EXPECT_TRUE(proposal->visible && proposal->OnStage());
    EXPECT_EQ(proposal->madeOnStage, stage);
    const Sprite& layer = *Main::_contentLayer;
    EXPECT_EQ(layer.GetChildIndex(proposal.get()), layer.NumChildren() - 1) << "on top, as it comes up";
    client.Click(*Box().arrowR);
    const int amount = Box().Value();
    client.Click(*Game().betDlg->_betSetDlg->okBtn);
    client.Settle();
    EXPECT_FALSE(Common().proposeBetDlg || Game().betDlg->_betSetDlg);
    const auto answers = client.Sent<wire::BetAnswerRequest>();
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0].bet, wire::BetNotice::DECLINED);
    const auto proposals = client.Sent<wire::ProposeBetRequest>();
    ASSERT_THAT(proposals, SizeIs(1));
    EXPECT_EQ(proposals[0].bet, amount);
}

TEST_F(Bets, ABetThatThePlayerCannotCoverIsDeclinedUnasked) {
    SitDownTogether();
    Me().vcash = 500;
    client.Receive(wire::BetNotice{TABLE, 1, 501});
    const auto answers = client.Sent<wire::BetAnswerRequest>();
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0].bet, wire::BetNotice::DECLINED);
    EXPECT_FALSE(Common().proposeBetDlg);

    Main::clientShell->m_users.Find("Ann")->name = "Анна Каренина-Вронская";
    client.Receive(wire::BetNotice{TABLE, 1, 500});
    EXPECT_TRUE(client.FindText("Анна Каренина-Вр.. bets $5.00"));
    client.Capture("bet-answer-long");
}

/// A proposal from the dialog, which was opened while the player had $5.00.
struct Proposal {
    const char* what;
    int seat; ///< -1 watches Ann and Bob.
    int vcashAtOk;
    bool sent; ///< Else it is not reported as made either.
};

class Proposals : public Bets, public testing::WithParamInterface<Proposal> {};

TEST_P(Proposals, GoOutOnlyWhenTheRulesAllowThem) {
    const Proposal& proposal = GetParam();
    if (proposal.seat == -1) {
        ann->Join(TABLE, 0);
        client.AddPeer("Bob").Join(TABLE, 1);
        client.JoinTable(TABLE, -1);
    } else {
        SitDownTogether();
    }
    Me().vcash = 500;
    client.ClickText("BET");
    Box().Reset(500);
    Me().vcash = proposal.vcashAtOk;
    client.Click(*Game().betDlg->_betSetDlg->okBtn);
    client.Settle();

    EXPECT_THAT(client.Sent<wire::ProposeBetRequest>(), SizeIs(proposal.sent ? 1 : 0));
    EXPECT_EQ(ChatSays("Suggesting Bet of $5.00"), proposal.sent);
    // The player is told, in the words of the server's refusal.
    EXPECT_EQ(client.FindText("Bet Declined.").has_value(), !proposal.sent);
    EXPECT_FALSE(Game().betDlg->_betSetDlg);
}

const Proposal PROPOSALS[] = {
    {"AllThatThePlayerHas", 0, 500, true},
    {"MoreThanIsLeftSinceTheDialogOpened", 0, 499, false},
    {"FromAWatcher", -1, 500, false},
};

INSTANTIATE_TEST_SUITE_P(Bets, Proposals, testing::ValuesIn(PROPOSALS),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Bets, TheCoinsFollowTheBetOfTheTableOnScreen) {
    Widget().UpdateStatusInfo("nowhere to show");
    Table(4).bet = 777;
    client.Receive(wire::TableJoin{client.Uid(), 4, 0, client.Uid()});
    EXPECT_TRUE(client.FindText("$7.77"));
    EXPECT_EQ(Table(4).bet, 777);

    const std::pair<int, char> piles[] = {{-5, 'a'},   {99, 'a'},    {100, 'b'},   {4999, 'c'},
                                          {5000, 'd'}, {49999, 'e'}, {123456, 'f'}};
    for (const auto& [bet, pile] : piles) {
        Widget().UpdateBet(4, bet);
        EXPECT_TRUE(client.FindTile(std::string("icon_coins_") + pile + ".png")) << bet;
        EXPECT_LE(Widget()._betButton->x + Widget()._betButton->width, Game().shopButton->x) << bet;
    }
    Widget().UpdateBet(5, 1);
    EXPECT_TRUE(client.FindText("$1234.56"));
    client.Step();
    client.Capture("bet-large");
}

TEST_F(Bets, TheButtonNeedsALevelAndIsNewUntilUsed) {
    Me().newfeatures = 1 << CNewFeature::NEW_FEATURE_BET;
    client.JoinTable(TABLE, 0);
    EXPECT_TRUE(client.FindTile("newon.png"));
    client.Capture("bet-badge");

    Me().level = 4;
    client.ClickText("BET");
    EXPECT_TRUE(ChatSays("You must be level 5 to access this feature!"));
    EXPECT_FALSE(Game().betDlg->_betSetDlg);

    Me().level = 5;
    client.ClickText("BET");
    EXPECT_FALSE(client.FindTile("newon.png"));
    EXPECT_THAT(client.Sent<wire::NewFeaturesRequest>(), SizeIs(1));
}

TEST_F(Bets, TheTablesButtonsTakeTheirSizesAndTheNewBadgeItsPlace) {
    Me().newfeatures = 1 << CNewFeature::NEW_FEATURE_BET;
    client.JoinTable(TABLE, 0);
    const auto badge = [] {
        const CRenderSprite* found = nullptr;
        for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
            if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle); tile && tile->image == "newon.png")
                found = tile;
        return found;
    };
    const struct {
        int width, height;
        bool badgeClearsTheAmount; ///< Else it stands right of the amount, not over its last figures.
    } windows[] = {{1200, 800, false}, {1920, 1080, false}, {900, 700, true}};
    for (const auto& [width, height, badgeClearsTheAmount] : windows) {
        client.Resize(width, height);
        client.Step();
        const std::string shape = fmt::format("{}x{}", width, height);
        const double gY = Main::gameScaleY;
        const CButtonRender& button = *Widget()._betButton;
        const CRenderText& amount = *Widget().betAgreedText;
        EXPECT_EQ(button.width, 70) << shape;
        EXPECT_DOUBLE_EQ(button.height, Main::gameCtrl->shopButton->height) << shape; // One row, one height.
        EXPECT_DOUBLE_EQ(button.x, amount.x + amount.tw + 5 * gY) << shape;
        EXPECT_EQ(button.y, 0) << shape;
        // Whatever font size their owners name, the labels are lettered at the text objects' own size. (STAND's is
        // drawn smaller where its plate leaves it too little room at the ends.)
        for (const char* label : {"BET", "SHOP", "CUE"})
            EXPECT_DOUBLE_EQ(client.FindDrawnText(label)->sy, 1) << label << " at " << shape;
        client.Capture("table-buttons-" + shape);

        const CRenderSprite* tile = badge();
        ASSERT_TRUE(tile) << shape;
        EXPECT_EQ(tile->ShownImage(), "newon.png") << shape;
        // Its owner asks for three quarters, but a badge is drawn at its tile's own size.
        EXPECT_DOUBLE_EQ(tile->width, 48) << shape;
        EXPECT_DOUBLE_EQ(tile->height, 25) << shape;
        const double place = 120 * gY + button.width - 0.8 * 48;
        EXPECT_EQ(place >= amount.Bounds().Right(), badgeClearsTheAmount) << shape;
        EXPECT_DOUBLE_EQ(tile->x, std::max(place, amount.Bounds().Right())) << shape;
        EXPECT_DOUBLE_EQ(tile->y, Game().betDlg->y + button.y + 2 * Main::gameScale) << shape;
        EXPECT_DOUBLE_EQ(Game().betDlg->x, tile->x) << shape;
    }
}

TEST_F(Bets, TheAmountFollowsAHeldArrowAndTheKnobUntilAnyRelease) {
    client.JoinTable(TABLE, 0);
    Me().vcash = 1'000'000;
    Game().betDlg->CreateBetSetDlg();
    Box().Reset(0);

    client.MoveTo(test::Client::Centre(test::Client::BoundsOf(*Box().arrowR)));
    client.Press();
    client.Step(28);
    EXPECT_EQ(Box().Value(), 1);
    client.Step(30);
    client.MoveTo({900, 500});
    EXPECT_EQ(Box().Value(), 466);
    client.Release();
    client.Step(10);
    EXPECT_EQ(Box().Value(), 466);

    client.Drag(test::Client::Centre(test::Client::BoundsOf(*Box().sliderSpr)), {1100, 500});
    EXPECT_EQ(Box().Value(), 1'000'000);
    client.Click(*Box().arrowR);
    client.Click(*Box().arrowL);
    client.MoveTo({300, 250});
    EXPECT_EQ(Box().Value(), 999'999);

    Me().vcash = -300;
    Game().betDlg->CreateBetSetDlg();
    EXPECT_EQ(Box().Value(), 0);
    EXPECT_EQ(Box().sliderSpr->x, 0);
}

} // namespace
} // namespace brisq
