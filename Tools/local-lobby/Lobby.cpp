#include "local-lobby/Lobby.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brisq::lobby {

Lobby::Lobby(std::string name, const Options& options, Accounts& accounts)
    : m_name(std::move(name)), m_options(options), m_accounts(accounts),
      m_random(options.seed.value_or(std::random_device()())) {
    for (int i = 0; i < TABLES; ++i)
        m_tables[i] = Table::Fresh(i, ShotClock());
}

int Lobby::Connect(Link link) {
    m_users[m_nextConnection] = {m_nextConnection, std::move(link)};
    return m_nextConnection++;
}

void Lobby::Receive(int connection, wire::ByteView body) {
    const auto sender = m_users.find(connection);
    if (sender == m_users.end())
        return;
    User& user = sender->second;
    if (m_options.onRequest)
        m_options.onRequest(user.account ? user.Uid() : "", body);

    const auto head = wire::ReadHead(body);
    const bool understood =
        head && head->code == wire::mSG_CODE && wire::Requests::Dispatch(body, [&](const auto& request) {
            if (MayRequest(user, head->id))
                On(user, request);
        });
    if (!understood) {
        m_options.log(fmt::format("Connection {} sent nonsense and is dropped.", connection));
        Disconnect(connection);
    }
}

void Lobby::Disconnect(int connection) {
    const auto user = m_users.find(connection);
    if (user == m_users.end())
        return;
    user->second.link.close();
    LogOut(user->second);
    m_users.erase(user);
}

int Lobby::ShotClock() const {
    return int(std::ceil(m_options.shotClock));
}

int Lobby::Players() const {
    return int(std::ranges::count_if(m_users, [](const auto& entry) { return entry.second.account != nullptr; }));
}

void Lobby::SendIf(const wire::Bytes& body, const std::function<bool(const User&)>& wanted) const {
    for (const auto& [connection, user] : m_users)
        if (user.account && wanted(user))
            user.link.send(body);
}

Lobby::User* Lobby::FindUser(const std::function<bool(const User&)>& wanted) {
    for (auto& [connection, user] : m_users)
        if (user.account && wanted(user))
            return &user;
    return nullptr;
}

Lobby::User* Lobby::FindUser(const std::string& uid) {
    return FindUser([&](const User& user) { return user.Uid() == uid; });
}

Table* Lobby::TableOf(const User& user, int tableIdx) {
    return tableIdx != -1 && user.tableIdx == tableIdx ? &m_tables[tableIdx] : nullptr;
}

wire::UserDetails Lobby::User::Details() const {
    wire::UserDetails details = account->details;
    details.socketIdx = connection;
    details.tableIdx = tableIdx;
    details.seatIdx = seat;
    details.searchGameStatus = searching;
    return details;
}

} // namespace brisq::lobby
