#include "velmo/display/dialogs/CTableSetup.h"

#include "support/AtTable.h"
#include "velmo/display/dialogs/PersonalOptions.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display/widgets/CNumBox.h"
#include "velmo/general/RulesSnooker.h"

namespace brisq {
namespace {

using testing::SizeIs;

TEST(PersonalOptions, TravelAsOneWord) {
    EXPECT_EQ(PersonalOptions{}.Pack(), 136);
    PersonalOptions options{
        .antiAlias = true, .graphicsDetail = 5, .shadowMode = 2, .tableSecurity = 1, .messageRestriction = 1};
    EXPECT_EQ(options.Pack(), 5334);

    options.tableSecurity = 0;
    EXPECT_EQ(PersonalOptions::Unpack(5334), options);
    EXPECT_EQ(PersonalOptions::Unpack(-1),
              (PersonalOptions{.antiAlias = true, .graphicsDetail = 7, .shadowMode = 2, .messageRestriction = 3}));
}

class TableSetup : public test::AtTable {
protected:
    static CTableSetup& Dialog() { return *Game().tableSetupDlg; }

    static void SetRights(bool member, bool starterPack) {
        Me().bMember = member;
        Me().shopitems = starterPack;
    }

    /// Presses the box's right or left arrow, and returns whether that changed its value.
    bool Step(const CNumBox& box, int direction = 1) {
        const int before = box.GetValue();
        const Rect bounds = test::Client::BoundsOf(box);
        client.Click({direction > 0 ? bounds.Right() - 8 : bounds.x + 8, bounds.y + bounds.height / 2});
        return box.GetValue() != before;
    }
};

TEST_F(TableSetup, TheHostsChangesReachTheTable) {
    client.JoinTable(TABLE, 0);
    SetRights(true, true);
    Game().OnTableSetupPressed();
    client.Click(*Dialog().okBtn);
    EXPECT_THAT(client.Sent<wire::TableDetailsRequest>(), SizeIs(0));
    EXPECT_THAT(client.Sent<wire::SetupRequest>(), SizeIs(1));

    Game().OnTableSetupPressed();
    Step(*Dialog().racetoNumBox);
    Step(*Dialog().gametypeNumBox);
    Step(*Dialog().gametypeNumBox);
    client.Receive(wire::TableSecurity{TABLE + 1, 1});
    client.Capture("setup-host");
    client.Click(*Dialog().okBtn);
    client.Settle();

    EXPECT_FALSE(Game().bAddedSetupDlg);
    EXPECT_EQ(Table().raceTo, 2);
    EXPECT_EQ(RulesSnooker::NumberOfReds(), 6);
}

TEST_F(TableSetup, PersonalOptionsApplyOnOkAndNotOnTheCross) {
    client.JoinTable(TABLE, 0);
    const auto choose = [this] {
        Game().OnTableSetupPressed();
        client.Click(*Dialog().antialiasCheckBox);
        Step(*Dialog().controltypeNumBox, -1);
    };
    choose();
    client.Click(*Dialog().cross);
    EXPECT_THAT(client.Sent<wire::SetupRequest>(), SizeIs(0));
    EXPECT_EQ(Main::g_bContrlType, Main::CONTROL_TYPE_PC_ADVANCE);

    choose();
    client.Click(*Dialog().okBtn);
    const auto sent = client.Sent<wire::SetupRequest>();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].options, (PersonalOptions{.antiAlias = true, .controlType = 0}.Pack()));
    EXPECT_EQ(Main::g_bContrlType, Main::CONTROL_TYPE_PC_BASIC);

    Game().OnTableSetupPressed();
    EXPECT_TRUE(Dialog().antialiasCheckBox->bChecked);
}

TEST_F(TableSetup, StaysWithinASmallWindow) {
    client.JoinTable(TABLE, 0);
    Game().OnTableSetupPressed();
    client.Resize(760, 500);
    client.Capture("setup-small");
    EXPECT_LE(test::Client::BoundsOf(*Dialog().okBtn).Bottom(), 500);
}

TEST_F(TableSetup, RightsDecideWhatMayBeChanged) {
    client.JoinTable(TABLE, 0);
    const struct {
        bool host, member, starterPack;
        bool gameType, raceTo;
    } cases[] = {
        {true, true, false, true, true},
        {true, false, true, true, false},
        {true, false, false, false, false},
        {false, true, true, false, false},
    };
    for (const auto& rights : cases) {
        Table().host_uid = rights.host ? client.Uid() : "Ann";
        SetRights(rights.member, rights.starterPack);
        Game().OnTableSetupPressed();
        EXPECT_EQ(Step(*Dialog().gametypeNumBox), rights.gameType);
        EXPECT_EQ(Step(*Dialog().racetoNumBox), rights.raceTo);
        EXPECT_EQ(Step(*Dialog().tableSecurityNumBox), rights.raceTo);
        client.Click(*Dialog().cross);
    }
}

TEST_F(TableSetup, ARefusedGameTypeIsExplainedUntilTheHintFadesOrTheDialogCloses) {
    constexpr auto HINT = "You must be a Member or have Starter Pack to change Game Type: Colours";
    client.JoinTable(TABLE, 0);
    SetRights(false, false);
    Table().gameType = 3;
    Dialog().Reset(false, 1, 3, 1);
    Game().OnTableSetupPressed();

    client.Click(*Dialog().okBtn);
    EXPECT_THAT(client.Sent<wire::SetupRequest>(), SizeIs(0));
    client.Capture("setup-refused");
    const auto hint = client.FindText(HINT);
    ASSERT_TRUE(hint);
    EXPECT_GE(hint->x, 0);
    EXPECT_LT(hint->Right(), test::Client::BoundsOf(*Dialog().okBtn).x);
    client.Step(300);
    EXPECT_FALSE(client.FindText(HINT));

    client.Click(*Dialog().okBtn);
    client.Click(*Dialog().cross);
    EXPECT_FALSE(client.FindText(HINT));
}

} // namespace
} // namespace brisq
