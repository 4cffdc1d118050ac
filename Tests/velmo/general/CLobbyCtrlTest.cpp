#include "velmo/general/CLobbyCtrl.h"

#include "platform/Timer.h"
#include "support/Client.h"
#include "support/Crowd.h"
#include "velmo/display/adverts/CDailyRunoutsBoard.h"
#include "velmo/display/dialogs/CJoinTableDlg.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/gui/CChatField.h"

#include <gmock/gmock.h>

namespace brisq::test {
namespace {

using testing::HasSubstr;

class LobbyCtrl : public testing::Test {
protected:
    LobbyCtrl() { client.LogIn(); }

    /// Returns the chat line.
    static std::string Announce(double secondsAhead) {
        Main::lobbyCtrl->ProcessTourneyData(7, double(EpochMilliseconds()) / 1000 + secondsAhead, "Cup", 12);
        return Main::commonCtrl->chatEdit->Messages().back().text;
    }

    static int& CountDown() { return Main::lobbyCtrl->dailyRunoutsBoard->countDownToTourney; }

    Client client;
};

TEST_F(LobbyCtrl, AnnouncesATournament) {
    Main::fbProfileData->fbUID = "a b&c";
    EXPECT_EQ(Announce(5430), "Tournament: Cup - 1 hours, 30 mins - (Entrants: 12) - " + Main::TourneyUrl() +
                                  "/index.php?mode=enter&e_mode=1&t_id=7&tview=ENTER&e_uid=a%20b%26c");
    EXPECT_TRUE(client.ShowsText("(Entrants: 12) - Enter"));
    client.Step(60);
    client.Capture("tournament");

    EXPECT_THAT(Announce(-0.001), HasSubstr("'Cup' Started! Entrants go to 'Tourney Room 1'"));
    EXPECT_NE(CountDown(), CDailyRunoutsBoard::NO_TOURNAMENT);
    Main::TOURNEY_LOBBY = true;
    EXPECT_THAT(Announce(-1e300), testing::StartsWith(" Tournament: Cup Started! - "));
}

TEST_F(LobbyCtrl, ANarrowWindowPutsThePlayersUnderTheTablesSoThatEveryRowKeepsItsButtons) {
    Announce(1000); // With its Tourney Room button.
    for (const auto& [width, height] : {std::pair{1200, 800}, {900, 900}, {800, 1000}}) {
        client.Resize(width, height);
        const CTableList& tables = *Main::lobbyCtrl->lobbyTableList;
        const CPlayerList& players = *Main::commonCtrl->playerList;
        const std::string shape = std::to_string(width) + 'x' + std::to_string(height);
        if (width >= 1200) {
            EXPECT_EQ(players.x, tables.m_width) << shape;
            EXPECT_EQ(players.y, tables.y) << shape;
        } else {
            EXPECT_EQ(players.x + players.m_width, tables.m_width) << shape;
            EXPECT_GT(players.y, tables.y + tables.m_height) << shape;
        }
        EXPECT_EQ(tables.m_width + (width >= 1200 ? players.m_width : 0), width - CLobbyCtrl::lobbyProfileDispWidth)
            << shape;
        EXPECT_GE(client.FindTile("joinp2_btn.png")->height, 20) << shape;
        EXPECT_LE(client.FindText("Tourney Room")->Bottom(), tables.y + 1) << shape;
        EXPECT_GE(Main::commonCtrl->chatEdit->width, 200) << shape;
        EXPECT_EQ(Main::commonCtrl->chatEdit->x + Main::commonCtrl->chatEdit->width + 40, players.x) << shape;
    }
    client.Capture("lobby-narrow");
}

TEST_F(LobbyCtrl, TheCountDownIsSetRightAgainAfterATable) {
    Announce(1000);
    client.Practise();
    CountDown() = 5000;
    client.LeaveTable();
    EXPECT_LE(CountDown(), 1000);
}

TEST_F(LobbyCtrl, ItsButtonsActOnTheUserOnShow) {
    const wire::UserDetails ada = MakeUser(0, "Ada");
    client.Receive(wire::UserPresent{ada});
    EXPECT_FALSE(client.FindText("Block") || client.ShowsText("[DEBUG]"));
    client.ClickText("Ada");
    client.ClickText("Block");
    const auto blocks = client.Sent<wire::BlockRequest>();
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_TRUE(blocks[0].memberID == ada.db_memberID && blocks[0].block);

    client.ClickText("Chat");
    EXPECT_NE(Main::commonCtrl->imCtrl->GetIdx("Ada"), -1);
    client.ClickPicture("img/tourneybtn.png");
    EXPECT_THAT(client.openedLinks, testing::ElementsAre(Main::TourneyUrl()));
    client.ClickText("Weekly Ranks");
    EXPECT_EQ(client.Sent<wire::WeeklyRanksRequest>().size(), 1U);
}

TEST(LobbyProfile, ALogInShowsThePlayerUnderTheServersName) {
    Client client;
    client.AddPeer("Guest", "earlier");
    client.LogIn();
    EXPECT_EQ(Main::commonCtrl->profileData.friendName, "Guest 2");
}

TEST_F(LobbyCtrl, ADialogKeepsItsPressesFromThePlayerList) {
    client.Receive(wire::UserPresent{MakeUser(0, "Ada")});
    client.Step();
    const Point row = Client::Centre(client.FindText("Ada").value());
    Main::commonCtrl->CreateJoinTableDlg(0, 0, "Table Bet is $5.00", 0);
    Main::commonCtrl->joinTableDlg->MoveTo(row.x - 10, row.y - 10);
    client.Click(row);
    EXPECT_EQ(Main::commonCtrl->profileData.friendUID, client.Uid());
}

} // namespace
} // namespace brisq::test
