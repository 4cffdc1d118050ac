#include "local-lobby/Accounts.h"
#include "support/Client.h"
#include "support/Club.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/bet/CBetSetDlg.h"
#include "velmo/display/bet/CVCashBox.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CCueChangerStats.h"
#include "velmo/display/cueChanger/CCueItem.h"
#include "velmo/display/cueChanger/CCueLevelStat.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CTableCtrl.h"

#include <gmock/gmock.h>

namespace brisq::test {

using testing::HasSubstr;

/// Ann and Bob at the first table of one local lobby, with bets between them.
class BetsAtTheTable : public Club {
protected:
    /// The balance in the lobby's books and in the player's own window.
    void SetBalance(Member& member, int cents) {
        server->GetAccounts().Find(member.name)->details.vcash = cents;
        member.Do([cents](Client&) { Main::clientShell->m_users.Me().vcash = cents; });
    }

    /// Through the BET button and the amount box's OK.
    static void Propose(Member& member, int cents) {
        member.Do([cents](Client& client) {
            client.ClickText("BET");
            const CBetSetDlg& dialog = *Main::gameCtrl->betDlg->_betSetDlg;
            dialog.betNumBox->Reset(cents);
            client.Click(*dialog.okBtn);
        });
    }

    static int TableBet(Member& member) {
        return member.Do([](Client&) { return Main::tableCtrl->GetBet(0); });
    }

    void Agree(int cents) {
        Propose(ann, cents);
        Until("the proposal", [&] { return bob.Shows("Do you Accept?"); });
        bob.ClickText("Yes");
        Until("the answer", [&] { return TableBet(ann) == cents && TableBet(bob) == cents; });
    }
};

TEST_F(BetsAtTheTable, AProposalAboveTheOpponentsMeansIsDeclinedAndTheProposerIsTold) {
    SitDown();
    SetBalance(ann, 14428);
    SetBalance(bob, 6572);
    Propose(ann, 14428);
    EXPECT_THAT(ann.Chat(), HasSubstr("Suggesting Bet of $144.28"));
    Until("the refusal", [&] { return ann.Shows("Bet Declined."); });
    Capture("bet-beyond-means");
    EXPECT_FALSE(bob.Shows("Do you Accept?"));
    EXPECT_FALSE(bob.Shows("Bet Declined.")) << "Only the proposer is told.";
    for (Member* player : {&ann, &bob})
        EXPECT_EQ(TableBet(*player), 10) << player->name;
}

TEST_F(BetsAtTheTable, AProposalBeyondWhatTheLobbyLetsTheProposerStakeIsDeclinedToHim) {
    SitDown();
    // Her window still shows her $100.00: the lobby knows better.
    server->GetAccounts().Find("Ann")->details.vcash = 7993;
    Propose(ann, 7994);
    EXPECT_THAT(ann.Chat(), HasSubstr("Suggesting Bet of $79.94"));
    Until("the refusal", [&] { return ann.Shows("Bet Declined."); });
    EXPECT_FALSE(bob.Shows("Do you Accept?"));
    EXPECT_FALSE(bob.Shows("Bet Declined."));
    for (Member* player : {&ann, &bob})
        EXPECT_EQ(TableBet(*player), 10) << player->name;
}

TEST_F(BetsAtTheTable, ARefusalLeavesTheAgreedBetAndTellsTheProposer) {
    SitDown();
    Agree(3928);
    Propose(ann, 5011);
    Until("the proposal", [&] { return bob.Shows("Ann bets $50.11"); });
    bob.ClickText("No");
    Until("the refusal", [&] { return ann.Shows("Bet Declined."); });
    Capture("bet-refused");
    EXPECT_FALSE(bob.Shows("Bet Declined."));
    for (Member* player : {&ann, &bob}) {
        EXPECT_EQ(TableBet(*player), 3928) << player->name;
        EXPECT_TRUE(player->Shows("$39.28")) << player->name;
    }
}

TEST_F(BetsAtTheTable, TheOpponentsQuestionClosesTheOwnProposalThatIsNotSentYet) {
    const auto proposing = [](Member& member) {
        return member.Do([](Client&) { return Main::gameCtrl->betDlg->_betSetDlg != nullptr; });
    };
    SitDown();
    bob.ClickText("BET");
    ASSERT_TRUE(proposing(bob));
    Propose(ann, 2500);
    Until("the proposal", [&] { return bob.Shows("Ann bets $25.00"); });
    Capture("bet-question");
    EXPECT_FALSE(proposing(bob)) << "Two bet dialogs are open at once.";

    bob.ClickText("Yes");
    Until("the answer", [&] { return TableBet(ann) == 2500 && TableBet(bob) == 2500; });
    EXPECT_FALSE(proposing(bob)) << "A dialog is left whose OK would propose again.";
    Run(1);
    EXPECT_FALSE(ann.Shows("Do you Accept?"));
    EXPECT_EQ(TableBet(ann), 2500);
}

TEST_F(BetsAtTheTable, TheStakeCannotBeSpentInTheMatchAndTheWinnerGetsAllOfIt) {
    SitDown();
    Agree(3928);
    PressStart();

    // Of Ann's $100.00, the bet holds $39.28: the cue is hers, the $50.00 upgrade is not.
    ann.Do([](Client& client) {
        client.ClickText("CUE");
        client.Step(15);
        client.Click(*Main::gameCtrl->cueChangerEx->cue[1]->buynow_spr);
    });
    Until("the cue", [&] { return ann.Do([](Client&) { return Main::clientShell->m_users.Me().vcash; }) == 7000; });
    ann.Do([](Client& client) {
        client.Click(*Main::gameCtrl->cueChangerEx->cueStats->rows[CUE_POWER_LEVEL]->upgradeBtn);
    });
    Until("the refusal", [&] { return ann.Shows("You don't have enough Virtual Cash ($50.00 vCash is required"); });
    Capture("stake-held");
    EXPECT_EQ(server->GetAccounts().Find("Ann")->details.vcash, 7000);
    EXPECT_EQ(ann.Do([](Client&) { return int(Main::gameCtrl->cueChangerEx->GetCuePowerMax()); }), 90);
    ann.ClickPicture("img/cross.png");

    ann.Leave();
    Until("the settlement", [&] { return bob.Shows("Bob Wins the Game!"); });
    Capture("stake-settled");
    // Ann has left, so only the winner's line is written.
    EXPECT_THAT(bob.Chat(), HasSubstr("Bob -> Rating: 1216 & vCash: $139.28 (+16 pts, +$39.28)"));
    EXPECT_EQ(server->GetAccounts().Find("Ann")->details.vcash, 3072);
    // A seated player's list shows his table alone.
    EXPECT_TRUE(bob.Shows("$139.28"));
    for (Member* member : {&ann, &wes})
        EXPECT_TRUE(member->Shows("$139.28") && member->Shows("$30.72")) << member->name << "'s player list";
}

} // namespace brisq::test
