// Joining, seats, set-up, invitations, the match search and bets.

#include "local-lobby/Lobby.h"

#include <algorithm>

namespace brisq::lobby {

namespace {

constexpr int RACK_STARTS = 42, LAST_GAME_TYPE = 17, LAST_TABLE_TYPE = 2;
constexpr int SECURITY_SHIFT = 10; // In the word of personal options.

bool IsSeat(int seat) {
    return seat == 0 || seat == 1;
}

} // namespace

void Lobby::On(User& user, const wire::JoinRequest& request) {
    const bool practice = request.tableIdx == wire::ANY_PRACTICE_TABLE;
    if (!practice && (request.tableIdx < 0 || request.tableIdx >= TABLES || request.tableIdx == user.tableIdx))
        return user.Send(wire::JoinRefused{user.Uid(), wire::JoinRefused::FAILED});
    Table* table = practice ? FreeTable() : &m_tables[request.tableIdx];
    if (!table)
        return user.Send(wire::JoinRefused{user.Uid(), wire::JoinRefused::NO_FREE_TABLE});
    const int seat = practice ? 0 : IsSeat(request.seatIdx) ? request.seatIdx : -1;
    if (const auto refusal = JoinRefusal(user, *table, seat))
        return user.Send(wire::JoinRefused{user.Uid(), *refusal});

    Join(user, *table, seat);
    if (practice)
        On(user, wire::PracticeRequest{.tableIdx = table->Index(), .practice = true});
}

std::optional<int> Lobby::JoinRefusal(const User& user, Table& table, int seat) {
    if (table.state.tableSecurity != 0 && !table.invited.contains(user.Uid()))
        return wire::JoinRefused::PRIVATE_TABLE;
    if (seat == -1)
        return std::nullopt;
    if (table.InPlay())
        return table.Started() ? wire::JoinRefused::GAME_IN_PROGRESS : wire::JoinRefused::PRACTICE_TABLE;
    if (table.Seat(seat))
        return wire::JoinRefused::SEAT_TAKEN;
    return std::nullopt;
}

Table* Lobby::FreeTable() {
    const auto table = std::ranges::find_if(m_tables, [](const Table& candidate) { return !candidate.state.host_uid; });
    return table == m_tables.end() ? nullptr : &*table;
}

void Lobby::Join(User& user, Table& table, int seat) {
    Leave(user);
    user.tableIdx = table.Index();
    user.seat = seat;
    if (user.Seated())
        table.Seat(seat) = user.Uid();
    if (table.InPlay())
        table.newcomers[user.Uid()] = {};
    ChooseHost(table);
    SendToAll(wire::TableJoin{user.Uid(), table.Index(), seat, table.state.host_uid.value_or(""), table.Pressed(0),
                              table.Pressed(1)});
}

void Lobby::On(User& user, const wire::ExitRequest& /*request*/) {
    Leave(user);
}

void Lobby::Leave(User& user) {
    if (user.tableIdx == -1)
        return;
    Table& table = m_tables[user.tableIdx];
    Stand(user);
    user.tableIdx = -1;
    table.newcomers.erase(user.Uid());
    ChooseHost(table);
    SendToAll(wire::TableExit{table.Index(), table.state.host_uid, {user.Uid()}});

    if (!table.state.host_uid) {
        table = Table::Fresh(table.Index(), ShotClock());
        Rack(table);
    }
}

void Lobby::On(User& user, const wire::SitRequest& request) {
    Table* table = TableOf(user, request.tableIdx);
    const auto refuse = [&](int reason) { user.Send(wire::SitRefused{user.Uid(), request.tableIdx, reason}); };
    if (!table || !IsSeat(request.seatIdx))
        return refuse(wire::SitRefused::FAILED);
    if (table->InPlay())
        return refuse(wire::SitRefused::GAME_IN_PROGRESS);
    if (table->Seat(request.seatIdx))
        return refuse(wire::SitRefused::SEAT_TAKEN);

    Stand(user);
    user.seat = request.seatIdx;
    table->Seat(user.seat) = user.Uid();
    SendToAll(wire::TableSit{user.Uid(), table->Index(), user.seat});
    if (ChooseHost(*table))
        Rack(*table);
}

void Lobby::On(User& user, const wire::StandRequest& request) {
    if (Table* table = SeatOf(user, request.tableIdx)) {
        Stand(user);
        if (!table->Started() && ChooseHost(*table))
            Rack(*table);
    }
}

void Lobby::Stand(User& user) {
    if (!user.Seated())
        return;
    Table& table = m_tables[user.tableIdx];
    const int seat = std::exchange(user.seat, -1);
    table.Seat(seat).reset();
    SendToAll(wire::TableStand{user.Uid(), table.Index(), seat, 0, user.account->details.name});

    // In a match the other player's client now reports the win.
    if (table.Started() && table.Seat(1 - seat))
        return FinishShotIfReported(table);
    const bool wasInPlay = table.InPlay();
    table.ClearMatch();
    table.SetPractice(false);
    if (wasInPlay)
        Rack(table, true);
}

bool Lobby::ChooseHost(Table& table) {
    // The host sets the table up and racks it, so the role goes to a seated player where there is one.
    const auto claim = [&](const User& user) { return 2 * user.Seated() + (user.Uid() == table.state.host_uid); };
    const User* best = nullptr;
    for (const auto& [connection, user] : m_users)
        if (user.tableIdx == table.Index() && (!best || claim(user) > claim(*best)))
            best = &user;
    const auto host = best ? std::optional(best->Uid()) : std::nullopt;
    return std::exchange(table.state.host_uid, host) != host;
}

void Lobby::Rack(Table& table, bool practicePressed, bool justChanged) {
    table.ClearFrame();
    wire::TableDetails details{table.state, RackIndex(), justChanged};
    details.table.bPracticePressed = practicePressed;
    SendToAll(details);
}

int Lobby::RackIndex() {
    return int(m_random() % RACK_STARTS);
}

void Lobby::On(User& user, const wire::TableDetailsRequest& request) {
    Table* table = TableOf(user, request.tableIdx);
    if (!table || table->Started() || table->state.host_uid != user.Uid())
        return;
    AfterShot(*table, [this, table, request] {
        wire::TableState& state = table->state;
        table->ClearMatch();
        state.challenge = state.challenge && state.gameType == request.gameType;
        state.raceTo = std::clamp(request.raceTo, 1, LONGEST_RACE);
        state.gameType = std::clamp(request.gameType, 0, LAST_GAME_TYPE);
        state.tableType = std::clamp(request.tableType, 0, LAST_TABLE_TYPE);
        Rack(*table, state.practice, true);
    });
}

void Lobby::On(User& user, const wire::PracticeRequest& request) {
    Table* table = SeatOf(user, request.tableIdx);
    if (!table || table->Started() || table->Seat(1 - user.seat))
        return;
    AfterShot(*table, [this, table, request] {
        const bool challenge = request.practice && request.challenge;
        table->ClearMatch();
        table->SetPractice(request.practice, challenge
                                                 ? std::optional(std::clamp(request.challengeIdx, 0, LAST_GAME_TYPE))
                                                 : std::nullopt);
        Rack(*table, true);
    });
}

void Lobby::On(User& user, const wire::SetupRequest& request) {
    user.account->options = request.options;
    On(user, wire::TableSecurityRequest{request.tableIdx, request.options >> SECURITY_SHIFT & 1});
}

void Lobby::On(User& user, const wire::TableSecurityRequest& request) {
    Table* table = TableOf(user, request.tableIdx);
    const int security = request.tableSecurity != 0;
    if (table && table->state.host_uid == user.Uid() && std::exchange(table->state.tableSecurity, security) != security)
        SendToAll(wire::TableSecurity{table->Index(), security});
}

void Lobby::On(User& user, const wire::InviteRequest& request) {
    Table* table = TableOf(user, request.tableIdx);
    const User* guest = FindUser(request.uid_to);
    if (!table || !guest || guest->Blocks(user))
        return;
    table->invited.insert(guest->Uid());
    guest->Send(wire::TableInvite{table->Index(), request.seatIdx, user.Uid()});
}

void Lobby::On(User& user, const wire::SearchStatusRequest& request) {
    user.searching = request.value != 0;
    SendToAll(wire::SearchStatus{user.Uid(), user.searching});
}

void Lobby::On(User& user, const wire::FindGameRequest& /*request*/) {
    const auto available = [&](const User& other) {
        return other.searching && !(other.Seated() && m_tables[other.tableIdx].Started());
    };
    if (!available(user))
        return;
    if (User* opponent = FindUser([&](const User& other) { return &other != &user && available(other); }))
        Pair(*opponent, user);
}

Table* Lobby::Pair(User& first, User& second) {
    const auto waitsAtTable = [&](const User& user) {
        return user.Seated() && !m_tables[user.tableIdx].InPlay() && !m_tables[user.tableIdx].Seat(1 - user.seat);
    };
    if (!waitsAtTable(first) && waitsAtTable(second))
        return Pair(second, first);
    Table* table = waitsAtTable(first) ? &m_tables[first.tableIdx] : FreeTable();
    if (!table)
        return nullptr;

    if (first.tableIdx != table->Index())
        Join(first, *table, 0);
    Join(second, *table, 1 - first.seat);
    // Only now: a client ends its search when the table fills, provided that it still counts as searching.
    On(first, wire::SearchStatusRequest{0});
    On(second, wire::SearchStatusRequest{0});
    return table;
}

/// A table's bet is the stake of each player seated for its next match, and of both players of a match that has
/// started, also of one who has left it, until the match is settled.
int Lobby::Held(const Account& account, const Table* except) const {
    int64_t held = 0;
    for (const Table& table : m_tables) {
        const bool staked = std::ranges::find(table.players, &account) != table.players.end() ||
                            (!table.state.practice && (table.state.seat1P_uid == account.details.uid ||
                                                       table.state.seat2P_uid == account.details.uid));
        if (&table != except && staked)
            held += std::max(0, table.state.bet);
    }
    return int(std::min<int64_t>(held, std::max(0, account.details.vcash)));
}

int Lobby::Means(const Account& account, const Table& table) const {
    return account.details.vcash - Held(account, &table);
}

void Lobby::On(User& user, const wire::ProposeBetRequest& request) {
    Table* table = SeatOf(user, request.tableIdx);
    if (!table)
        return;
    // Refused here, the proposal is declined as the opponent would decline it, which tells the proposer alone: a
    // client's vCash may be more than its means, which the stake of a match not yet settled still holds.
    if (table->Started() || request.bet < 0 || request.bet > Means(*user.account, *table))
        return user.Send(wire::BetNotice{table->Index(), 1 - user.seat, wire::BetNotice::DECLINED, 1});
    if (const auto& opponent = table->Seat(1 - user.seat)) {
        table->proposal = {user.seat, request.bet};
        FindUser(*opponent)->Send(wire::BetNotice{table->Index(), user.seat, request.bet, 0});
    } else {
        table->state.bet = request.bet;
        SendToAll(wire::BetNotice{table->Index(), user.seat, request.bet, 1});
    }
}

void Lobby::On(User& user, const wire::BetAnswerRequest& request) {
    Table* table = SeatOf(user, request.tableIdx);
    if (!table || table->Started() || !table->proposal || table->proposal->seat == user.seat)
        return;
    // Both stakes are held from here on, so both players must still have them.
    const User* proposer = table->Seat(table->proposal->seat) ? FindUser(*table->Seat(table->proposal->seat)) : nullptr;
    const bool accepted = request.bet == table->proposal->bet && request.bet <= Means(*user.account, *table) &&
                          proposer && request.bet <= Means(*proposer->account, *table);
    table->proposal.reset();
    if (!accepted)
        return SendToTable(*table, wire::BetNotice{table->Index(), user.seat, wire::BetNotice::DECLINED, 1});
    table->state.bet = request.bet;
    SendToAll(wire::BetNotice{table->Index(), user.seat, request.bet, 1});
}

} // namespace brisq::lobby
