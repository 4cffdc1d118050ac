#include "support/Client.h"
#include "support/Peer.h"

#include <gtest/gtest.h>

namespace brisq::test {

TEST(MainRoad, LeadsFromTheTitlePageThroughTheLobbyToATableAndBack) {
    Client client;
    EXPECT_TRUE(client.ShowsText("Welcome to Brisq Snooker v1.9.054"));
    client.Capture("title");

    client.LogIn();
    client.AddPeer("Alice").Say("Good evening");
    EXPECT_FALSE(client.ShowsText("Brisq Snooker version"));
    EXPECT_TRUE(client.ShowsText("Good evening"));
    client.Capture("lobby");

    client.ClickPicture("img/gamepracticebtn.png");
    client.Settle();
    EXPECT_TRUE(client.FindTile("table1699x900.png"));
    client.Capture("table");

    client.LeaveTable();
    EXPECT_FALSE(client.FindTile("table1699x900.png"));
    EXPECT_TRUE(client.FindTile("bq_header.jpg"));
    client.Capture("lobby-again");
}

} // namespace brisq::test
