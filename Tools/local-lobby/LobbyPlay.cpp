// Starting, shots, turns, the shot clock and results.

#include "local-lobby/Lobby.h"

#include "velmo/rules/Referee.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisq::lobby {

namespace {

using namespace std::chrono_literals;

constexpr auto WAIT_FOR_OPPONENT = 2s, WAIT_FOR_STRIKER = 10s; // After the other's report.
constexpr auto LONGEST_SHOT = 60s;
constexpr size_t UNDO_DEPTH = 100, LONGEST_REPLAY = 100;

/// What the clients will make of this final state.
rules::Verdict JudgeReport(const wire::BallState& state, int strikerSeat) {
    rules::Frame played{.ballOn = state.nextBall,
                        .players = {{{state.score1P}, {state.score2P}}},
                        .striker = static_cast<size_t>(strikerSeat)};
    for (const wire::BallRecord& record : state.balls)
        if (record.ballIdx >= 0 && record.ballIdx < physics::MAX_BALLS)
            played.balls[record.ballIdx] = {
                .m_colour = record.m_colour, .m_flags = record.m_flags, .m_InsidePocketIdx = record.m_InsidePocketIdx};
    return rules::Judge(played, state.firstHit);
}

wire::SeatResult ResultOf(const Account& account, int highBreak) {
    const wire::UserDetails& user = account.details;
    return {.uid = user.uid,
            .name = user.name,
            .rating = user.rating,
            .vcash = user.vcash,
            .streak = user.streak,
            .wins = user.wins,
            .losses = user.losses,
            .highestStreak = user.highestStreak,
            .level = user.level,
            .level_progress = user.level_progress,
            .membership = user.expirationts,
            .boostexpiration = user.boostexpirationts,
            .ratingProv = user.ratingProv,
            .highestBreak = highBreak};
}

} // namespace

void Lobby::On(User& user, const wire::StartRequest& request) {
    Table* table = SeatOf(user, request.tableIdx);
    if (!table || table->InPlay())
        return;
    table->Pressed(user.seat) = request.state != 0;
    SendToAll(wire::StartPressed{table->Index(), user.seat, table->state.turn1P, request.state != 0, RackIndex()});
    if (!table->Pressed(0) || !table->Pressed(1))
        return;

    User& opponent =
        *FindUser([&](const User& other) { return other.tableIdx == user.tableIdx && other.seat == 1 - user.seat; });
    table->players[user.seat] = user.account;
    table->players[opponent.seat] = opponent.account;
    table->state.name1 = table->players[0]->details.name;
    table->state.name2 = table->players[1]->details.name;
    table->ClearFrame();
    RestartShotClock(*table);
}

void Lobby::On(User& user, const wire::StrikeRequest& request) {
    Table* table = SeatOf(user, request.tableIdx);
    // The echo names no seat, so a strike that has crossed a time-up or a decision would count as the opponent's.
    if (!table || !table->MayPlay(user.seat) || table->shot || request.SimEndIdx != table->shotIdx)
        return;
    table->shot = {.strikerSeat = user.seat, .struck = m_now};
    table->timeUp.reset();
    table->asking = false;
    table->straggler.reset();
    table->history.push_back({request.nextBall, request.scores, table->position});
    if (table->history.size() > UNDO_DEPTH)
        table->history.pop_front();

    const float errorFactor = m_options.errorFactor.value_or(std::uniform_real_distribution<float>(-1, 1)(m_random));
    SendPlay(*table, wire::Encode(wire::StrikeEcho{table->Index(), request.ballIdx, request.SimEndIdx, request.stroke,
                                                   errorFactor, request.pocketIdx}));
}

void Lobby::On(User& user, const wire::CueBallPlaced& message) {
    if (Table* table = SeatOf(user, message.tableIdx))
        SendPlay(*table, wire::Encode(message), &user);
}

void Lobby::SendPlay(Table& table, const wire::Bytes& body, const User* except) const {
    SendIf(body, [&](const User& user) { return user.tableIdx == table.Index() && &user != except; });
    for (auto& [uid, sent] : table.newcomers)
        if (sent.size() < LONGEST_REPLAY)
            sent.push_back(body);
}

/// The host's state is from the moment of the join, so it undoes the play since, which is therefore sent again.
void Lobby::BringUpToDate(Table& table, const wire::BallState& state) {
    const auto waiting = table.newcomers.extract(state.uid);
    if (!waiting)
        return;
    const User& newcomer = *FindUser(state.uid);
    newcomer.Send(state);
    for (const wire::Bytes& body : waiting.mapped())
        newcomer.link.send(body);
}

void Lobby::On(User& user, const wire::BallState& report) {
    Table* table = TableOf(user, report.tableIdx);
    if (!table || report.balls.size() > physics::MAX_BALLS)
        return;
    if (report.uid != wire::EVERYONE) {
        if (table->state.host_uid == user.Uid())
            BringUpToDate(*table, report);
        return;
    }
    if (!user.Seated())
        return;

    if (table->shot && report.SimEndIdx == table->shotIdx + 1) {
        Table::Shot& shot = *table->shot;
        if (!shot.reports[0] && !shot.reports[1])
            shot.firstReport = m_now;
        shot.reports[user.seat] = report;
        FinishShotIfReported(*table);
    } else if (table->position && report.SimEndIdx == table->position->SimEndIdx) {
        CompareReports(*table, *table->position, report);
    }
    // The time of the shot that follows starts on that client only now, and so it does here.
    const auto& straggler = table->straggler;
    if (straggler && straggler->seat == user.seat && straggler->SimEndIdx == report.SimEndIdx) {
        table->straggler.reset();
        RestartShotClock(*table);
    }
}

void Lobby::FinishShotIfReported(Table& table) {
    if (!table.shot)
        return;
    const int striker = table.shot->strikerSeat, opponent = 1 - striker;
    const auto own = table.shot->reports[striker], other = table.shot->reports[opponent];
    const auto waited = m_now - table.shot->firstReport;
    if (own && (other || !table.Seat(opponent) || waited > WAIT_FOR_OPPONENT))
        table.position = own;
    else if (other && (!table.Seat(striker) || waited > WAIT_FOR_STRIKER))
        table.position = other;
    else if (m_now - table.shot->struck < LONGEST_SHOT)
        return;

    if (own && other)
        CompareReports(table, *own, *other);
    if (own || other) {
        const int missing = own ? opponent : striker;
        table.straggler.reset();
        if (!(own && other) && table.Seat(missing))
            table.straggler = {missing, table.position->SimEndIdx};
        SendToTable(table, *table.position);
        table.newcomers.clear(); // A final state holds all that they need.
        const rules::Verdict verdict = JudgeReport(*table.position, striker);
        table.seatOnTurn = verdict.frameOver ? std::nullopt : std::optional(static_cast<int>(verdict.next.striker));
        table.asking = table.Started() && verdict.foul != rules::Foul::NONE && !verdict.frameOver;
        ++table.shotIdx;
    }
    const auto afterwards = std::move(table.shot->afterwards);
    table.shot.reset();
    RestartShotClock(table);
    if (afterwards)
        afterwards();
}

void Lobby::CompareReports(const Table& table, const wire::BallState& first, const wire::BallState& second) const {
    const auto essence = [](wire::BallState report) {
        report.strikeID = 0; // Only the striker knows it.
        return wire::Encode(std::move(report));
    };
    if (essence(first) != essence(second))
        m_options.log(fmt::format("Table {}: the reports of shot {} differ.", table.Index() + 1, first.SimEndIdx));
}

void Lobby::AfterShot(Table& table, const std::function<void()>& action) {
    if (table.shot)
        table.shot->afterwards = action;
    else
        action();
}

void Lobby::On(User& user, const wire::PlayerTurnRequest& request) {
    Table* table = SeatOf(user, request.tableIdx);
    // In a match, a decision that comes after the next strike or a time-up is too late.
    if (table && table->MayPlay(user.seat) && (table->state.practice || !table->shot))
        AfterShot(*table, [this, table, request] { ChangeTurn(*table, request); });
}

void Lobby::ChangeTurn(Table& table, const wire::PlayerTurnRequest& request) {
    wire::PlayerTurn turn{table.Index(), request.turn1P, request.ballInHand, request.putBack};
    if (request.putBack) {
        if (table.history.empty())
            return;
        const Table::Stroke& undone = table.history.back();
        turn.restoreWord = undone.restoreWord;
        turn.practiceScores = undone.scores;
        turn.previous = table.position = undone.before;
        table.history.pop_back();
    }
    table.seatOnTurn = request.turn1P ? 0 : 1;
    table.asking = false;
    SendPlay(table, wire::Encode(turn));
    RestartShotClock(table);
}

void Lobby::On(User& user, const wire::GameOverRequest& request) {
    Table* table = SeatOf(user, request.tableIdx);
    if (!table || !table->Started() || request.winnerSeatIdx != user.seat)
        return;
    AfterShot(*table,
              [this, table, request] { EndFrame(*table, request.winnerSeatIdx, request.result, request.highBreaks); });
}

void Lobby::On(User& user, const wire::ConcedeRequest& request) {
    Table* table = SeatOf(user, request.tableIdx);
    if (table && table->Started())
        AfterShot(*table, [this, table, winner = 1 - user.seat] {
            EndFrame(*table, winner, wire::GameOverRequest::FRAME_CONCEDED, 0);
        });
}

void Lobby::EndFrame(Table& table, int winnerSeat, int result, int highBreaks) {
    wire::TableState& state = table.state;
    const int loserSeat = 1 - winnerSeat;
    const bool forfeited = result == wire::GameOverRequest::MATCH_FORFEITED || !table.Seat(loserSeat);
    table.Frames(winnerSeat) = forfeited ? state.raceTo : table.Frames(winnerSeat) + 1;
    const bool matchOver = table.Frames(winnerSeat) >= state.raceTo;
    if (matchOver)
        SettleMatch(*table.players[winnerSeat], *table.players[loserSeat], state.bet);
    state.turn1P = !state.turn1P;

    wire::GameOver message{.tableIdx = table.Index(),
                           .winnerSeatIdx = winnerSeat,
                           .conceded = result != wire::GameOverRequest::PLAYED_OUT,
                           .racksP1 = state.racksP1,
                           .racksP2 = state.racksP2,
                           .raceTo = state.raceTo,
                           .ridx = RackIndex(),
                           .turn1P = state.turn1P};
    for (const int seat : {0, 1}) {
        const int points = std::min(highBreaks >> (seat == winnerSeat ? 16 : 0) & 0xFFFF, HIGHEST_BREAK);
        table.players[seat]->RecordBreak(points);
        message.seats[seat] = ResultOf(*table.players[seat], points);
    }
    SendToAll(message);
    SendToAll(BestBreaks());

    if (matchOver)
        table.ClearMatch();
    table.ClearFrame();
    RestartShotClock(table);
}

void Lobby::RestartShotClock(Table& table) const {
    table.timeUp.reset();
    if (table.Started() && !table.asking)
        table.timeUp = m_now + std::chrono::round<Clock::duration>(std::chrono::duration<double>(m_options.shotClock));
}

void Lobby::Tick(Clock::time_point now) {
    m_now = now;
    for (Table& table : m_tables) {
        FinishShotIfReported(table);
        if (table.timeUp && now >= *table.timeUp) {
            SendPlay(table, wire::Encode(wire::TimeUp{{table.Index()}}));
            if (table.seatOnTurn)
                table.seatOnTurn = 1 - *table.seatOnTurn;
            // The other player is asked whether to put the idler back in play. A time foul that ends the frame
            // asks nothing, and the winner's result then starts the next frame's clock.
            table.asking = true;
            RestartShotClock(table);
        }
    }
}

} // namespace brisq::lobby
