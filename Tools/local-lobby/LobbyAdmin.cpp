// The administrators' commands.

#include "local-lobby/Lobby.h"

#include "velmo/util/Utf8.h"

#include <algorithm>

namespace brisq::lobby {

namespace {

constexpr int BROADCAST_ROOM = 999, NOTICE_ROOM = 998;
constexpr int MAX_BROADCAST = 1000, HIGHEST_RATING = 9999;

wire::RoomLine ServerLine(int room, const std::string& text) {
    return {room, "server", utf8::Left(text, MAX_BROADCAST), "555555"};
}

} // namespace

bool Lobby::MayRequest(const User& user, int id) const {
    if (!user.account)
        return id == wire::mSG_LOGIN_DETAILS || id == wire::mSG_CLOSE_SEND;
    const bool isCommand = id >= wire::mSG_CLEAR_TABLE && id <= wire::mSG_RANK_ENDGAME_OFF;
    return !isCommand || std::ranges::count(m_options.admins, user.Uid()) > 0;
}

void Lobby::Command(const User& admin, int id, const std::string& target) {
    switch (id) {
    case wire::mSG_PING_SEND:
        return;
    case wire::mSG_LOCK:
    case wire::mSG_UNLOCK:
        m_locked = id == wire::mSG_LOCK;
        return;
    case wire::mSG_BAN:
    case wire::mSG_UNBAN:
    case wire::mSG_KICK:
    case wire::mSG_MUTE:
    case wire::mSG_UNMUTE:
        break;
    default:
        return admin.Send(ServerLine(NOTICE_ROOM, "The local lobby keeps no logs and has no such setting."));
    }

    Account* account = m_accounts.Find(target);
    if (!account)
        return admin.Send(ServerLine(NOTICE_ROOM, "There is no such user."));
    if (id == wire::mSG_MUTE || id == wire::mSG_UNMUTE)
        account->muted = id == wire::mSG_MUTE;
    if (id == wire::mSG_BAN || id == wire::mSG_UNBAN)
        account->banned = id == wire::mSG_BAN;
    if (const User* user = FindUser(account->details.uid); user && (id == wire::mSG_BAN || id == wire::mSG_KICK))
        Disconnect(user->connection);
}

void Lobby::On(User& /*user*/, const wire::ClearTableRequest& request) {
    while (User* occupant = FindUser([&](const User& user) { return TableOf(user, request.value) != nullptr; }))
        Leave(*occupant);
}

void Lobby::On(User& /*user*/, const wire::BroadcastRequest& request) {
    SendToAll(ServerLine(BROADCAST_ROOM, request.text));
}

void Lobby::On(User& /*user*/, const wire::AutoInviteRequest& request) {
    User* guest = FindUser([&](const User& user) { return user.connection == request.socketIdx; });
    if (!guest || request.tableIdx < 0 || request.tableIdx >= TABLES)
        return;
    Table& table = m_tables[request.tableIdx];
    table.invited.insert(guest->Uid());
    On(*guest, wire::JoinRequest{guest->Uid(), table.Index(), table.Seat(0) ? 1 : 0});
}

void Lobby::On(User& /*user*/, const wire::CreateMatchRequest& request) {
    User *first = FindUser(request.uid1), *second = FindUser(request.uid2);
    if (Table* table = first && second && first != second ? Pair(*first, *second) : nullptr) {
        table->state.raceTo = std::clamp(request.raceTo, 1, LONGEST_RACE);
        Rack(*table);
    }
}

void Lobby::On(User& /*user*/, const wire::SetRatingRequest& request) {
    if (const User* rated = FindUser(request.uid)) {
        rated->account->details.rating = std::clamp(request.rating, 0, HIGHEST_RATING);
        SendToAll(wire::RatingUpdate{rated->connection, rated->account->details.rating});
    }
}

} // namespace brisq::lobby
