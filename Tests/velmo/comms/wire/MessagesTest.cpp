#include "support/Hex.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/ServerMessages.h"

#include <gmock/gmock.h>

// The bytes here are written by hand from the protocol's layouts. Where a run of fields is given, each holds its
// own position in the message, so that two swapped fields show.
namespace brisq::wire {
namespace {

using test::Hex;
using testing::ElementsAre;

std::string Ints(int first, int last) {
    std::string digits;
    for (int i = first; i <= last; ++i)
        digits += std::string(" 000000") + "0123456789ABCDEF"[i / 16] + "0123456789ABCDEF"[i % 16] + " ";
    return digits;
}

std::vector<int> Sequence(int first, int last) {
    std::vector<int> values;
    for (int i = first; i <= last; ++i)
        values.push_back(i);
    return values;
}

/// Decodes the bytes, and checks that they encode back the same and that no shorter body is taken.
template <class Message>
Message Read(const std::string& digits) {
    const Bytes body = Hex(digits);
    for (size_t size = 0; size < body.size(); ++size)
        EXPECT_FALSE(Decode<Message>(ByteView(body).first(size))) << "cut to " << size;
    Message message = Decode<Message>(body).value();
    EXPECT_EQ(Encode(message), body);
    return message;
}

const std::string BALL_STATE = "000000B1 42525351" + Ints(1, 4) + "00000001 00000006 'all' 00000001" + Ints(9, 16) +
                               Ints(17, 21) + "3FC00000 C0000000";

TEST(Messages, LoginResult) {
    const std::string front = "00000001 42525351" + Ints(1, 2) + "'Ann' 'u1'" + Ints(5, 39) + "3F800000 40000000" +
                              Ints(42, 44) + "40400000 0000002E 'Lobby' 00000001";
    const std::string back = "40800000 40A00000 00000002 00000007 00000008 00000001" + Ints(1, 3) + "'Well done'";
    const auto result = Read<LoginResult>(front + "FFFFFFFF" + back);
    const UserDetails& u = result.user;
    EXPECT_EQ((std::vector{result.textColour,
                           u.rating,
                           u.vcash,
                           u.highestBreak,
                           u.streak,
                           u.wins,
                           u.losses,
                           u.highestStreak,
                           u.invites_sent,
                           u.level,
                           u.level_progress,
                           u.cueidx,
                           u.clothidx,
                           u.inventory,
                           u.highestRating,
                           u._50s,
                           u._60s,
                           u._70s,
                           u._80s,
                           u._90s,
                           u._100s,
                           u._147s,
                           u.loginType,
                           u.avatarData,
                           u.shopitems,
                           u.newfeatures,
                           u.cuedatalevels[0],
                           u.cuedatalevels[1],
                           u.cuedatalevels[2],
                           u.cuedatalevels[3],
                           u.money,
                           u.bio_pos,
                           u.bio_break,
                           u.bio_shottime,
                           u.bio_safety}),
              Sequence(5, 39));
    EXPECT_THAT((std::vector{u.socketIdx, u.db_memberID, u.ratingProv, u.tutorial, result.iNewUser, result.options}),
                ElementsAre(1, 2, 42, 43, 44, 46));
    EXPECT_THAT((std::vector{u.name, u.uid, result.lobbyName}), ElementsAre("Ann", "u1", "Lobby"));
    EXPECT_THAT((std::vector{u.expirationts, u.boostexpirationts, result.lastBonusTime, result.serverTimeStamp,
                             result.seasonEndTimeStamp}),
                ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(result.blocked, ElementsAre(7, 8));
    const Award& award = result.awards.at(0);
    EXPECT_EQ((std::vector{award.id, award.type, award.amount}), Sequence(1, 3));

    const auto tourney = Read<LoginResult>(front + Ints(49, 50) + "'Cup' 00000034" + back).tourney;
    EXPECT_THAT((std::vector{tourney.tid, tourney.startTime, tourney.entrants}), ElementsAre(49, 50, 52));
    EXPECT_EQ(Read<LoginResult>("00000001 42525351 FFFFFFFF 00000000 'Banned'").msg, "Banned");
}

TEST(Messages, UserDetailsCarryNoSeventiesOrEighties) {
    const auto u = Read<UserGroup>("00000009 42525351 00000001 00000001 'Bob' 'u2' 00000004 'male' 'http://p'" +
                                   Ints(7, 41) + "3F800000 40000000" + Ints(44, 45))
                       .users.at(0);
    EXPECT_THAT((std::vector{u.tableIdx, u.seatIdx, u.rating, u.highestRating, u._50s, u._60s, u._70s, u._80s, u._90s,
                             u._100s, u._147s, u.searchGameStatus, u.loginType, u.tutorial}),
                ElementsAre(7, 8, 9, 22, 23, 24, 0, 0, 25, 26, 27, 28, 29, 45));
    EXPECT_THAT((std::vector{u.name, u.uid, u.sex, u.picture}), ElementsAre("Bob", "u2", "male", "http://p"));
}

TEST(Messages, TableDetailsAndTheGroupDifferInTwoFields) {
    const std::string setup =
        "00000001 00000000" + Ints(5, 10) + "00000000 00000001 00000000 'u1' 'empty' 'u3' 'Ann' 'empty' 00000000";
    const auto details = Read<TableDetails>("000000A6 42525351" + Ints(1, 2) + setup + "00000001" + Ints(21, 23));
    const auto group = Read<TableGroup>("000000A7 42525351 00000001 00000001" + setup + Ints(21, 23));
    EXPECT_EQ(details.ridx, 2);
    EXPECT_TRUE(details.bJustChanged);
    for (const TableState& t : {details.table, group.tables.at(0)}) {
        EXPECT_THAT((std::vector{t.tableIdx, t.raceTo, t.racksP1, t.racksP2, t.challenge, t.gameType, t.tableType,
                                 t.bet, t.tableSecurity}),
                    ElementsAre(1, 5, 6, 7, 8, 9, 10, 21, 22));
        EXPECT_THAT(
            (std::array{t.practice, t.callshots, t.turn1P, t.pressedStartP1, t.pressedStartP2, t.bPracticePressed}),
            ElementsAre(true, false, false, true, false, false));
        EXPECT_THAT((std::vector{t.seat1P_uid, t.seat2P_uid, t.host_uid, t.name1, t.name2}),
                    ElementsAre("u1", std::nullopt, "u3", "Ann", std::nullopt));
    }
}

TEST(Messages, TheStrikeAndItsEchoEndDifferently) {
    const std::string stroke =
        "3F800000 40000000 40400000 40800000 40A00000 40C00000 40E00000 41000000 41100000 41200000 41300000";
    const auto strike = Read<StrikeRequest>("000000B0 42525351 'u1'" + Ints(2, 4) + stroke + Ints(16, 19));
    EXPECT_THAT((std::vector{strike.tableIdx, strike.ballIdx, strike.SimEndIdx, strike.pocketIdx, strike.nextBall,
                             strike.scores, strike.strikeID}),
                ElementsAre(2, 3, 4, 16, 17, 18, 19));

    const auto echo = Read<StrikeEcho>("000000B0 42525351" + Ints(1, 3) + stroke + "BF000000" + Ints(16, 17));
    const Stroke& s = echo.stroke;
    EXPECT_THAT((std::vector{echo.tableIdx, echo.ballIdx, echo.SimEndIdx, echo.pocketIdx, echo.rollOff}),
                ElementsAre(1, 2, 3, 16, 17));
    EXPECT_THAT((std::vector{s.aimPoint.x, s.aimPoint.y, s.aimPoint.z, s.cueBallPos.x, s.cueTip.z, s.aimError, s.power,
                             echo.errorFactor}),
                ElementsAre(1, 2, 3, 4, 9, 10, 11, -0.5));
}

TEST(Messages, BallState) {
    const auto s = Read<BallState>(BALL_STATE);
    const BallRecord& b = s.balls.at(0);
    EXPECT_EQ((std::vector{s.SimEndIdx, s.rack, s.tableIdx, s.started}), Sequence(1, 4));
    EXPECT_EQ((std::vector{s.turn1P, s.strikeID, s.firstHit, s.nextBall, s.score1P, s.break1P, s.score2P, s.break2P,
                           b.ballIdx, b.m_colour, b.m_flags, b.m_hitCushion, b.m_InsidePocketIdx}),
              Sequence(9, 21));
    EXPECT_THAT((std::vector{b.x, b.y}), ElementsAre(1.5, -2));
}

TEST(Messages, OnlyAPutBackCarriesMoreThanTheTurn) {
    EXPECT_FALSE(Read<PlayerTurn>("000000BD 42525351 00000003 00000001 00000001 00000000").putBack);

    const std::string putBack = "000000BD 42525351 00000003 00000000 00000000 00000001 00000107 050C0000";
    const auto opening = Read<PlayerTurn>(putBack);
    EXPECT_EQ(opening.restoreWord, 7 | BALL_IN_HAND_BIT);
    EXPECT_FALSE(opening.previous);

    Bytes body = Hex(putBack + BALL_STATE);
    const auto later = Decode<PlayerTurn>(body).value();
    EXPECT_EQ(later.previous.value().balls.size(), 1U);
    EXPECT_EQ(Encode(later), body);
    body.pop_back();
    EXPECT_FALSE(Decode<PlayerTurn>(body));
}

TEST(Messages, GameOverHasNoBlockForAnEmptySeat) {
    const auto over = Read<GameOver>("000000AA 42525351" + Ints(2, 3) + "00000001" + Ints(4, 8) +
                                     "00000000 'null' 'u2' 'Bob'" + Ints(1, 13) + "3F800000 40000000" + Ints(14, 15));
    EXPECT_EQ((std::vector{over.tableIdx, over.winnerSeatIdx, over.runout, over.racksP1, over.racksP2, over.raceTo,
                           over.ridx}),
              Sequence(2, 8));
    EXPECT_FALSE(over.seats[0].uid);
    const SeatResult& s = over.seats[1];
    EXPECT_EQ(
        (std::vector{s.rating, s.vcash, s.streak, s.wins, s.losses, s.highestStreak, s.level, s.level_progress, s.money,
                     s.bio_pos, s.bio_break, s.bio_shottime, s.bio_safety, s.ratingProv, s.highestBreak}),
        Sequence(1, 15));
}

TEST(Messages, ShortLayoutsWithATwist) {
    EXPECT_TRUE(Decode<ReRack>(Hex("00000011 42525351 02 00000005 00000001")).value().turn1P);
    EXPECT_EQ(Read<ReRack>("00000011 42525351 00 00000005 00000001").ridx, 5);
    EXPECT_THAT(Read<TableExit>("000000A1 42525351 00000003 'empty' 00000002 'a' 'b'").uids, ElementsAre("a", "b"));
    EXPECT_THAT(Read<FriendsRatings>("000000D1 42525351 00000001 0000000A 000005DC").ratings, ElementsAre(1500));
    EXPECT_TRUE(Read<DailyBoard>("0000000B 42525351 00000002 00000001 'a' 00000040 'b' 00000020").announce);
    EXPECT_EQ(Read<DailyResults>("0000000E 42525351 00000009 00000001 'Ann' 00000020 'u1'").rows.at(0).uid, "u1");
    EXPECT_EQ(Read<StartPressed>("000000A8 42525351 00000003 00000001 00000000 00000001 00000063").ridx, 99);
}

struct FlagCase {
    const char* bytes;
    bool on;
};

// A flag in an int is on only as 1: a server's 2 or -1 presses no one's start. The rerack's turn, a single byte, is
// the one flag that is on for any value but 0.
TEST(Messages, AFlagIsOnOnlyAsTheIntOne) {
    const FlagCase cases[] = {{"00000000", false}, {"00000001", true},  {"00000002", false},
                              {"FFFFFFFF", false}, {"00000101", false}, {"01000001", false}};
    for (const auto& [bytes, on] : cases) {
        const auto join =
            Decode<TableJoin>(Hex(std::string("000000A0 42525351 'u1' 00000002 00000000 'u1' ") + bytes + " 00000001"));
        EXPECT_EQ(join.value().pressedStartP1, on) << bytes;
        EXPECT_TRUE(join.value().pressedStartP2) << bytes;
    }
}

TEST(Messages, ACountIsNeverTrusted) {
    EXPECT_FALSE(Decode<AllTimeRanks>(Hex("0000000A 42525351 00000000 00000001 7FFFFFFF 'Ann' 000004B0")));
    EXPECT_TRUE(Decode<UserGroup>(Hex("00000009 42525351 80000000")).value().users.empty());
}

TEST(Messages, AZeroInsideATextDoesNotShiftTheLaterFields) {
    EXPECT_EQ(Encode(RoomLineRequest{0, std::string("hi\0there", 8), "ff0000"}),
              Hex("00000002 42525351 00000000 'hi' 'ff0000'"));
}

} // namespace
} // namespace brisq::wire
