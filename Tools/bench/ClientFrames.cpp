// Frames of the whole client, as a player sees them: the lobby, a switch to a table and back, aiming, and a break.
// The `...Cpu` benchmarks prepare each picture without drawing it; the others also wait until it is drawn.

#include "Main.h"
#include "bench/Allocations.h"
#include "bench/BenchClient.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/datatypes/User.h"
#include "velmo/comms/wire/Codec.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/TableMessages.h"
#include "velmo/comms/wire/UserMessages.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/physics/Table.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

namespace brisq::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int USERS = 100, BUSY_TABLES = 40, FRAMES_PER_CHAT_LINE = 10;
/// The crowd sits at the client's last tables, which the local lobby does not have, so that its own stay free.
constexpr int FIRST_BUSY_TABLE = CTableCtrl::MAX_TABLES - BUSY_TABLES;
constexpr int JOINED_TABLE = 2;

/// 99 others, who fill both seats of 40 tables with games under way, so that the lobby holds 100 users.
void AddCrowd() {
    static bool added = false;
    if (std::exchange(added, true))
        return;
    const char* const names[] = {"Ada",        "Maximilian Featherstonehaugh", "丁小明打台球的高手", "Владимир",
                                 "Zoë Müller", "WWWWWWWWWWWWWWWWWW",           "محمد عبد الله",      "cue_queen"};
    wire::UserGroup group;
    wire::TableGroup tables;
    for (int i = 0; i < BUSY_TABLES; ++i)
        tables.tables.push_back(
            {.tableIdx = FIRST_BUSY_TABLE + i, .raceTo = 1 + i % 4, .gameType = 0, .bet = 10 + i % 5 * 2500});
    for (int i = 0; i < USERS - 1; ++i) {
        wire::UserDetails& user = group.users.emplace_back();
        user.socketIdx = 1000 + i;
        user.db_memberID = 5000 + i;
        user.loginType = LOGIN_GAME_CENTER; // No picture to fetch.
        user.name = user.uid = fmt::format("{}{}", names[i % std::size(names)], i);
        user.rating = 1000 + i * 271 % 1400;
        user.level = 1 + i * 7 % 60;
        if (const int tableIdx = i / 2, seat = i % 2; tableIdx < BUSY_TABLES) {
            wire::TableState& table = tables.tables[tableIdx];
            (seat == 0 ? table.seat1P_uid : table.seat2P_uid) = user.uid;
            (seat == 0 ? table.name1 : table.name2) = user.name;
            table.host_uid = table.seat1P_uid;
            table.pressedStartP1 = table.pressedStartP2 = true;
            user.tableIdx = FIRST_BUSY_TABLE + tableIdx;
            user.seatIdx = seat;
        }
    }
    Main::clientShell->Receive(wire::Encode(group));
    Main::clientShell->Receive(wire::Encode(tables));
    BenchClient::Get().Step(8);
}

void InLobby() {
    BenchClient& client = BenchClient::Get();
    client.LogIn();
    AddCrowd();
    if (!Main::commonCtrl->InLobby())
        client.GoTo(-1);
    client.Step(60);
}

/// One frame of the crowded lobby, where someone says a line every tenth frame.
template <bool draw>
void LobbyFrame(benchmark::State& state) {
    InLobby();
    BenchClient& client = BenchClient::Get();
    int frame = 0, said = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (++frame % FRAMES_PER_CHAT_LINE == 0) {
            const std::string from = fmt::format("Ada{}", said % (USERS - 1) / 8 * 8);
            Main::clientShell->Receive(wire::Encode(
                wire::RoomLine{-1, from, fmt::format("Line {0}, see www.example.com/{0}", ++said), "ffffff"}));
        }
        client.Step();
        if constexpr (draw)
            client.App().DrawAndFinish();
        else
            benchmark::DoNotOptimize(client.App().Compose());
    }
    state.counters["chatLines"] = said;
    if constexpr (draw)
        state.counters["drawCalls"] = client.App().DrawCalls();
}
BENCHMARK(LobbyFrame<false>)->Name("LobbyFrameCpu")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LobbyFrame<true>)->Name("LobbyFrame")->Unit(benchmark::kMillisecond)->MinTime(2);

/// From the lobby to a table, and back, each until the new screen has been drawn.
void Switch(benchmark::State& state) {
    InLobby();
    BenchClient& client = BenchClient::Get();
    const auto timed = [&](int tableIdx) {
        const auto start = Clock::now();
        client.GoTo(tableIdx);
        client.App().DrawAndFinish();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double toTable = 0, toLobby = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double there = timed(JOINED_TABLE), back = timed(-1);
        toTable += there;
        toLobby += back;
        state.SetIterationTime(there + back);
        state.PauseTiming();
        client.Step(30);
        state.ResumeTiming();
    }
    state.counters["toTableMs"] = benchmark::Counter(toTable * 1000, benchmark::Counter::kAvgIterations);
    state.counters["toLobbyMs"] = benchmark::Counter(toLobby * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Switch)->Name("LobbyTableSwitch")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

Console& Table() {
    return *Main::gameCtrl->console;
}

void AtPracticeTable() {
    BenchClient& client = BenchClient::Get();
    client.LogIn();
    AddCrowd();
    if (!Main::commonCtrl->InLobby())
        client.GoTo(-1);
    client.Practise();
    Table().ResetSimStage();
    Table().ReRack(true, 0, Main::tableCtrl->rulesCtrl->m_gameType);
    client.Step(30);
}

/// The pointer moves between two points by the far cushion, beside the pack, and the cue follows it, so that each move
/// predicts a shot the length of the table.
void AimPrediction(benchmark::State& state) {
    AtPracticeTable();
    BenchClient& client = BenchClient::Get();
    Main::g_bContrlType = Main::CONTROL_TYPE_PC_ADVANCE;
    const CVector cueBall = Table().balls.front()->m_P;
    const Point onCueBall = TableToStage(cueBall);
    client.Click(onCueBall.x, onCueBall.y);
    const double farEnd = cueBall.x < physics::TABLE_WIDTH / 2 ? physics::BED_RIGHT - 100 : physics::BED_LEFT + 100;
    const Point far[] = {TableToStage({farEnd, cueBall.y - 600}), TableToStage({farEnd, cueBall.y + 600})};
    for (const Point& point : far) {
        client.MoveTo(point.x, point.y);
        client.Step(10);
    }
    if (Table().cue->select != Cue::AIM_CHOSEN)
        state.SkipWithError("The cue is not being aimed");
    long moves = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Point& point = far[moves++ % 2];
        client.MoveTo(point.x, point.y + double(moves % 7));
    }
    client.App().MouseDown(MouseButton::RIGHT); // Thinks again.
    client.App().MouseUp(MouseButton::RIGHT);
    client.Step(10);
}
BENCHMARK(AimPrediction)->Unit(benchmark::kMicrosecond)->MinTime(1);

/// The frames of a break at a practice table: the balls run, the sight lines and the cue go, the chalk mark shows.
template <bool draw>
void TableFrame(benchmark::State& state) {
    constexpr int MID_BREAK_FRAMES = 90; ///< After these, most balls have slowed down, so the break starts again.
    AtPracticeTable();
    BenchClient& client = BenchClient::Get();
    Console& table = Table();
    const auto strike = [&] {
        table.ResetSimStage();
        table.ReRack(true, 0, Main::tableCtrl->rulesCtrl->m_gameType);
        client.Step(2);
        const CVector cueBall = table.balls.front()->m_P;
        const Ball* nearest = nullptr;
        for (const auto& ball : table.balls)
            if (ball.get() != table.balls.front().get() && ball->m_colour == physics::RED &&
                (!nearest || (ball->m_P - cueBall).Magnitude2() < (nearest->m_P - cueBall).Magnitude2()))
                nearest = ball.get();
        if (!nearest)
            return false;
        return table.StartShot(
            {.aim = nearest->m_P + CVector(0, physics::BALL_RADIUS / 2), .ballPosition = cueBall, .power = 80});
    };
    int frame = 0, moving = 0;
    long breaks = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (frame == 0 || frame >= MID_BREAK_FRAMES || table.SimStage != Console::SIM_RUNNING) {
            state.PauseTiming();
            if (!strike())
                state.SkipWithError("The break could not be played");
            ++breaks;
            frame = 0;
            state.ResumeTiming();
        }
        client.Step();
        if constexpr (draw)
            client.App().DrawAndFinish();
        else
            benchmark::DoNotOptimize(client.App().Compose());
        ++frame;
        moving += table.bActiveSim;
    }
    state.counters["breaks"] = double(breaks);
    state.counters["movingShare"] = double(moving) / double(state.iterations());
    if constexpr (draw)
        state.counters["drawCalls"] = client.App().DrawCalls();
    table.ResetSimStage();
    client.Step();
}
BENCHMARK(TableFrame<false>)->Name("TableFrameCpu")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TableFrame<true>)->Name("TableFrame")->Unit(benchmark::kMillisecond)->MinTime(2);

/// The process's start, until the title page is drawn, and its largest resident size so far.
void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        state.SetIterationTime(BenchClient::Get().SecondsToTitlePage());
    state.counters["cpuMs"] = BenchClient::Get().CpuSecondsToTitlePage() * 1000;
    state.counters["peakMiB"] = PeakMiB();
}
BENCHMARK(StartUp)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brisq::bench
