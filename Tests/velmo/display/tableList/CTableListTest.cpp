#include "velmo/display/tableList/CTableList.h"

#include "support/Client.h"
#include "support/Crowd.h"
#include "support/Peer.h"
#include "support/Placement.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/tableList/CTableListObj.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/general/CTableCtrl.h"

#include <gmock/gmock.h>

#include <set>

namespace brisq::test {
namespace {

class TableList : public testing::Test {
protected:
    TableList() { client.LogIn(); }

    static CTableList& List() { return *Main::lobbyCtrl->lobbyTableList; }

    /// The place of a button in the n-th row in view.
    Point Button(const char* image, int row) const {
        return {Client::Centre(client.FindTile(image).value()).x, List().y + row * CTableList::RowHeight() + 15};
    }

    Client client;
};

TEST_F(TableList, DescribesATable) {
    CTable& table = Main::tableCtrl->m_tables[0];
    const auto describe = [] {
        List().RefreshTable(0);
        return List().obj[0]->Description();
    };
    table.bet = 10;
    EXPECT_EQ(describe(), "Snooker, Bet: $0.10 - PUBLIC");
    table.gameType = 14, table.bCallShots = true, table.raceTo = 3, table.bet = 500, table.tableSecurity = 2;
    EXPECT_EQ(describe(), "Tough Challenge, CallShots, Race To: 3, Bet: $5.00 - PROTECTED");
    List().UpdateAllTables();
    EXPECT_EQ(List().obj[0]->Description(), "Tough Challenge, CallShots, Race To: 3, Bet: $5");
    table.gameType = -1, table.bCallShots = false, table.raceTo = -1, table.tableSecurity = 99;
    EXPECT_EQ(describe(), ", Bet: $5.00");
}

TEST_F(TableList, LaysOutARowsButtonsDescriptionAndNames) {
    client.AddPeer("Ada").Join(0, 1);
    // At 1024 x 768 the list is too narrow for buttons at their share of the row's height.
    std::set<bool> narrowed;
    for (const auto& [width, height] : {std::pair{1200, 800}, {1920, 1080}, {1024, 768}}) {
        client.Resize(width, height);
        const std::string size = fmt::format("at {} x {}", width, height);
        const double gsY = Main::gameScaleY;
        // The first row, as the list hands it its place: its width less the grip's column, its pitch less 2.
        const Rect row{List().x, List().y + 2, List().m_width - 42.0, CTableList::RowHeight() - 2.0};
        double scale = 0.65 * row.height / 40;
        const bool narrow = 186 * scale > row.width / 4;
        narrowed.insert(narrow);
        if (narrow)
            scale = 0.28 * row.width / 186;
        const Rect watch{row.x + 110, row.y, 90 * scale, 40 * scale};
        const Rect join1{watch.Right() + 10, row.y, 186 * scale, 40 * scale};
        const Rect seat2{join1.Right() + 10, row.y, 186 * scale, 40 * scale};

        const struct {
            const char* part;
            std::optional<Rect> drawn;
            Rect expected;
        } parts[] = {
            {"Watch", client.FindTile("watch_btn.png", row), watch},
            {"Join P1", client.FindTile("joinp1_btn.png", row), join1},
            {"icon", client.FindTile("tbl_snooker.png", row), {row.x + 4, row.y + 1, row.height - 4, row.height - 4}},
        };
        for (const auto& part : parts)
            EXPECT_TRUE(DrawnAt(part.drawn, part.expected)) << part.part << " " << size;
        EXPECT_FALSE(client.FindTile("joinp2_btn.png", row)) << size;

        // The name in the small glyphs' line at scale 1, centred on the button that it stands for.
        const std::optional<Rect> name = client.FindText("Ada", row);
        ASSERT_TRUE(name) << size;
        EXPECT_NEAR(name->x + name->width / 2, seat2.x + seat2.width / 2, 0.01) << size;
        EXPECT_NEAR(name->y, seat2.y + (seat2.height - 26) / 2, 0.01) << size;
        EXPECT_DOUBLE_EQ(name->height, 26) << size;

        // The description in the chat's 24-pixel line at 0.85 x gameScaleY, reaching 3 x gameScaleY up into Watch.
        const std::optional<Rect> description = client.FindText("Snooker, Bet: $0.10 - PUBLIC", row);
        ASSERT_TRUE(description) << size;
        EXPECT_NEAR(description->x, watch.x, 0.01) << size;
        EXPECT_NEAR(description->y, watch.Bottom() - 3 * gsY, 0.01) << size;
        EXPECT_NEAR(description->height, 24 * 0.85 * gsY, 0.01) << size;
        EXPECT_LE(description->Right(), row.Right()) << size;
        client.Capture(fmt::format("table-rows-{}x{}", width, height));
    }
    EXPECT_EQ(narrowed.size(), 2U) << "Both rules for the buttons' scale";
}

TEST_F(TableList, ShowsWhoSitsAndStandsUpAStranger) {
    client.AddPeer("ABCDEFGHIJK").Join(1, 1);
    EXPECT_TRUE(client.FindText("ABCDEFGHIJ.."));

    CTable& table = Main::tableCtrl->m_tables[2];
    table.seat1P_uid = "stranger";
    List().RefreshTable(2);
    EXPECT_FALSE(table.seat1P_uid);
    List().RefreshTable(45);
    List().UpdateTableList(-1, "stranger", {});
}

/// The player's record under a uid long enough to be kept on the heap. A seat's uid as long reads where it lies when
/// it is compared with the player's, and a read after its seat was emptied shows.
class TableListOfLongUids : public TableList {
protected:
    static constexpr int LENGTH = 40;
    TableListOfLongUids() { Main::clientShell->m_users.Me().uid = std::string(LENGTH, 'p'); }
};

TEST_F(TableListOfLongUids, StandsUpWhomeverTheRegistryNoLongerKnowsAtEachNewsOfTheirTable) {
    const std::string departed(LENGTH, 'd');
    const Peer& ann = client.AddPeer("Ann");
    const double pitch = CTableList::RowHeight();
    const Rect row{0, List().y + 2 * pitch, static_cast<double>(List().m_width), pitch};
    const wire::TableState state{.tableIdx = 2, .seat1P_uid = departed};
    const std::pair<const char*, std::function<void()>> news[] = {
        {"a join",
         [&] {
             client.Receive(wire::TableJoin{ann.uid, 2, 1});
         }},
        {"a sit",
         [&] {
             client.Receive(wire::TableSit{ann.uid, 2, 1});
         }},
        {"a stand",
         [&] {
             client.Receive(wire::TableStand{ann.uid, 2, 1});
         }},
        {"its security",
         [&] {
             client.Receive(wire::TableSecurity{2, CTable::PUBLIC});
         }},
        {"its details", [&] { client.Receive(wire::TableDetails{state}); }},
        {"a group of tables", [&] { client.Receive(wire::TableGroup{{state}}); }},
    };
    CTable& table = Main::tableCtrl->m_tables[2];
    for (const auto& [what, tell] : news) {
        table.seat1P_uid = departed;
        tell();
        client.Settle();
        EXPECT_FALSE(table.seat1P_uid) << what;
        EXPECT_TRUE(client.FindTile("joinp1_btn.png", row)) << what;
    }
}

TEST_F(TableList, LongNamesAtOneTableStayApart) {
    client.AddPeer("WWWWWWWWWWWW").Join(3, 0);
    client.AddPeer("丁小明打台球的高手啊朋友们").Join(3, 1);
    // Both are wider than their buttons, and the second by far more than the gap between the seats.
    for (const auto& [width, height] : {std::pair{1200, 800}, {1920, 1080}, {900, 700}}) {
        client.Resize(width, height);
        const Rect first = client.FindText("WWWWWWWWWW..").value();
        const Rect second = client.FindText("丁小明打台球的高手啊..").value();
        const Rect watch = client.FindTile("watch_btn.png").value();
        EXPECT_GE(first.x - watch.Right(), 4) << width;
        EXPECT_GE(second.x - first.Right(), 4) << width;
    }
}

TEST_F(TableList, ATablesNumberStandsClearOfItsIconAndOfWatch) {
    for (const auto& [width, height] : {std::pair{1200, 800}, {1024, 600}, {1920, 1080}, {2560, 1440}}) {
        client.Resize(width, height);
        const std::string size = fmt::format("at {} x {}", width, height);
        for (const bool last : {false, true}) {
            // The first row in view, and the last, whose number has two figures.
            const double barX = List().x + List().m_width - 20;
            client.Drag({barX, List().y + (last ? 10 : List().m_height - 2.0)},
                        {barX, List().y + (last ? List().m_height - 2.0 : 10)});
            const Rect row{List().x, List().y + 2, List().m_width - 42.0, CTableList::RowHeight() - 2.0};
            const std::string label = last ? "#33" : "#1";
            const std::optional<Rect> number = client.FindText(label, row);
            const std::optional<Rect> icon = client.FindTile("tbl_snooker.png", row);
            const std::optional<Rect> watch = client.FindTile("watch_btn.png", row);
            ASSERT_TRUE(number && icon && watch) << label << " " << size;
            // Where there is room, as far from either as at 1200 x 800; where there is not, halfway between.
            const double least = std::min(6.0, (watch->x - icon->Right() - number->width) / 2);
            EXPECT_GE(number->x - icon->Right(), least - 0.01) << label << " " << size;
            EXPECT_GE(watch->x - number->Right(), least - 0.01) << label << " " << size;
            if (width == 1200) {
                EXPECT_DOUBLE_EQ(number->x, row.x + 50) << label;
            }
        }
    }
}

TEST_F(TableList, OnlyAButtonThatShowsAndIsOnJoins) {
    client.Receive(wire::TableSecurity{0, CTable::PRIVATE});
    client.Click(Button("joinp1_btn.png", 0));
    client.Click(Button("joinp1_btn.png", 8)); // The ticker lies over this row.
    Main::commonCtrl->CreateGatewayLayer(false);
    client.Click(Button("watch_btn.png", 1));
    Main::commonCtrl->DestroyGatewayLayer();
    EXPECT_THAT(client.Sent<wire::JoinRequest>(), testing::IsEmpty());

    const double barX = List().m_width - 20;
    client.Drag({barX, List().y + 10}, {barX, 700});
    client.Click(Button("joinp2_btn.png", 7));
    const auto joins = client.Sent<wire::JoinRequest>();
    ASSERT_EQ(joins.size(), 1U);
    EXPECT_EQ(joins[0].tableIdx, 39);
    EXPECT_EQ(joins[0].seatIdx, 1);
}

TEST_F(TableList, StillJoinsAfterADialogWasClosedUnderThePointer) {
    Main::tableCtrl->m_tables[0].raceTo = 5;
    client.Click(Button("joinp1_btn.png", 0));
    ASSERT_TRUE(Main::commonCtrl->joinTableDlg);
    client.Capture("join-dialog");
    client.ClickText("No");
    client.Click(Button("watch_btn.png", 1));
    EXPECT_EQ(client.Sent<wire::JoinRequest>().size(), 1U);
}

TEST_F(TableList, SurvivesAWindowWithNoRoomForIt) {
    AddCrowd(client);
    for (const auto& [width, height] : {std::pair{300, 10}, {1, 1}, {700, 500}, {1200, 800}}) {
        client.Resize(width, height);
        client.Drag({100, 5}, {100, 400});
        client.Capture(fmt::format("lobby-{}x{}-resized", width, height));
    }
    EXPECT_TRUE(client.FindText("#8"));
}

} // namespace
} // namespace brisq::test
