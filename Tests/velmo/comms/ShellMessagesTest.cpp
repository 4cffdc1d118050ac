#include "velmo/comms/ShellFixture.h"

#include "support/Hex.h"
#include "velmo/display/adverts/ProvisRankings.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"

#include <climits>
#include <cmath>

namespace brisq::test {
namespace {

using namespace testing;

constexpr float HOUR = 3'600'000, NOW = 64 * HOUR;

struct ShellMessages : ShellFixture {
    wire::LoginResult Welcome() const {
        return {.user = {.socketIdx = 5,
                         .name = "Ann",
                         .uid = client.Uid(),
                         .db_memberID = 42,
                         .loginType = LOGIN_FACEBOOK},
                .lobbyName = "Main",
                .serverTimeStamp = NOW};
    }

    static Console& console() { return *Main::gameCtrl->console; }
    static int MyTable() { return Main::commonCtrl->myTableIdx; }

    /// A soft shot with the cue ball from where it lies.
    static wire::StrikeEcho Echo() {
        const CVector& ball = console().balls[0]->m_P;
        const wire::Vector3 from{static_cast<float>(ball.x), static_cast<float>(ball.y)};
        return {.tableIdx = MyTable(),
                .SimEndIdx = Main::tableCtrl->GetSimEndIdx(MyTable()),
                .stroke = {.aimPoint = {from.x - 100, from.y}, .cueBallPos = from, .power = 3}};
    }
};

TEST_F(ShellMessages, TheLogInResultReplacesWhoAndWhatTheClientKnows) {
    client.Receive(wire::UserPresent{Bob()});
    client.JoinTable(3, 0);

    auto result = Welcome();
    result.user.expirationts = NOW;
    result.user.boostexpirationts = NOW + 25 * HOUR;
    result.user.cueidx = result.user.clothidx = INT_MIN;
    result.lastBonusTime = NOW - 12 * HOUR;
    result.iNewUser = wire::LoginResult::JUST_CREATED;
    result.options = 2 << 7 | 3 << 5;
    result.blocked = {700};
    result.awards = {{.type = 3}, {.type = -1}};
    client.Receive(result);

    EXPECT_TRUE(Main::commonCtrl->InLobby());
    EXPECT_FALSE(users().Find("bob"));
    EXPECT_EQ(users().Me().name, "Ann");
    EXPECT_EQ(users().Me().inventory, 65537);
    EXPECT_FALSE(users().MemberMyself());
    EXPECT_TRUE(users().IsBlocked(700));
    EXPECT_EQ(Main::g_bContrlType, 1);
    EXPECT_EQ(Main::g_shadowType, 2);
    EXPECT_THAT(Chat(),
                IsSupersetOf({"Welcome to Brisq Snooker Game v1.9.05", "Your next bonus will be in 0 hour, 0 min",
                              "You are user number 42", "Membership expires in 0 day, 0 hour, 0 min",
                              "Rating Points & vCash Doubled 'Boost' ends in 1 day, 1 hour, 0 min"}));
    client.Step(130);
    EXPECT_FALSE(Main::commonCtrl->awardDlg);
}

/// The last leaves the client logged out.
TEST_F(ShellMessages, NewsOfTheTableThePlayerLeftPutsNothingOfTheTableScreenToWorkInTheLobby) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a log-out under the player's connection",
         [&] {
             client.JoinTable(2, 0);
             client.Receive(wire::UserLogout{users().Me().socketIdx, "Bob", "bob"});
             client.LeaveTable();
         }},
        {"a refused log-in, and another user at that table",
         [&] {
             client.Receive(wire::LoginResult{.user = {.socketIdx = wire::LoginResult::REFUSED}});
             auto bob = Bob();
             bob.tableIdx = 2;
             client.Receive(wire::UserPresent{bob});
         }},
    };
    for (const auto& [way, arrive] : ways) {
        arrive();
        client.Settle();
        ASSERT_TRUE(Main::commonCtrl->InLobby()) << way;
        client.Receive(wire::TableDetails{{.tableIdx = 2, .practice = true, .bPracticePressed = true}});
        client.Settle();
        EXPECT_EQ(users().Me().tableIdx, -1) << way;
        EXPECT_FALSE(Main::gameCtrl->shotTimer->IsRunning()) << way;
    }
}

/// As if seated at a table whose screen is not shown, and stood up.
TEST_F(ShellMessages, ACueBallHeldInHandStaysWithItsTable) {
    const auto sitAndStandElsewhere = [&] {
        const int elsewhere = MyTable() == 4 ? 5 : 4;
        client.Receive(wire::TableSit{client.Uid(), elsewhere, 0});
        client.Receive(wire::TableStand{client.Uid(), elsewhere, 0});
        client.Settle();
    };
    client.Practise();
    ASSERT_TRUE(console().bBallInHand);
    sitAndStandElsewhere();
    EXPECT_TRUE(console().bBallInHand);

    console().balls[0]->CueBallGrab();
    client.Receive(wire::TableExit{MyTable(), std::nullopt, {client.Uid()}});
    client.Settle();
    ASSERT_TRUE(Main::commonCtrl->InLobby());
    sitAndStandElsewhere();
    EXPECT_FALSE(Main::g_bCueBallGrab);
    EXPECT_THAT(Main::renderEngine->UnknownTiles(), IsEmpty());
}

TEST_F(ShellMessages, TheAccountLinesOfferWhatHasRunOutAndAGuestTheSocialLogInAlone) {
    const std::string shop = Main::settings.website + "/shop.php";
    const struct {
        int loginType;
        float membership, boost;
        std::vector<std::string> lines;
    } cases[] = {
        {LOGIN_GUEST,
         NOW + HOUR,
         NOW + HOUR,
         {"Try logging in with Facebook, to access all features and have a profile!"}},
        {LOGIN_FACEBOOK,
         NOW - 25 * HOUR,
         NOW - HOUR,
         {"Membership expired 1 day, 1 hour, 0 min - " + shop,
          "Purchase a " + shop + " to receive Double all Rating Points and vCash for 48 hours"}},
        {LOGIN_FACEBOOK,
         NOW + 2 * HOUR,
         NOW,
         {"Membership expires in 0 day, 2 hours, 0 min",
          "Rating Points & vCash Doubled 'Boost' ends in 0 day, 0 hour, 0 min"}},
    };
    for (const auto& c : cases) {
        auto result = Welcome();
        result.user.loginType = c.loginType;
        result.user.expirationts = c.membership;
        result.user.boostexpirationts = c.boost;
        std::vector<std::string> account;
        for (const std::string& line : Hear(result)) {
            if (line.starts_with("Try ") || line.starts_with("Membership") || line.starts_with("Purchase a ") ||
                line.starts_with("Rating Points"))
                account.push_back(line);
        }
        EXPECT_EQ(account, c.lines) << c.loginType << " " << c.membership - NOW;
    }
}

TEST_F(ShellMessages, BeforeTheLogInResultNothingElseIsHeard) {
    shell().bLoggedIn = false;
    EXPECT_THAT(Hear(wire::UserLogin{Bob()}), IsEmpty());
    EXPECT_THAT(Hear(wire::Bounce{wire::Encode(Welcome())}), IsEmpty());
    EXPECT_THAT(Hear(wire::LoginResult{.user = {.socketIdx = -1}, .msg = "Go away"}), ElementsAre("Go away"));
    EXPECT_FALSE(shell().bLoggedIn);

    client.Receive(Welcome());
    EXPECT_FALSE(users().Find("bob"));
    EXPECT_THAT(Hear(wire::UserLogin{Bob()}), ElementsAre(StartsWith("Bob logged in Main at ")));
}

TEST_F(ShellMessages, AMalformedBodyChangesNothing) {
    client.Receive(wire::UserPresent{Bob()});
    wire::Bytes login = wire::Encode(Welcome());
    login.pop_back();
    wire::Bytes group = wire::Encode(wire::UserGroup{{{.socketIdx = 8, .uid = "cat"}}});
    group[11] = 2;
    const wire::Bytes wrongCode = Hex("000000A0 00000000 'bob' 00000003 00000000 'bob' 00000000 00000000");
    for (const auto& body : {login, group, wrongCode, Hex("00000010 42525351"), Hex("0001"), wire::Bytes()})
        client.ReceiveBody(body);

    EXPECT_EQ(users().TableIdx("bob"), -1);
    EXPECT_TRUE(users().Find("bob"));
    EXPECT_FALSE(users().Find("cat"));
}

TEST_F(ShellMessages, BouncesNestToAnyDepth) {
    const wire::Bytes head = wire::Encode(wire::Bounce{}), inner = wire::Encode(wire::UserPresent{Bob()});
    wire::Bytes body;
    for (int i = 0; i < 8000; ++i)
        body.insert(body.end(), head.begin(), head.end());
    body.insert(body.end(), inner.begin(), inner.end());
    client.ReceiveBody(body);
    EXPECT_TRUE(users().Find("bob"));
}

TEST_F(ShellMessages, UsersComeAndGo) {
    auto bob = Bob();
    bob.tableIdx = 3;
    bob.name = "Bob the \u00e9minence grise";
    EXPECT_THAT(Hear(wire::UserLogin{bob}),
                ElementsAre(MatchesRegex(
                    "Bob the \u00e9minence\\.\\. logged in .* at ..:..:.. \\(..-[A-Z][a-z]{2}-[0-9]{4}\\)")));
    EXPECT_EQ(users().TableIdx("bob"), -1);
    EXPECT_THAT(Hear(wire::UserLogout{77, "Bob", "bob"}),
                ElementsAre(MatchesRegex("Bob signed out at ..-[A-Z][a-z]{2}-[0-9]{4} ..:..:..")));
    EXPECT_FALSE(Main::commonCtrl->playerList->Find("bob"));

    EXPECT_THAT(Hear(wire::UserLogout{users().Me().socketIdx, "Me", client.Uid()}), IsEmpty());
    EXPECT_TRUE(users().Me().InUse());

    wire::UserGroup crowd;
    for (int i = 1; i <= Users::MAX_USERS; ++i)
        crowd.users.push_back({.socketIdx = 1000 + i, .uid = std::to_string(i)});
    client.Receive(crowd);
    EXPECT_TRUE(users().Find("127"));
    EXPECT_FALSE(users().Find("128"));
}

TEST_F(ShellMessages, InvitationsAndBlocksAreReported) {
    client.Receive(wire::UserPresent{Bob()});
    EXPECT_THAT(Hear(wire::InvitesReward{client.Uid(), 1250, 3, 5}),
                ElementsAre("Thanks for inviting 3 friends. Received $3 vCash",
                            "You have invited 5 player(s). You now have $12.5 vCash"));
    EXPECT_EQ(users().Me().invites_sent, 5);
    client.Receive(wire::AccountChanged{700, 4321});
    client.Receive(wire::AccountChanged{users().Me().member_id, 99});
    client.Receive(wire::AccountChanged{-1, 1});
    EXPECT_EQ(users().Find("bob")->vcash, 4321) << "found by member id";
    EXPECT_EQ(users().GetMyVCash(), 99);

    const struct {
        int result, memberID;
        const char* line;
        int blocked;
    } cases[] = {{1, 700, "Blocked  Bob", 1},
                 {1, -1, "Unable to Block! ", 1},
                 {3, 700, "Unable to Block!  Bob", 1},
                 {2, 700, "UnBlocked  Bob", 0},
                 {1, 999, "Blocked ", 1}};
    for (const auto& c : cases) {
        EXPECT_THAT(Hear(wire::BlockResult{c.result, 1, 50, c.memberID}),
                    ElementsAre(c.line + std::string(". You have blocked (1 / 50) players")));
        EXPECT_EQ(users().GetTotalBlocked(), c.blocked) << c.line;
    }
}

TEST_F(ShellMessages, PurchasesAreSettledAndRefusalsChangeNoSelection) {
    const std::string uid = client.Uid();
    users().Me().vcash = 10'000;
    EXPECT_THAT(Hear(wire::CueChanged{uid, 1, 3000, 0x10003}),
                ElementsAre("2. Black & White cue Purchased for $30.00 vCash. You now have $70.00 vCash",
                            "2. Black & White cue Selected"));
    EXPECT_THAT(Hear(wire::CueChanged{uid, 1, 1000, 0x10003, wire::UPGRADE_SPIN, {0b000110 << 6}}),
                ElementsAre("2. Black & White cue Spin Upgraded to level 2. You now have $60.00 vCash"));
    EXPECT_THAT(Hear(wire::ClothChanged{uid, 2, 5000, -1}),
                ElementsAre("3. Charcoal cloth Purchased for $50 vCash. You now have $10 vCash"));

    EXPECT_THAT(Hear(wire::CueChanged{uid, -1, 5000}),
                ElementsAre(StartsWith("You don't have enough Virtual Cash ($50.00")));
    EXPECT_THAT(Hear(wire::ClothChanged{uid, -1, 250}),
                ElementsAre("You don't have enough Virtual Cash ($2.5 vCash is required to purchase  cloth)"));
    for (const int item : {-1, 16, 40, INT_MAX, INT_MIN}) {
        EXPECT_THAT(Hear(wire::CueChanged{uid, item}), IsEmpty());
        EXPECT_THAT(Hear(wire::ClothChanged{uid, item}), IsEmpty());
    }
    EXPECT_EQ(users().Me().cueIdx, 1);
    EXPECT_EQ(Main::gameCtrl->cueChangerEx->cue_index, 1);
    EXPECT_EQ(users().Me().clothIdx, 2);
    EXPECT_EQ(users().GetMyVCash(), 1000);
}

TEST_F(ShellMessages, ThePlayersWeeklyRowIsAddedOnlyBelowTheList) {
    client.Receive(wire::WeeklyRanks{{.myRank = 19, .rows = {{"Top", 1300 * 256}}}});
    const int rows = Main::commonCtrl->provisionalRankingsDlg->NumChildren();
    client.Receive(wire::WeeklyRanks{{.myRank = 20, .rows = {{"Top", 1300 * 256}}}});
    EXPECT_GT(Main::commonCtrl->provisionalRankingsDlg->NumChildren(), rows);
    EXPECT_THAT(Hear(wire::DailyBoard{true, {{"Ann", 64}, {"Bob", 32}}}),
                ElementsAre("Ann has the highest Break today of '64'"));
    EXPECT_THAT(Hear(wire::DailyBoard{true, {}}), IsEmpty());
}

TEST_F(ShellMessages, TableDetailsNeverEmptyASeatAndAreAnnouncedForAnyTable) {
    client.Receive(wire::UserPresent{Bob()});
    wire::TableDetails details{.table = {.tableIdx = 7, .raceTo = 5, .seat1P_uid = "bob"}, .bJustChanged = true};
    EXPECT_THAT(Hear(details), ElementsAre("Table Setup Changed! - Race To: 5"));
    details.table.seat1P_uid.reset();
    EXPECT_THAT(Hear(details), ElementsAre("Table Setup Changed!"));
    EXPECT_EQ(Main::tableCtrl->m_tables[7].seat1P_uid, "bob");
}

TEST_F(ShellMessages, TablesThatDoNotExistAreIgnoredOnBothScreens) {
    for (const bool atTable : {false, true}) {
        if (atTable)
            client.JoinTable(3, 0);
        for (const int table : {-1, 50, INT_MAX, INT_MIN}) {
            const wire::TableState state{.tableIdx = table, .practice = true, .bPracticePressed = true};
            EXPECT_THAT(Hear(wire::TableDetails{state, 0, true}), IsEmpty());
            client.Receive(wire::TableGroup{{state}});
            client.Receive(wire::TableSit{client.Uid(), table, 1});
            client.Receive(wire::TableStand{client.Uid(), table, 0});
            client.Receive(wire::BetNotice{table, INT_MIN, -1, 1});
            client.Receive(wire::TableSecurity{table, 1});
            client.Receive(wire::TimeUp{{table}});
            client.Receive(wire::TableInvite{table, table, "bob"});
            EXPECT_EQ(users().Me().seatIdx, atTable ? 0 : -1);
        }
    }
}

TEST_F(ShellMessages, AnotherTablesFreeSeatGetsNoSitButtonHere) {
    client.AddPeer("Bob").Join(3, 0);
    client.JoinTable(3, -1);
    const CButtonRender& sit = *console().drawTable->sit1PButton;
    ASSERT_FALSE(sit.IsShown());
    client.Receive(wire::TableGroup{{{.tableIdx = 4}}});
    EXPECT_FALSE(sit.IsShown());
}

TEST_F(ShellMessages, AnInvitationNamesTheSeatAndIsIgnoredAtATableWhileItsGameRuns) {
    client.Receive(wire::UserPresent{Bob()});
    client.Receive(wire::UserPresent{{.socketIdx = 78, .name = "Cat", .uid = "cat", .db_memberID = 800}});
    client.Receive(wire::TableGroup{{{.tableIdx = 5, .pressedStartP1 = true, .pressedStartP2 = true}}});
    ASSERT_TRUE(Main::tableCtrl->GameStarted(5));

    client.Receive(wire::TableInvite{5, -1, "bob"});
    EXPECT_TRUE(client.ShowsText("Bob\nInvites you to Table #6")) << "in the lobby, whatever the game";
    EXPECT_FALSE(client.ShowsText("Table #6 at Seat"));

    client.JoinTable(3, 0);
    client.Receive(wire::TableInvite{5, 1, "cat"});
    EXPECT_FALSE(client.ShowsText("Cat\nInvites you"));
    client.Receive(wire::TableInvite{6, 1, "cat"});
    EXPECT_TRUE(client.ShowsText("Cat\nInvites you to Table #7 at Seat 2"));
}

TEST_F(ShellMessages, ABetAnswerIsToldAtItsTableAndADeclineOnlyToTheOtherSeat) {
    client.JoinTable(3, 0);
    const auto status = [&](const wire::BetNotice& answer) {
        client.Receive(answer);
        client.Step(1);
        for (const char* line : {"Bet Declined.", "Bet Updated!", "Bet Accepted!"})
            if (client.FindText(line))
                return std::string(line);
        return std::string();
    };
    EXPECT_EQ(status({3, 0, wire::BetNotice::DECLINED, 1}), "") << "declined by the player's own seat";
    EXPECT_EQ(status({4, 1, wire::BetNotice::DECLINED, 1}), "") << "at another table";
    EXPECT_EQ(status({3, 1, wire::BetNotice::DECLINED, 1}), "Bet Declined.");
    EXPECT_EQ(status({3, 1, 500, 1}), "Bet Updated!") << "while seat 2 is free";
    EXPECT_EQ(Main::tableCtrl->GetBet(3), 500);
}

TEST_F(ShellMessages, AnOpponentWhoLeavesIsWaitedForOrConcedes) {
    Peer& bob = client.AddPeer("Bob");
    bob.Join(3, 1);
    client.JoinTable(3, 0);
    shell().SendServerStartPressed(0, 3, 1);
    bob.Send(wire::StartRequest{3, 1});
    ASSERT_TRUE(users().MyselfInGame());

    EXPECT_THAT(Hear(wire::TableStand{"cat", 3, 1, 0, "Cat"}), IsEmpty());
    EXPECT_THAT(Hear(wire::TableStand{"Bob", 3, 1, 1, "Bob"}),
                ElementsAre("Bob has 2 minutes to return before forfeiting. 2 disconnection(s) remaining"));
    EXPECT_THAT(client.Sent<wire::GameOverRequest>(), IsEmpty());
    EXPECT_THAT(Hear(wire::TableStand{"Bob", 3, 1, 3, "Bob"}), Contains(StartsWith("Bob has conceded.")));
    EXPECT_THAT(client.Sent<wire::GameOverRequest>(),
                ElementsAre(Field(&wire::GameOverRequest::result, wire::GameOverRequest::MATCH_FORFEITED)));
}

TEST_F(ShellMessages, OnlyASoundEchoForThisShotAtThisTableIsPlayed) {
    const auto plays = [&](const auto& message) {
        shell().Receive(wire::Encode(message));
        const bool running = console().SimStage == Console::SIM_RUNNING;
        EXPECT_TRUE(client.RunUntil([] { return console().SimStage != Console::SIM_RUNNING; }));
        client.Settle();
        return running;
    };
    const auto changed = [](auto change) {
        auto echo = Echo();
        change(echo);
        return echo;
    };
    EXPECT_FALSE(plays(wire::StrikeEcho{.tableIdx = -1, .stroke = {.power = 3}})) << "in the lobby";

    client.Practise();
    const auto stale = [](auto& echo) { echo.SimEndIdx += 5; };
    EXPECT_FALSE(plays(changed(stale)));
    EXPECT_FALSE(plays(wire::Bounce{wire::Encode(changed([](auto& echo) { echo.tableIdx ^= 1; }))}));
    EXPECT_FALSE(plays(changed([](auto& echo) { echo.ballIdx = 22; })));
    EXPECT_FALSE(plays(changed([](auto& echo) { echo.ballIdx = -1; })));
    EXPECT_FALSE(plays(changed([](auto& echo) { echo.errorFactor = INFINITY; })));
    EXPECT_FALSE(plays(changed([](auto& echo) { echo.stroke.cueTip.y = NAN; })));
    EXPECT_TRUE(Main::tableCtrl->GetSimEnd(MyTable()));

    EXPECT_TRUE(plays(Echo()));
    EXPECT_TRUE(plays(wire::Bounce{wire::Encode(changed(stale))}));
    EXPECT_TRUE(plays(changed([](auto& echo) { echo.tableIdx = echo.SimEndIdx = -1; })));
    EXPECT_TRUE(plays(changed([](auto& echo) { echo.stroke.aimPoint = echo.stroke.cueBallPos; }))) << "and ends";
}

TEST_F(ShellMessages, TimeLeftIsWrittenInWholeUnits) {
    shell().serverTimeStamp = NOW;
    const double span = 49.0 * HOUR + 5.9 * 60'000;
    EXPECT_EQ(shell().GetExpirationTimeStr(NOW + span), "2 days, 1 hour, 5 mins");
    EXPECT_EQ(shell().GetExpirationTimeStr(NOW - span, Shell::DAYS_HOURS), "2 days, 1 hour");
    EXPECT_EQ(shell().GetExpirationTimeStr(NOW + span, Shell::HOURS_MINUTES), "1 hour, 5 mins");
    EXPECT_EQ(shell().GetExpirationTimeStr(NAN, Shell::DAYS), "0 day");
}

TEST(Stamps, NameTheMonthInEnglishAndPadToTwoDigits) {
    std::tm time{.tm_sec = 3, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 124};
    EXPECT_EQ(Shell::TimeFirstStamp(time), "09:05:03 (07-Mar-2024)");
    EXPECT_EQ(Shell::DateFirstStamp(time), "07-Mar-2024 09:05:03");

    std::string months;
    for (time.tm_mon = 0; time.tm_mon < 12; ++time.tm_mon)
        months += Shell::DateFirstStamp(time).substr(3, 4);
    EXPECT_EQ(months, "Jan-Feb-Mar-Apr-May-Jun-Jul-Aug-Sep-Oct-Nov-Dec-");
    time = {.tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 99};
    EXPECT_EQ(Shell::TimeFirstStamp(time), "23:59:59 (31-Dec-1999)");
}

TEST_F(ShellMessages, OnlyMovesThatTouchThePlayersTableAreAnnounced) {
    const std::string me = users().Me().name;
    users().Me().tableIdx = 4;
    EXPECT_THAT(shell().GetJoinStr(me, 4, -1), Optional(StartsWith("Joined table 5 at ")));
    EXPECT_THAT(shell().GetJoinStr("Bob", 4, -1), Optional(StartsWith("Bob has joined table at ")));
    EXPECT_THAT(shell().GetJoinStr("Bob", -1, 4), Optional(StartsWith("Bob has left the table at ")));
    EXPECT_FALSE(shell().GetJoinStr("Bob", 2, 7));
    EXPECT_FALSE(shell().GetJoinStr(me, 2, 4));
}

} // namespace
} // namespace brisq::test
