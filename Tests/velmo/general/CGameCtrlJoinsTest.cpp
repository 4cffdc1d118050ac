#include "support/AtTable.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/table/CScreenDisplay.h"

namespace brisq {
namespace {

using testing::SizeIs;
using Joins = test::AtTable;

TEST_F(Joins, TheTableSaysWhatItIsWaitingFor) {
    client.JoinTable(TABLE, -1);
    EXPECT_TRUE(client.FindTile("click_sit.png"));
    EXPECT_FALSE(client.FindTile("gamestartbtn.png"));
    EXPECT_TRUE(ChatSays("Press 'F11' to toggle FullScreen"));
    client.Capture("table-watching");

    Main::clientShell->SendServerTableSit(0, TABLE);
    client.Settle();
    EXPECT_TRUE(client.FindTile("waiting.png"));
    EXPECT_FALSE(client.FindTile("click_sit.png"));
    EXPECT_FALSE(Screen().gameButtons->gameStartRSprite.IsOn());
    EXPECT_TRUE(client.FindTile("challengebtn.png"));
    client.Capture("table-alone");

    ann->Join(TABLE, 1);
    EXPECT_TRUE(client.FindText("Click 'Start' to begin game"));
    EXPECT_FALSE(Screen().gameButtons->gamePracticeRSprite.IsOn() || Screen().gameButtons->gameSearchRSprite.IsOn());
    EXPECT_FALSE(client.FindTile("challengebtn.png"));

    client.ClickTile("gamestartbtn.png");
    client.Settle();
    EXPECT_TRUE(client.FindText("Waiting for Ann to Click 'Start'"));
    EXPECT_FALSE(Screen().gameButtons->gameStartRSprite.IsOn());
    client.Capture("table-start-pressed");

    ann->Send(wire::StartRequest{TABLE, 1});
    EXPECT_TRUE(client.FindText("Game Starting"));
    EXPECT_TRUE(client.FindText("Ann has just clicked Start"));
    EXPECT_FALSE(client.FindTile("gamestartbtn.png"));
    EXPECT_EQ(Screen().bBallInHand, Main::tableCtrl->MyTurn());
    client.Capture("table-game-starting");
}

TEST_F(Joins, AFullTablePromptsTheSeatThatKeepsItWaiting) {
    SitDownTogether();
    ann->Send(wire::StartRequest{TABLE, 1});
    client.Settle();
    EXPECT_TRUE(client.FindText("Opponent is waiting for you to Click 'Start' to begin game"));
    client.Capture("table-opponent-waiting");

    // A watcher is asked to do nothing.
    client.LeaveTable();
    client.AddPeer("Bob").Join(TABLE, 0);
    client.JoinTable(TABLE, -1);
    EXPECT_TRUE(client.FindText("Waiting for player(s) to Click 'Start'"));
    EXPECT_FALSE(client.FindText("Click 'Start' to begin game"));
}

TEST_F(Joins, OnlyTheHostOfARunningTableBringsANewcomerUpToDate) {
    StartMatch();
    EXPECT_THAT(client.Sent<wire::BallState>(), SizeIs(0));
    client.AddPeer("Bob").Join(TABLE + 1, 0);
    client.AddPeer("Cy").Join(TABLE, -1);

    const auto states = client.Sent<wire::BallState>();
    ASSERT_THAT(states, SizeIs(1));
    EXPECT_EQ(states[0].uid, "Cy");
    EXPECT_FALSE(states[0].bRules);
}

TEST_F(Joins, ANoticeThatNamesNoTableOrTheSameOneChangesNothing) {
    for (const int tableIdx : {-1, -2, 50})
        client.Receive(wire::TableJoin{client.Uid(), tableIdx, 0, client.Uid()});
    client.Receive(wire::TableJoin{"Ann", 50, 0, "Ann"});
    client.Receive(wire::TableExit{0, std::nullopt, {client.Uid()}});
    EXPECT_TRUE(Common().InLobby());
    EXPECT_FALSE(Game().bJoiningTable);

    client.JoinTable(TABLE, 0);
    client.Receive(wire::TableJoin{client.Uid(), TABLE, 1, client.Uid()});
    EXPECT_FALSE(Game().bJoiningTable);
    EXPECT_EQ(Me().seatIdx, 0);
}

TEST_F(Joins, BeingMovedWithoutAnExitLeavesTheOldTableFirst) {
    SitDownTogether();
    client.Receive(wire::TableJoin{client.Uid(), 7, 1, client.Uid()});

    EXPECT_EQ(Common().myTableIdx, 7);
    EXPECT_FALSE(Game().bJoiningTable);
    EXPECT_EQ(Table().seat1P_uid, std::nullopt);
    EXPECT_EQ(Table(7).seat2P_uid, client.Uid());
    EXPECT_TRUE(client.FindTile("waiting.png"));
}

TEST_F(Joins, LeavingTakesEveryDialogOfTheTableAway) {
    StartMatch();
    Common().CreateFoulDlg();
    Common().CreateFoulMissDlg();
    Common().CreateExitTableDlg();
    Common().CreateProposeBetDlg("Ann", 50);
    Game().betDlg->CreateBetSetDlg();
    Game().CreateCueChangerEx();
    Game().OnTableSetupPressed();
    Game().ShowShop(true);

    client.LeaveTable();
    client.Capture("lobby-after-table");
    EXPECT_FALSE(Common().exitTableDlg);
    for (const char* text : {"Yes", "Miss Rule", "Game Type", "BET", "CUE"})
        EXPECT_FALSE(client.FindText(text)) << text;
    EXPECT_FALSE(client.FindPicture("img/ok.png") || client.FindPicture("img/cross.png"));
    EXPECT_EQ(Main::mouseOverSpriteLayer, -1);
}

TEST_F(Joins, AnExitInFullScreenWaitsForTheWindow) {
    client.JoinTable(TABLE, 0);
    Common().screenDisplay->SetFullScreen(true);
    client.Settle();

    Main::clientShell->Receive(wire::Encode(wire::TableExit{TABLE, std::nullopt, {"Ann", client.Uid()}}));
    EXPECT_FALSE(Common().InLobby());
    client.Settle();
    EXPECT_TRUE(Common().InLobby());
    EXPECT_EQ(Stage::Current().GetDisplayState(), DisplayState::NORMAL);
    EXPECT_EQ(Table().host_uid, std::nullopt);
}

} // namespace
} // namespace brisq
