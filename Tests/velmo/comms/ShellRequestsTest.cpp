#include "velmo/comms/ShellFixture.h"

#include "support/Hex.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/RulesSnooker.h"

#include <fmt/format.h>

namespace brisq::test {
namespace {

using namespace testing;

struct ShellRequests : ShellFixture {
    /// The bodies that reach the lobby because of `action`.
    std::vector<wire::Bytes> Sends(const std::function<void()>& action) {
        client.Settle();
        client.ForgetSent();
        action();
        client.Settle();
        return client.SentBodies();
    }

    /// "ME" in the fields stands for the player's uid.
    wire::Bytes Body(int id, std::string fields = "") const {
        if (const size_t at = fields.find("ME"); at != std::string::npos)
            fields.replace(at, 2, "'" + client.Uid() + "'");
        return Hex(fmt::format("{:08X} 42525351 {}", id, fields));
    }
};

TEST_F(ShellRequests, ArgumentsGoOutInWireOrder) {
    Shell& s = shell();
    const std::pair<std::function<void()>, wire::Bytes> cases[] = {
        {[&] { s.SendServerMsgRoom("hi", 0); }, Body(2, "00000000 'hi' '000000'")},
        {[&] { s.SendServerMsgIM("hello", "u1", "ff0000"); }, Body(3, "'u1' 'hello' 'ff0000'")},
        {[&] { s.SendServerDailyResultsRequest(client.Uid(), 3, 4); },
         Body(14, "ME 00000003 00000004 '" + client.Uid() + "'")},
        {[&] { s.SendServerTableSit(1, 5); }, Body(162, "ME 00000005 00000001")},
        {[&] { s.SendServerTableStand(1, 5); }, Body(163, "ME 00000005 00000001")},
        {[&] { s.SendServerTableDetails(5, true, 3, 2, 4); },
         Body(166, "00000005 00000001 00000003 00000002 00000004")},
        {[&] { s.SendServerStartPressed(0, 7, 1); }, Body(168, "00000007 00000000 00000001")},
        {[&] { s.SendServerConcedePressed(0, 3); }, Body(169, "00000003 00000000")},
        {[&] { s.SendServerChangeCue(0, 0); }, Body(182, "00000000 00000000 000003E7")},
        {[&] { s.SendServerSetup(136); }, Body(185, "00000088 FFFFFFFF")},
        {[&] { s.SendServerPlayerTurn(4, false, true); }, Body(189, "00000004 00000000 00000001 00000000 00000000")},
        {[&] { s.SendServerPlayerInvite(4, -1, "u1"); }, Body(190, "00000004 FFFFFFFF 'u1'")},
        {[&] { s.SendServerPractice(4, true, false, 14); }, Body(193, "00000004 0000000E 00000000 00000001")},
        {[&] { s.SendServerBlockData(9, true); }, Body(249, "00000009 00000001")},
        {[&] { s.SendServerPing(); }, Body(253)},
        {[&] { s.SendServerTableJoin(5, 1); }, Body(160, "ME 00000005 00000001")},
        {[&] { s.SendServerCue(90, 0.5, -1, 2, -1); },
         Body(179, "00000005 42B40000 3F000000 BF800000 00000002 FFFFFFFF")},
        {[&] { s.SendServerProposeBet(500); }, Body(180, "00000005 00000001 000001F4")},
        {[&] { s.SendServerGameOver(5, 1, 2, 3, 4, 6); },
         Body(170, "00000005 00000001 00000002 00000003 00000004 00000006")},
        {[&] { s.SendServerTableExit(); }, Body(161, "ME 00000005")},
    };
    for (const auto& [action, body] : cases)
        EXPECT_THAT(Sends(action), Contains(body));
}

// The screens send through the interface, whose default arguments the shell's overrides repeat: a call that leaves
// them out must go out the same either way.
TEST_F(ShellRequests, TheInterfaceLeavesOutWhatTheShellLeavesOut) {
    client.JoinTable(5, 0);
    Shell& s = shell();
    ServerRequests& r = s;
    const std::pair<std::function<void()>, std::function<void()>> cases[] = {
        {[&] { s.SendServerMsgRoom("hi", 0); }, [&] { r.SendServerMsgRoom("hi", 0); }},
        {[&] { s.SendServerMsgIM("hi", "u1"); }, [&] { r.SendServerMsgIM("hi", "u1"); }},
        {[&] { s.SendServerChangeCue(0, 0); }, [&] { r.SendServerChangeCue(0, 0); }},
        {[&] { s.SendServerPractice(5, true, false); }, [&] { r.SendServerPractice(5, true, false); }},
        {[&] { s.SendServerCueBall(); }, [&] { r.SendServerCueBall(); }},
        {[&] { s.SendServerBalls(); }, [&] { r.SendServerBalls(); }},
        {[&] { s.SendServerPlayerTurn(5, false); }, [&] { r.SendServerPlayerTurn(5, false); }},
        {[&] { s.SendServerGameOver(5, users().Me().seatIdx, 2, 3); },
         [&] { r.SendServerGameOver(5, users().Me().seatIdx, 2, 3); }},
        // Last, as the lobby's answers move the player.
        {[&] { s.SendServerTableSit(1, 5); }, [&] { r.SendServerTableSit(1, 5); }},
        {[&] { s.SendServerTableJoin(7, 1); }, [&] { r.SendServerTableJoin(7, 1); }},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto viaShell = Sends(cases[i].first);
        EXPECT_THAT(viaShell, Not(IsEmpty())) << "case " << i;
        EXPECT_EQ(Sends(cases[i].second), viaShell) << "case " << i;
    }
}

TEST_F(ShellRequests, TheStrikePacksTheScoreAndTheBallStateRepeatsItsId) {
    client.JoinTable(5, 0);
    RulesSnooker& rules = *Main::tableCtrl->rulesCtrl->rules;
    rules.m_nextBall = 7;
    rules.m_score1P = 200;
    rules.m_break1P = 12;
    rules.m_score2P = 3;
    Main::gameCtrl->console->m_cueError = 0.25;

    const auto sent = Sends([] { shell().SendServerGameStrike(5, 0, 6, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 10, true); });
    const int strikeID = Main::tableCtrl->GetStrikeID(5);
    EXPECT_NE(strikeID, 0);
    EXPECT_THAT(
        sent,
        Contains(
            Body(176, fmt::format("ME 00000005 00000000 00000006 3F800000 40000000 40400000 40800000 40A00000 40C00000 "
                                  "40E00000 41000000 41100000 3E800000 41200000 FFFFFFFF 00000107 C80C0300 {:08X}",
                                  static_cast<uint32_t>(strikeID)))));

    EXPECT_THAT(Sends([] { shell().SendServerBalls(); }), Contains(SizeIs(688)));
    const auto state = client.Sent<wire::BallState>().at(0);
    EXPECT_EQ(state.strikeID, strikeID);
    EXPECT_EQ(state.score1P, 200);
}

TEST_F(ShellRequests, RequestsWhoseConditionsFailSendNothing) {
    EXPECT_THAT(Sends([&] {
                    shell().SendServerBet(100);
                    shell().SendServerCancelShot();
                    shell().SendServerBalls();
                    shell().SendServerCueBall();
                    shell().SendServerCue(0, 0, 0, 0, 0);
                    EXPECT_FALSE(shell().SendServerProposeBet(100));
                    shell().SendServerTableDetails(-1, false, 1, 0, 1);
                    shell().SendServerGameOver(3, 1, 0, 0);
                    shell().SendServerRankDataRequest("stranger");
                    users().Me().loginType = LOGIN_GUEST;
                    shell().SendServerPRankDataRequest(client.Uid());
                    users().Me().searchGameStatus = 2;
                    shell().SendServerPractice(3, true, false);
                }),
                IsEmpty());
}

TEST_F(ShellRequests, ABetStaysOnceBothHavePressedStart) {
    client.JoinTable(5, 0);
    Main::tableCtrl->m_tables[5].bPressedStart = {true, true};
    EXPECT_THAT(Sends([&] {
                    EXPECT_THAT(Printed([] { EXPECT_FALSE(shell().SendServerProposeBet(100)); }),
                                ElementsAre("Bet cannot be changed while game is in progress!"));
                }),
                IsEmpty());
}

TEST_F(ShellRequests, ADearOrLongMatchIsConfirmedFirst) {
    const struct {
        int bet, raceTo, vcash, seat;
        const char* dialog;
    } cases[] = {
        {10, 1, 0, 0, nullptr},
        {11, 1, 10, 0, "You need $0.11 vCash"},
        {200, 1, 200, 0, nullptr},
        {201, 1, 500, 0, "Table Bet is $2.01"},
        {201, 3, 500, 0, "Table Bet is $2.01, RaceTo: 3"},
        {200, 3, 500, 0, "This table is set to Race To: 3"},
        {5000, 3, 0, -1, nullptr},
    };
    // The lobby has no table 45, so it lets nobody in.
    CTable& table = Main::tableCtrl->m_tables[45];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet);
        table.bet = c.bet;
        table.raceTo = c.raceTo;
        users().Me().vcash = c.vcash;
        EXPECT_THAT(Sends([&] { shell().SendServerTableJoin(45, c.seat); }), SizeIs(c.dialog ? 0 : 1));
        EXPECT_TRUE(!c.dialog || client.ShowsText(c.dialog));
        Main::commonCtrl->DestroyJoinTableDlg();
        Main::commonCtrl->DestroyNoticeDlg();
    }
    Main::TOURNEY_LOBBY = true;
    EXPECT_THAT(Sends([] { shell().SendServerTableSit(0, 45); }), SizeIs(1));
}

TEST_F(ShellRequests, AtTheTableTheRefusalStandsOverTheSeatAskedForAndInsideTheWindow) {
    client.JoinTable(6, -1);
    CTable& table = Main::tableCtrl->m_tables[6];
    table.bet = 500;
    table.raceTo = 3;
    const DrawTable& drawTable = *Main::gameCtrl->console->drawTable;
    for (const int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        users().Me().vcash = 100;
        EXPECT_THAT(Sends([&] { shell().SendServerTableSit(seat, 6); }), IsEmpty());
        const CNoticeDlg* refusal = Main::commonCtrl->noticeDlg.get();
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(client.ShowsText("You need $5.00 vCash"));
        const CButtonRender& button = seat == 0 ? *drawTable.sit1PButton : *drawTable.sit2PButton;
        EXPECT_DOUBLE_EQ(refusal->y, button.y - 64);
        if (seat == 0) {
            EXPECT_DOUBLE_EQ(refusal->x, button.x + button.width / 2 - 110);
        } else {
            EXPECT_LE(refusal->x + refusal->Width(), Main::_screenWidth);
            EXPECT_LE(refusal->x, button.x);
            client.Capture("sit-refused");
        }
        Main::commonCtrl->DestroyNoticeDlg();
    }

    users().Me().vcash = 1000;
    EXPECT_THAT(Sends([] { shell().SendServerTableSit(1, 6); }), IsEmpty());
    EXPECT_TRUE(client.ShowsText("Table Bet is $5.00, Race To: 3"));
}

TEST_F(ShellRequests, ASeatIsAskedForOnceUntilTheLobbyHasAnswered) {
    const auto twice = [&](void (*request)()) { return Sends([&] { request(), request(); }); };
    EXPECT_THAT(twice([] { shell().SendServerTableJoin(5, -1); }), SizeIs(1));
    ASSERT_TRUE(client.Await([] { return !Main::commonCtrl->InLobby(); }, 10));
    // Taken, then refused as the player's own, and asked for again after the refusal.
    for (int round = 0; round < 3; ++round)
        EXPECT_THAT(twice([] { shell().SendServerTableSit(0, 5); }), SizeIs(1)) << round;
}

TEST_F(ShellRequests, FriendsGoOutFourASecondAndOnlyOnce) {
    const auto ask = [&](std::vector<std::string> uids) {
        return Sends([&] {
            shell().SendServerFriendsRatingsRequest(uids);
            client.Step(4 * 60);
        });
    };
    EXPECT_THAT(ask({"a", "b", "c", "d", "e"}),
                ElementsAre(Body(209, "00000004 00000000 'a' 'b' 'c' 'd'"), Body(209, "00000001 00000004 'e'")));
    EXPECT_THAT(ask({"a", "b", "c", "d", "e", "f"}), IsEmpty());
}

TEST_F(ShellRequests, SlashCommands) {
    client.Receive(wire::UserPresent{Bob()});
    struct Case {
        const char* typed;
        std::vector<std::string> printed;
        std::vector<wire::Bytes> sent = {};
    };
    const auto check = [&](const Case& c) {
        SCOPED_TRACE(c.typed);
        const auto type = [&] { EXPECT_EQ(Printed([&] { shell().SendServerMsgRoom(c.typed, 0); }), c.printed); };
        EXPECT_EQ(Sends(type), c.sent);
    };

    check({"/ban Bob", {"You are not authorized to use this command"}});
    check({"/", {"Unrecognized command"}});
    check({"/tutorialreset", {"resetting tutorial [Tutorial New User]"}, {Body(13, "ME 00000064 00000000")}});
    check({"/tutorialreset 3", {"Invalid tutorial idx!", "usage: /tutorialreset [idx to reset]"}});

    Main::settings.administrators = {client.Uid()};
    const Case cases[] = {
        {"/BAN Bob Smith", {"ban: Bob Smith"}, {Body(227, "'Bob Smith'")}},
        {"/ban ", {"ban: "}, {Body(227, "''")}},
        {"/ban", {"usage: /ban [username or fbuid]"}},
        {"/unmute Bob Smith", {"usage: /unmute [username]"}},
        {"/bc Hello all", {"broadcast:  Hello all"}, {Body(226, "' Hello all'")}},
        {"/lock ", {"usage: /lock (locks lobby so only admins can login)"}},
        {"/messagelog A.xml more", {"messagelog: A.xml"}, {Body(242, "'A.xml'")}},
        {"/cleartable x", {"Clearing table: 0"}, {Body(225, "FFFFFFFF")}},
        {"/cleartable -9999999999", {"Clearing table: -2147483648"}, {Body(225, "80000000")}},
        {"/rating 0x4D 1500x", {"Setting the rating of Bob to: 1500"}, {Body(235, "'bob' 000005DC")}},
        {"/rating 77 -1", {"Invalid argument(s)"}},
        {"/rating 78 1", {"Cannot find player for user index: 78 in this room."}},
        {"/autoinvite 77 50", {"Autoinvite: Bob tbl #50"}, {Body(230, "00000031 0000004D")}},
        {"/autoinvite 77 51", {"Table must range from: 1 to 50"}},
        {"/creatematch 77 77 3", {"Creating Match: Bob vs Bob - Race: 3"}, {Body(231, "'bob' 'bob' 00000003")}},
        {"/creatematch 77 78 3", {"Couldn't Find Players. Please check Player UserIdx(s): 77, 78"}},
        {"/tc now", {}, {Body(2, "00000000 '/tc now' '000000'")}},
        {"/spam 2 hi all", {}, {Body(2, "00000000 '1 - hi all' '000000'"), Body(2, "00000000 '2 - hi all' '000000'")}},
    };
    for (const Case& c : cases)
        check(c);

    const std::string counts = "[0-9]+, available: [0-9]+, limit: [0-9]+";
    EXPECT_THAT(Sends([&] {
                    EXPECT_THAT(Printed([&] { shell().SendServerMsgRoom("/TC", 0); }),
                                ElementsAre("Text Object Count", MatchesRegex("Tiny Objects: active: " + counts),
                                            MatchesRegex("Small Objects: active: " + counts),
                                            MatchesRegex("Large Objects: active: " + counts)));
                }),
                IsEmpty());
}

} // namespace
} // namespace brisq::test
