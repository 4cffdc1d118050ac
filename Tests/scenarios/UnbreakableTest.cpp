// The whole client under hostile messages, random input and long use. Tools/scripts/fuzz runs these at length:
// BRISQ_SOAK gives each test its full size, and BRISQ_SEED moves the sample of storms on to other seeds. The storms
// kept for what they found stay as they are.

#include "support/Allocations.h"
#include "support/AtTable.h"
#include "support/HostileServer.h"
#include "support/Monkey.h"
#include "velmo/comms/MySocket.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/iM/CIMObj.h"
#include "velmo/gui/CChatEdit.h"

#include <fmt/format.h>

#include <cstdlib>
#include <numeric>

namespace brisq::test {
namespace {

using testing::ContainsRegex;
using testing::Each;

constexpr int64_t KIB = 1024, MIB = 1024 * KIB;

int Sized(int sample, int full) {
    return std::getenv("BRISQ_SOAK") ? full : sample;
}

class Unbreakable : public testing::Test {
protected:
    explicit Unbreakable(unsigned seed = 1, bool draw = false) : dice(seed), client({.draw = draw}) {
        // The client takes any text for the address of a picture. This keeps its requests on the machine.
        for (const char* variable : {"http_proxy", "https_proxy"})
            setenv(variable, "http://127.0.0.1:1", true);
        setenv("no_proxy", "127.0.0.1", true);
        client.LogIn();
    }

    /// Like the socket, holds a message back while the player's join is being applied.
    void Deliver(const wire::Bytes& body) {
        if (!client.RunUntil([] { return !Main::gameCtrl->bJoiningTable; }, 60))
            throw std::runtime_error("A join never ends.");
        Main::clientShell->Receive(body);
    }

    void StartMatch() {
        for (const wire::Bytes& body : server.Match())
            Deliver(body);
    }

    /// The live memory, less what the harness itself has collected.
    int64_t Memory() {
        client.ForgetSent();
        client.lobbyLog.clear();
        return LiveBytes();
    }

    Dice dice;
    HostileServer server{dice};
    Client client;
};

/// One storm: its seed, how many scenes it runs, and for a seed kept for what it found, a name.
struct StormRun {
    int seed = 0, scenes = 0;
    const char* name = "";
};

/// Also what CTest calls the test, after the suite.
void PrintTo(const StormRun& run, std::ostream* out) {
    *out << (*run.name ? run.name : std::to_string(run.seed));
}

/// Every fourth seed draws.
class Storm : public Unbreakable, public testing::WithParamInterface<StormRun> {
protected:
    Storm() : Unbreakable(GetParam().seed, Draws()) {}

    static int Seed() { return GetParam().seed; }
    static bool Draws() { return Seed() % 4 == 0; }

    void SendMessage() {
        const auto kinds = HostileServer::Kinds();
        int kind = dice.Pick(kinds);
        if (!Main::commonCtrl->InLobby() && dice.Chance(0.3))
            kind = dice.Pick({wire::StrikeEcho::ID, wire::BallState::ID, wire::BallState::ID, wire::PlayerTurn::ID,
                              wire::CueMoved::ID, wire::CueBallPlaced::ID});
        Deliver(server.Spoilt(kind));
        ++messages;
        client.Step(dice.Pick({0, 0, 1, 1, 2}));
    }

    /// Puts the client somewhere that chance alone seldom reaches.
    void ChangeScene(int scene) {
        if (!Main::clientShell->bLoggedIn || dice.Chance(0.5))
            Deliver(HostileServer::SoundLogIn());
        Main::g_bContrlType = dice.Below(Main::CONTROL_TYPE_MOBILE + 1);
        if (scene % 2 == 0) {
            StartMatch();
        } else {
            // The local lobby keeps answering the client, and plays its part in a practice.
            Main::clientShell->SendServerTableExit();
            client.Settle();
            if (scene % 4 == 1)
                Main::clientShell->SendServerTableJoin(wire::ANY_PRACTICE_TABLE, 0, false);
        }
        client.Settle();
    }

    void AwaitRest() {
        constexpr int TWO_MINUTES = 7200;
        ASSERT_TRUE(client.RunUntil(
            [] { return !Main::clientShell->bLoggedIn || !Main::gameCtrl->console->bActiveSim; }, TWO_MINUTES))
            << "A shot never ends.";
    }

    Monkey monkey{client, dice};
    int messages = 0;
};

TEST_P(Storm, LeavesTheClientWorking) {
    constexpr int MOVES_IN_A_SCENE = 100;
    SCOPED_TRACE(fmt::format("seed {}", Seed()));
    int inputs = 0, movesInAMatch = 0, movesInTheLobby = 0;
    for (int scene = 0; scene < GetParam().scenes; ++scene) {
        ChangeScene(scene);
        const double messageShare = dice.Pick({0.1, 0.5, 0.9});
        for (int move = 0; move < MOVES_IN_A_SCENE && !HasFailure(); ++move) {
            if (dice.Chance(messageShare)) {
                SendMessage();
            } else {
                monkey.Act();
                ++inputs;
            }
            if (dice.Chance(0.03))
                AwaitRest();
            if (Draws() && dice.Chance(0.1))
                client.App().Draw();
            movesInAMatch += Main::clientShell->m_users.MyselfInGame();
            const bool inLobby = Main::commonCtrl->InLobby();
            movesInTheLobby += inLobby;
            // Or the table controller would go on working the table screen for the table that the record names.
            if (inLobby && Main::clientShell->bLoggedIn) {
                EXPECT_EQ(Main::clientShell->m_users.Me().tableIdx, -1) << "scene " << scene << ", move " << move;
            }
        }
    }
    fmt::print("seed {}: {} messages, {} inputs; {} moves in a match, {} in the lobby; {} links\n", Seed(), messages,
               inputs, movesInAMatch, movesInTheLobby, client.openedLinks.size());
    EXPECT_GT(movesInAMatch, 0);
    EXPECT_GT(movesInTheLobby, 0);
    EXPECT_THAT(client.openedLinks, Each(ContainsRegex("^https?://[^[:cntrl:]]+$")));

    client.Resize(1200, 800);
    // A server answers requests in their order, so the lobby first answers what the storm's last inputs asked of it.
    // A join that it answered after the log-in would seat the player at a table, as it must.
    client.Settle();
    Deliver(HostileServer::SoundLogIn());
    client.Settle();
    EXPECT_TRUE(client.FindTile("bq_header.jpg"));
    client.Receive(wire::TableJoin{client.Uid(), 7, 0, client.Uid()});
    client.Settle();
    EXPECT_TRUE(client.FindTile("table1699x900.png"));
}

/// Four seeds from BRISQ_SEED on, or from 0.
std::vector<StormRun> Sample() {
    constexpr int SEEDS = 4;
    const char* first = std::getenv("BRISQ_SEED");
    std::vector<StormRun> runs;
    runs.reserve(SEEDS);
    for (int i = 0; i < SEEDS; ++i)
        runs.push_back({(first ? std::atoi(first) : 0) + i, Sized(4, 30)});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Unbreakable, Storm, testing::ValuesIn(Sample()));

/// Seeds of the long storm that once broke the client or the storm, each run as far as the fault and named for it.
INSTANTIATE_TEST_SUITE_P(Found, Storm,
                         testing::Values(StormRun{29928, 3, "StandingUpALeaverAtAJoin_29928"},
                                         StormRun{46011, 17, "StandingUpALeaverAtAJoin_46011"},
                                         StormRun{46032, 23, "StandingUpALeaverAtAJoin_46032"},
                                         StormRun{47027, 10, "StandingUpALeaverAtAJoin_47027"},
                                         StormRun{51026, 11, "StandingUpALeaverAtAJoin_51026"},
                                         StormRun{44041, 9, "TableScreenAtWorkInTheLobby_44041"},
                                         StormRun{200880, 30, "EndlessTextsFromTheServer_200880"},
                                         StormRun{300762, 4, "RestylingANameOfManyLines_300762"},
                                         StormRun{901029, 30, "JoinAnsweredAfterTheLastLogIn_901029"},
                                         StormRun{1100691, 13, "OverrunWhileStrokingATextRim_1100691"}));

TEST_F(Unbreakable, LeavingFullScreenForAnExitOrAJoinNeverHoldsMessagesBackForGood) {
    const auto send = [&](const auto& message) { Deliver(wire::Encode(message)); };
    const wire::TableExit ownExit{1, std::nullopt, {client.Uid()}};
    const std::function<void()> cases[] = {
        [&] {
            send(wire::TableJoin{client.Uid(), 2, 0});
        },
        [&] {
            send(ownExit);
            send(wire::TableExit{3, std::nullopt, {"Ann"}});
        },
        [&] {
            send(ownExit);
            client.Key(KEY_F11);
        },
    };
    for (const auto& interrupt : cases) {
        send(wire::TableJoin{client.Uid(), 1, 0});
        client.Settle();
        ASSERT_EQ(Main::commonCtrl->myTableIdx, 1);
        client.Key(KEY_F11);
        interrupt();
        client.Settle();
        ASSERT_NE(Main::commonCtrl->myTableIdx, 1);
    }
}

TEST_F(Unbreakable, RequestsDoNotPileUpWhenTheyComeFasterThanFrames) {
    client.ForgetSent();
    for (int i = 0; i < 1000; ++i)
        Main::clientSocket->ShellSendToQueue(wire::Encode(wire::PingRequest{}), /*sendNow=*/false);
    EXPECT_TRUE(client.RunUntil([&] { return client.SentBodies().size() >= 1000; }, 400));
}

TEST_F(Unbreakable, AConversationStaysSmallWhateverItsLinesHold) {
    for (const char* piece : {"\r", "word "}) {
        std::string text;
        while (text.size() < 50'000)
            text += piece;
        for (int i = 0; i < 5; ++i)
            client.Receive(wire::InstantMessage{client.Uid(), "Ann", text, "000000"});
        const std::string& history = Main::commonCtrl->imCtrl->imObj.front()->chatEdit->Text();
        EXPECT_LE(history.size(), 200'000U);
        EXPECT_LE(std::ranges::count(history, '\r') + std::ranges::count(history, '\n'), CIMObj::MAX_LINES);
    }
}

TEST_F(Unbreakable, RepeatedLogInsPileUpNeitherChestsNorBlockedMembers) {
    wire::LoginResult login{.user = {.uid = client.Uid()}, .awards = {{.id = 1, .amount = 100}}};
    login.blocked.resize(2000);
    for (int i = 0; i < 3; ++i) {
        std::iota(login.blocked.begin(), login.blocked.end(), i * 2000);
        Deliver(wire::Encode(login));
    }
    EXPECT_EQ(Main::clientShell->m_users.GetTotalBlocked(), 4096);

    CCommonCtrl& common = *Main::commonCtrl;
    ASSERT_TRUE(client.RunUntil([&] { return common.awardDlg != nullptr; }, 200));
    common.DestroyAward();
    EXPECT_FALSE(client.RunUntil([&] { return common.awardDlg != nullptr; }, 200));
}

/// In the lobby, and in a match.
class Flood : public Unbreakable, public testing::WithParamInterface<bool> {};

TEST_P(Flood, OfAnyKindOfMessageStopsTakingMemory) {
    constexpr int MOST_WAVES = 30;
    constexpr int64_t SLACK = KIB;
    const int count = Sized(20, 200);
    const auto flood = [&](int kind) {
        for (int i = 1; i <= count; ++i) {
            Deliver(server.Novel(kind));
            if (i % 20 == 0)
                client.Step();
        }
        client.Settle();
        return Memory();
    };
    for (const int kind : HostileServer::Kinds()) {
        if (kind == wire::InstantMessage::ID) // Seven long histories take too long to fill this way.
            continue;
        Deliver(HostileServer::SoundLogIn());
        if (GetParam())
            StartMatch();
        int64_t before = flood(kind), growth = INT64_MAX;
        for (int wave = 0; wave < MOST_WAVES && growth > SLACK; ++wave) {
            const int64_t after = flood(kind);
            growth = after - std::exchange(before, after);
        }
        EXPECT_LE(growth, SLACK) << "message " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Unbreakable, Flood, testing::Bool());

/// Has the software renderer draw on the client's own thread, before the client starts. On threads of its own, it
/// may still hold a picture's memory after the picture is finished, by an amount that depends on the machine's load.
struct DrawingOnTheMainThread {
    DrawingOnTheMainThread() { setenv("LP_NUM_THREADS", "0", true); }
};

/// What the client holds is what the main thread has allocated and not freed: other threads and other processes do
/// not move that figure.
class LongUse : private DrawingOnTheMainThread, public Unbreakable {
protected:
    LongUse() : Unbreakable(1, /*draw=*/true) {}
};

TEST_F(LongUse, LeavesMemoryWhereItStoodAfterTheFirstRound) {
    constexpr int FULL_ROUNDS = 500, LINES_IN_A_ROUND = 200, TABLES = 40;
    const int rounds = Sized(4, FULL_ROUNDS);
    const Peer& ann = client.AddPeer("Ann");
    int said = 0;
    const auto chat = [&] {
        for (int i = 0; i < LINES_IN_A_ROUND / 2; ++i) {
            const std::string line = fmt::format("Line {0:06}, see www.example.com/{0:06}", ++said);
            Deliver(wire::Encode(wire::RoomLine{-1, i % 2 == 0 ? ann.uid : client.Uid(), line, "ffffff"}));
            client.Step(i % 10 == 0);
        }
        ASSERT_TRUE(client.ShowsText(fmt::format("Line {:06}", said)));
        client.App().DrawAndFinish();
    };
    const auto round = [&](int number) {
        client.JoinTable(number % TABLES, 0);
        chat();
        client.LeaveTable();
        chat();
    };
    // A texture that is no longer shown is kept for five seconds. A small window makes those pass quickly.
    const auto memoryAtRest = [&] {
        client.Resize(16, 16);
        for (int frame = 0; frame <= 300; ++frame)
            client.App().DrawAndFinish();
        client.Resize(1200, 800);
        client.App().DrawAndFinish();
        Memory();
        return MainThreadLiveBytes();
    };

    round(0);
    const int64_t first = memoryAtRest();
    for (int number = 1; number < rounds; ++number)
        round(number);
    const int64_t last = memoryAtRest();
    fmt::print("{} rounds, {} lines: {} KiB after the first, {} KiB after the last\n", rounds, said, first / KIB,
               last / KIB);
    EXPECT_LT(last - first, 5 * MIB);
}

} // namespace
} // namespace brisq::test
