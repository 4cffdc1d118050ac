#include "local-lobby/Lobby.h"
#include "velmo/physics/Table.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace brisq::lobby {

using namespace std::chrono_literals;
using namespace wire;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalLobby : public testing::Test {
protected:
    struct Guest {
        int connection = 0;
        std::vector<Bytes> inbox;
        bool closed = false;

        std::vector<int> TakeIds() {
            std::vector<int> ids;
            for (const Bytes& body : std::exchange(inbox, {}))
                ids.push_back(ReadHead(body)->id);
            return ids;
        }

        template <class Message>
        std::vector<Message> Got() const {
            std::vector<Message> messages;
            for (const Bytes& body : inbox)
                if (const auto message = Decode<Message>(body))
                    messages.push_back(*message);
            return messages;
        }
    };

    LocalLobby() {
        for (const auto& [guest, uid] : {std::pair(&ann, "ann"), std::pair(&bob, "bob")}) {
            Guest* const self = guest;
            self->connection = lobby.Connect(
                {[self](const Bytes& body) { self->inbox.push_back(body); }, [self] { self->closed = true; }});
            Send(*self, LoginRequest{.name = "Guest", .uid = uid});
        }
    }

    void Send(const Guest& guest, const auto& request) { lobby.Receive(guest.connection, Encode(request)); }
    void Wait(Clock::duration time) { lobby.Tick(now += time); }

    void StartMatch() {
        Send(ann, JoinRequest{"ann", 3, 0});
        Send(bob, JoinRequest{"bob", 3, 1});
        Send(ann, TableDetailsRequest{.tableIdx = 3, .raceTo = 2});
        Send(ann, ProposeBetRequest{3, 0, 250});
        Send(bob, BetAnswerRequest{3, 1, 250});
        Send(ann, StartRequest{3, 0});
        Send(bob, StartRequest{3, 1});
        ann.inbox = bob.inbox = {};
    }

    Clock::time_point now = Clock::now();
    std::vector<std::string> log;
    Options options{.seed = 1, .admins = {"ann"}, .log = [this](const std::string& line) { log.push_back(line); }};
    Accounts accounts;
    Lobby lobby{"Hall", options, accounts};
    Guest ann, bob;
};

TEST_F(LocalLobby, ALogInGetsItsResultThenTheUsersThenTheTables) {
    EXPECT_EQ(bob.Got<LoginResult>().at(0).user.name, "Guest 2");
    EXPECT_THAT(bob.TakeIds(), ElementsAre(1, 9, 167, 11));
    EXPECT_EQ(ann.TakeIds().back(), mSG_USER_LOGIN);
}

TEST_F(LocalLobby, OneReportIsPassedOnForEachShotAndItIsTheStrikers) {
    StartMatch();
    Send(ann, StrikeRequest{.tableIdx = 3});
    Send(bob, BallState{.SimEndIdx = 1, .tableIdx = 3, .firstHit = 2});
    EXPECT_THAT(bob.Got<BallState>(), IsEmpty());
    Send(ann, BallState{.SimEndIdx = 1, .tableIdx = 3, .firstHit = 1});
    EXPECT_EQ(bob.Got<BallState>().at(0).firstHit, 1);
    EXPECT_THAT(log, ElementsAre("Table 4: the reports of shot 1 differ."));

    Send(bob, StrikeRequest{.tableIdx = 3, .SimEndIdx = 1, .nextBall = 7});
    Send(bob, BallState{.SimEndIdx = 2, .tableIdx = 3});
    Wait(3s);
    Send(ann, BallState{.SimEndIdx = 2, .tableIdx = 3});
    EXPECT_EQ(bob.Got<BallState>().size(), 2u);

    Send(ann, PlayerTurnRequest{.tableIdx = 3, .putBack = true});
    const PlayerTurn putBack = bob.Got<PlayerTurn>().at(0);
    EXPECT_EQ(putBack.restoreWord, 7);
    EXPECT_EQ(putBack.previous.value().firstHit, 1);

    Wait(49s);
    EXPECT_THAT(bob.Got<TimeUp>(), IsEmpty());
    Wait(2s);
    EXPECT_EQ(bob.Got<TimeUp>().size(), 1u);
}

/// Ann plays safe: the red first and nothing potted, which passes the turn and asks nobody anything.
const BallState SAFE{.SimEndIdx = 1,
                     .tableIdx = 3,
                     .firstHit = physics::RED,
                     .nextBall = physics::RED,
                     .balls = {{0, physics::CUE_BALL, 1}, {1, physics::RED, 1}}};

/// When each of the two players reports the end of Ann's shot, in whole seconds after its echo.
struct LateReport {
    const char* what;
    int ann, bob;
};

class ShotClock : public LocalLobby, public testing::WithParamInterface<LateReport> {};

void PrintTo(const LateReport& reports, std::ostream* out) {
    *out << reports.what;
}

INSTANTIATE_TEST_SUITE_P(Reports, ShotClock,
                         testing::Values(LateReport{"Together", 0, 0}, LateReport{"BobWithinTheWait", 0, 1},
                                         LateReport{"BobAfterTheWait", 0, 7}, LateReport{"BobLongAfter", 0, 40},
                                         LateReport{"AnnAfterTheWait", 15, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

/// A client takes a final state, and restarts its clock, once it has it and has played the shot out itself. Its clock
/// then shows 49 to 0 over the next 50 seconds.
TEST_P(ShotClock, NoTimeUpComesWhileTheChoosersClockShowsTimeLeft) {
    const LateReport& reports = GetParam();
    StartMatch();
    Send(ann, StrikeRequest{.tableIdx = 3});
    std::optional<int> annHas, bobHas, timeUp;
    for (int second = 0; second < 200 && !timeUp; ++second) {
        if (second == reports.ann)
            Send(ann, SAFE);
        if (second == reports.bob)
            Send(bob, SAFE);
        if (!annHas && !ann.Got<BallState>().empty())
            annHas = second;
        if (!bobHas && !bob.Got<BallState>().empty())
            bobHas = second;
        if (!bob.Got<TimeUp>().empty())
            timeUp = second;
        Wait(1s);
    }
    ASSERT_TRUE(annHas && bobHas && timeUp);
    const int chooser = std::max(*bobHas, reports.bob), other = std::max(*annHas, reports.ann);
    EXPECT_GE(*timeUp, chooser + 50) << "Bob's clock started at " << chooser;
    EXPECT_LE(*timeUp, std::max(chooser, other) + 51) << "Ann's clock started at " << other;
}

TEST_F(LocalLobby, AfterATimeUpTheChoosersClockStartsWhenHisClientHasCaughtUp) {
    constexpr int ANN_REPORTS = 70; // Her client stands still in her shot for a while.
    StartMatch();
    Send(ann, StrikeRequest{.tableIdx = 3});
    Send(bob, SAFE);

    // Bob lets his time run out, and Ann takes the time-up after the shot. She plays on as soon as she can.
    std::vector<int> timeUps;
    std::optional<int> bobHas;
    for (int second = 0; second < 300 && timeUps.size() < 2; ++second) {
        if (second == ANN_REPORTS)
            Send(ann, SAFE);
        if (!bobHas && !bob.Got<BallState>().empty())
            bobHas = second;
        if (ann.Got<TimeUp>().size() > timeUps.size())
            timeUps.push_back(second);
        if (timeUps.size() == 1 && second == std::max(timeUps[0], ANN_REPORTS))
            Send(ann, PlayerTurnRequest{.tableIdx = 3, .turn1P = true});
        Wait(1s);
    }
    ASSERT_TRUE(bobHas);
    ASSERT_EQ(timeUps.size(), 2u);
    EXPECT_GE(timeUps[0], *bobHas + 50) << "Bob's time";
    const int chooser = std::max(timeUps[0], ANN_REPORTS);
    EXPECT_GE(timeUps[1], chooser + 50) << "Ann's clock started at " << chooser;
    EXPECT_LE(timeUps[1], chooser + 51);
}

TEST_F(LocalLobby, AReportThatComesDuringTheNextShotRunsNoClock) {
    StartMatch();
    Send(ann, StrikeRequest{.tableIdx = 3});
    BallState first = SAFE, second = SAFE;
    second.SimEndIdx = 2;
    Send(bob, first);
    Wait(11s);
    ASSERT_EQ(bob.Got<BallState>().size(), 1u);
    Send(bob, StrikeRequest{.tableIdx = 3, .SimEndIdx = 1});
    Wait(9s);
    Send(ann, first);
    Wait(50s);
    EXPECT_THAT(bob.Got<TimeUp>(), IsEmpty()) << "The second shot still runs.";
    Send(ann, second);
    Send(bob, second);
    EXPECT_EQ(bob.Got<BallState>().size(), 2u);
}

/// After a foul, and after a time-up, the player on turn is asked whether to play on or to hand the turn back.
TEST_F(LocalLobby, TheQuestionAfterAFoulTakesNoneOfTheShotClock) {
    const struct {
        const char* answer;
        bool turn1P; ///< Bob sits in the second seat.
    } answers[] = {{"Bob plays on", false}, {"Bob puts Ann back in play", true}};
    for (const auto& [answer, turn1P] : answers) {
        SCOPED_TRACE(answer);
        StartMatch();
        BallState missed{.SimEndIdx = 1, .tableIdx = 3, .firstHit = physics::NO_BALL, .nextBall = physics::RED};
        missed.balls = SAFE.balls;
        Send(ann, StrikeRequest{.tableIdx = 3});
        Send(ann, missed);
        Send(bob, missed);
        ASSERT_EQ(bob.Got<BallState>().size(), 1u);
        Wait(200s);
        EXPECT_THAT(bob.Got<TimeUp>(), IsEmpty()) << "while Bob is asked";

        Send(bob, PlayerTurnRequest{.tableIdx = 3, .turn1P = turn1P});
        ASSERT_EQ(ann.Got<PlayerTurn>().size(), 1u) << "Ann's client starts its clock on the answer too.";
        Wait(49s);
        EXPECT_THAT(bob.Got<TimeUp>(), IsEmpty());
        Wait(1s);
        ASSERT_EQ(bob.Got<TimeUp>().size(), 1u);

        // The one who let the time run out is the one asked nothing.
        Wait(200s);
        EXPECT_EQ(bob.Got<TimeUp>().size(), 1u) << "while the other is asked";
        Send(turn1P ? bob : ann, PlayerTurnRequest{.tableIdx = 3, .turn1P = !turn1P});
        Wait(50s);
        EXPECT_EQ(bob.Got<TimeUp>().size(), 2u);

        Send(ann, ExitRequest{});
        Send(bob, ExitRequest{});
    }
}

TEST_F(LocalLobby, EveryTableTellsItsShotClockWhichTheTimeUpsKeep) {
    Options quick = options;
    quick.shotClock = 20;
    Lobby hall{"Quick", quick, accounts};
    hall.Tick(now);
    EXPECT_EQ(bob.Got<TableGroup>().at(0).tables.at(3).shotClock, 50);

    std::array<Guest, 2> players;
    for (Guest& player : players) {
        Guest* const self = &player;
        player.connection = hall.Connect({[self](const Bytes& body) { self->inbox.push_back(body); }, [] {}});
        hall.Receive(player.connection,
                     Encode(LoginRequest{.name = "Guest", .uid = "quick" + std::to_string(player.connection)}));
    }
    for (int seat : {0, 1})
        hall.Receive(players[seat].connection, Encode(JoinRequest{"", 3, seat}));
    hall.Receive(players[0].connection, Encode(TableDetailsRequest{.tableIdx = 3, .raceTo = 2}));
    EXPECT_EQ(players[0].Got<TableGroup>().at(0).tables.at(3).shotClock, 20);
    EXPECT_EQ(players[1].Got<TableDetails>().at(0).table.shotClock, 20);

    for (int seat : {0, 1})
        hall.Receive(players[seat].connection, Encode(StartRequest{3, seat}));
    hall.Tick(now += 19s);
    EXPECT_THAT(players[0].Got<TimeUp>(), IsEmpty());
    hall.Tick(now += 1s);
    EXPECT_EQ(players[0].Got<TimeUp>().size(), 1u);
}

TEST_F(LocalLobby, GuestsWhoOfferOneUidAtOnceGetOneEachWhileAMemberReplacesHisOldConnection) {
    constexpr size_t GUESTS = 10;
    std::array<Guest, GUESTS> guests;
    for (Guest& guest : guests) {
        Guest* const self = &guest;
        guest.connection = lobby.Connect(
            {[self](const Bytes& body) { self->inbox.push_back(body); }, [self] { self->closed = true; }});
    }
    // One moment of the clock, which is where the clients take a guest's uid from.
    for (Guest& guest : guests)
        Send(guest, LoginRequest{.name = "Guest", .uid = "-1932761088"});

    std::set<std::string> uids;
    for (const Guest& guest : guests) {
        EXPECT_FALSE(guest.closed);
        uids.insert(guest.Got<LoginResult>().at(0).user.uid);
    }
    EXPECT_EQ(uids.size(), GUESTS);
    EXPECT_EQ(lobby.Players(), int(GUESTS) + 2);
    EXPECT_EQ(accounts.Find("-1932761088")->details.uid, "-1932761088") << "The first keeps what it offered.";

    const struct {
        const char* who;
        int loginType;
        bool replaces;
    } logins[] = {{"a guest", 0, false}, {"a guest who awaits the social network", 4, false}, {"a member", 1, true}};
    for (const auto& [who, loginType, replaces] : logins) {
        SCOPED_TRACE(who);
        Guest again;
        again.connection = lobby.Connect({[&again](const Bytes& body) { again.inbox.push_back(body); }, [] {}});
        Send(again, LoginRequest{.name = "Guest", .uid = "ann", .loginType = loginType});
        EXPECT_EQ(again.Got<LoginResult>().at(0).user.uid == "ann", replaces);
        EXPECT_EQ(ann.closed, replaces);
        lobby.Disconnect(again.connection);
    }
}

TEST_F(LocalLobby, ALostConnectionForfeitsTheMatchAndTheBet) {
    StartMatch();
    lobby.Disconnect(ann.connection);
    EXPECT_EQ(bob.Got<TableExit>().at(0).host_uid, "bob");
    EXPECT_THAT(bob.TakeIds(), ElementsAre(163, 161, 3));

    Send(bob, GameOverRequest{3, 1, GameOverRequest::MATCH_FORFEITED});
    const GameOver result = bob.Got<GameOver>().at(0);
    EXPECT_TRUE(result.conceded);
    EXPECT_EQ(result.racksP2, 2);
    EXPECT_EQ(result.seats[0].vcash, 9750);
    EXPECT_EQ(result.seats[1].vcash, 10250);
    EXPECT_GT(result.seats[1].rating, result.seats[0].rating);
}

TEST_F(LocalLobby, ABetIsProposedToTheOpponentAloneAndEndsWithTheLastToLeave) {
    EXPECT_EQ(bob.Got<TableGroup>().at(0).tables.at(3).bet, 10);
    Send(ann, JoinRequest{"ann", 3, 0});
    Send(bob, JoinRequest{"bob", 3, 1});
    Send(ann, ProposeBetRequest{3, 0, 250});
    EXPECT_THAT(ann.Got<BetNotice>(), IsEmpty());
    EXPECT_EQ(bob.Got<BetNotice>().at(0).bet, 250);

    Send(bob, BetAnswerRequest{3, 1, 250});
    Send(ann, ExitRequest{});
    Send(bob, ExitRequest{});
    EXPECT_EQ(bob.Got<TableDetails>().at(0).table.bet, 10);
}

TEST_F(LocalLobby, BothStakesAreHeldFromTheAgreementUntilTheMatchIsSettled) {
    const ChangeCueRequest cue{.cueidx = 1}, spin{.cueidx = 0, .upgrade = UPGRADE_SPIN}; // $30 and $10.
    const auto bought = [&](Guest& guest, const ChangeCueRequest& request) {
        guest.inbox.clear();
        Send(guest, request);
        return guest.Got<CueChanged>().at(0).cueidx == request.cueidx;
    };
    Send(ann, JoinRequest{"ann", 3, 0});
    Send(bob, JoinRequest{"bob", 3, 1});
    Send(ann, ProposeBetRequest{3, 0, 9000});
    Send(bob, BetAnswerRequest{3, 1, 9000});
    Send(ann, StartRequest{3, 0});
    Send(bob, StartRequest{3, 1});

    struct Case {
        Guest* buyer;
        ChangeCueRequest request;
        bool bought;
    };
    for (const auto& [buyer, request, expected] : {
             Case{&ann, cue, false}, // $100 less the $90 bet leaves $10.
             Case{&bob, cue, false}, Case{&bob, spin, true}, Case{&bob, spin, false}, // Nothing left beside the bet.
         })
        EXPECT_EQ(bought(*buyer, request), expected) << buyer->connection << " " << request.cueidx;
    Send(bob, ChangeClothRequest{1});
    EXPECT_EQ(bob.Got<ClothChanged>().at(0).clothidx, -1);

    // One who leaves the match concedes it, and his stake stays until the other's client reports the win.
    Send(ann, ExitRequest{});
    Send(ann, JoinRequest{"ann", ANY_PRACTICE_TABLE, 0});
    EXPECT_FALSE(bought(ann, cue));
    Send(bob, GameOverRequest{3, 1, GameOverRequest::MATCH_FORFEITED});
    const GameOver result = bob.Got<GameOver>().at(0);
    EXPECT_EQ(result.seats[0].vcash, 1000);
    EXPECT_EQ(result.seats[1].vcash, 9000 + 9000);
    EXPECT_TRUE(bought(ann, spin)) << "Once settled, the stake is free.";

    // Bob still sits at the table of the $90 bet; it is his stake for the next match.
    EXPECT_FALSE(bought(bob, ChangeCueRequest{.cueidx = 8})); // $150 of his $180.
    Send(bob, ExitRequest{});
    EXPECT_TRUE(bought(bob, ChangeCueRequest{.cueidx = 8}));
}

TEST_F(LocalLobby, ABetNeedsTheStakesOfBothAtTheAnswer) {
    Send(ann, JoinRequest{"ann", 3, 0});
    Send(bob, JoinRequest{"bob", 3, 1});
    Send(ann, ProposeBetRequest{3, 0, 8000});
    Send(ann, ChangeCueRequest{.cueidx = 1}); // A proposal holds nothing yet.
    Send(bob, BetAnswerRequest{3, 1, 8000});
    const BetNotice answer = ann.Got<BetNotice>().at(0);
    EXPECT_EQ(answer.bet, BetNotice::DECLINED);
    EXPECT_EQ(answer.seatIdx, 1) << "The decline names the seat that answered, so that the other is told.";
    EXPECT_EQ(accounts.Find("ann")->details.vcash, 7000);
}

TEST_F(LocalLobby, AProposalThatTheLobbyRefusesIsDeclinedToTheProposerAlone) {
    const auto declinedToAnnAlone = [&](int tableIdx, int bet) {
        ann.inbox = bob.inbox = {};
        Send(ann, ProposeBetRequest{tableIdx, 0, bet});
        const auto answers = ann.Got<BetNotice>();
        // Her client tells her of a decline that names the other seat than hers.
        return answers.size() == 1 && answers[0].tableIdx == tableIdx && answers[0].seatIdx == 1 &&
               answers[0].bet == BetNotice::DECLINED && answers[0].answer != 0 && bob.Got<BetNotice>().empty();
    };
    const int vcash = accounts.Find("ann")->details.vcash;
    Send(ann, JoinRequest{"ann", 3, 0});
    Send(bob, JoinRequest{"bob", 3, 1});
    const struct {
        const char* what;
        int bet;
    } refused[] = {{"below nothing", -5}, {"beyond her vCash", vcash + 1}};
    for (const auto& [what, bet] : refused)
        EXPECT_TRUE(declinedToAnnAlone(3, bet)) << what;

    StartMatch();
    EXPECT_TRUE(declinedToAnnAlone(3, 100)) << "during the match";
    // She leaves the match; its $2.50 stays hers to lose until Bob's client reports the win.
    Send(ann, ExitRequest{});
    Send(ann, JoinRequest{"ann", 4, 0});
    EXPECT_TRUE(declinedToAnnAlone(4, vcash - 250 + 1)) << "beyond what the stake of the match leaves";
    ann.inbox = {};
    Send(ann, ProposeBetRequest{4, 0, vcash - 250});
    EXPECT_EQ(ann.Got<BetNotice>().at(0).bet, vcash - 250) << "With no opponent, what she may stake stands.";
}

TEST_F(LocalLobby, RequestsWithoutTheRightToThemChangeNothing) {
    StartMatch();
    Send(ann, TableDetailsRequest{.tableIdx = 3, .gameType = 2});
    Send(bob, GameOverRequest{3, 0});
    Send(bob, KickRequest{"Guest"});
    Send(bob, RoomLineRequest{999, "I am the server"});
    Send(bob, StrikeRequest{.tableIdx = 4});
    EXPECT_THAT(ann.inbox, IsEmpty());
    EXPECT_FALSE(ann.closed);

    Send(ann, KickRequest{"Guest 2"});
    EXPECT_TRUE(bob.closed);
}

TEST_F(LocalLobby, PurchasesGoByItsOwnPricesAndAChestPaysOnce) {
    Send(ann, ChangeCueRequest{.cueidx = 15, .price = 1});
    Send(ann, ChangeCueRequest{.cueidx = 1, .price = 1});
    Send(ann, AwardRedeemedRequest{1});
    Send(ann, AwardRedeemedRequest{1});
    EXPECT_EQ(ann.Got<CueChanged>().at(0).cueidx, -1);
    EXPECT_EQ(bob.Got<CueChanged>().at(0).price, 3000);
    EXPECT_EQ(accounts.Find("ann")->details.vcash, 10000 - 3000 + 500);
}

TEST_F(LocalLobby, NonsenseDropsOnlyItsSender) {
    Bytes cut = Encode(JoinRequest{"bob", 3, 1});
    cut.pop_back();
    lobby.Receive(bob.connection, cut);
    EXPECT_TRUE(bob.closed);
    Send(ann, RoomLineRequest{0, "Still here"});
    EXPECT_EQ(ann.Got<RoomLine>().size(), 1u);
}

} // namespace brisq::lobby
