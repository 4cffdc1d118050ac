#include "velmo/general/CTableCtrl.h"

#include "support/AtTable.h"

#include <algorithm>
#include <climits>
#include <string>

namespace brisq {
namespace {

TEST(CTable, SeatsAreTakenOnceAndFreedByTheirHolder) {
    CTable table;
    EXPECT_TRUE(table.UpdateSit("ann", 0));
    EXPECT_FALSE(table.UpdateSit("bob", 0));
    EXPECT_FALSE(table.UpdateSit("bob", 2));
    EXPECT_TRUE(table.UpdateSit("ann", 1));

    EXPECT_FALSE(table.UpdateStand("bob"));
    EXPECT_TRUE(table.UpdateStand("ann"));
    EXPECT_EQ(table.seat1P_uid, std::nullopt);
    EXPECT_EQ(table.seat2P_uid, "ann");
}

TEST(CTable, TheClockCountsFromTheTimeThatTheServerToldUnlessItCannotBeShown) {
    const struct { int told, shown; } clocks[] = {{0, 50}, {30, 30}, {999, 999}, {1000, 50}, {-20, 50}, {INT_MIN, 50}};
    for (const auto& [told, shown] : clocks) {
        CTable table;
        table.shotClock = told;
        EXPECT_EQ(table.ShotTime(), shown) << told;
    }
}

TEST(CTable, AMatchOutlivesItsFramesAndTheSeatsOutliveTheMatch) {
    CTable table;
    table.UpdateSit("ann", 0);
    table.bPressedStart = {true, true};
    table.bTurn1PStart = table.bSimEnd = false;
    table.SimEndIdx = 9;
    table.racksP1 = 1;

    table.ResetGame();
    EXPECT_TRUE(table.BothPressedStart() && table.bSimEnd && !table.bTurn1P);
    EXPECT_EQ(table.SimEndIdx, 0);
    EXPECT_EQ(table.racksP1, 1);

    table.ResetMatch();
    EXPECT_FALSE(table.BothPressedStart());
    EXPECT_EQ(table.racksP1, 0);
    EXPECT_EQ(table.seat1P_uid, "ann");
}

using TableRegistry = test::AtTable;

TEST_F(TableRegistry, AnIndexOutsideTheLobbyGetsNeutralAnswers) {
    CTableCtrl& tables = *Main::tableCtrl;
    for (const int idx : {INT_MIN, -1, CTableCtrl::MAX_TABLES, INT_MAX}) {
        tables.UpdateTableSitData("Ann", idx, 0);
        tables.UpdateHost(idx, "Ann");
        tables.UpdatePractice(idx, 1);
        tables.ResetForGameOver(idx);
        tables.ResetForMatchOver(idx);
        EXPECT_FALSE(tables.StartPressed(idx, 0, true) || tables.CheckHost(idx, "Ann") || tables.SeatAvailable(idx));
        EXPECT_TRUE(tables.Seated(idx, 0) && tables.GetSimEnd(idx));
        EXPECT_EQ(tables.GetSimEndIdx(idx), -1);
        EXPECT_EQ(tables.GetRaceTo(idx), 1);
        EXPECT_EQ(tables.GetPlayer(idx, 0), std::nullopt);
    }
}

TEST_F(TableRegistry, NobodyIsOnTurnUntilBothHavePressedStart) {
    CTableCtrl& tables = *Main::tableCtrl;
    SitDownTogether();
    EXPECT_FALSE(tables.StartPressed(TABLE, 1, true));
    EXPECT_FALSE(tables.MyShot());
    EXPECT_EQ(tables.OpponentUID(), std::nullopt);

    EXPECT_TRUE(tables.StartPressed(TABLE, 0, true));
    EXPECT_TRUE(tables.MyTurn());
    EXPECT_EQ(tables.OpponentUID(), "Ann");
    EXPECT_EQ(Table().P2StartName, "Ann");

    tables.UpdateTurn(TABLE, false);
    EXPECT_TRUE(tables.MyTurn()) << "only the next break-off has changed";
    tables.ResetForGameOver(TABLE);
    EXPECT_FALSE(tables.MyTurn());
}

TEST_F(TableRegistry, OnlyTheNewHostIsMarkedInThePlayerList) {
    SitDownTogether();
    const auto marks = [&] { return std::ranges::count(client.Texts(), "tbl 3*"); };
    client.Settle();
    ASSERT_EQ(marks(), 1);
    for (const std::string& host : {std::string("Ann"), client.Uid()}) {
        Main::tableCtrl->UpdateHost(TABLE, host);
        client.Settle();
        EXPECT_EQ(marks(), 1) << host;
        EXPECT_TRUE(Main::tableCtrl->CheckHost(TABLE, host));
    }
    Main::tableCtrl->UpdateHost(TABLE, std::nullopt);
    client.Settle();
    EXPECT_EQ(marks(), 0);
}

TEST_F(TableRegistry, FindsAnEmptyTableAndAPlayerWhoIsSearching) {
    ann->Join(0, 1);
    EXPECT_EQ(Main::tableCtrl->FindEmptyTable(), 1);
    EXPECT_EQ(Main::tableCtrl->FindGameTable(), -1);
    Main::clientShell->m_users.Find("Ann")->searchGameStatus = 1;
    EXPECT_EQ(Main::tableCtrl->FindGameTable(), 0);
}

} // namespace
} // namespace brisq
