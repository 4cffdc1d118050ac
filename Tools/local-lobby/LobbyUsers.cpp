// Log-in, chat, the account and the rankings.

#include "local-lobby/Lobby.h"

#include "velmo/util/Utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisq::lobby {

namespace {

// These keep every answer well within a frame.
constexpr size_t MAX_UID = 64, USERS_PER_GROUP = 64;
constexpr int MAX_LINE = 1000, COLOUR_DIGITS = 6;

constexpr int LOGIN_GUEST = 0, LOGIN_AWAITING_TOKEN = 4;
constexpr int MAX_BLOCKED = 50;
constexpr size_t RANK_ROWS = 20, BOARD_ROWS = 4, CHALLENGE_ROWS = 8;

/// The page of the ranking on which `uid` stands, or with `fromTop` its first page.
wire::RankList Ranks(const Accounts& accounts, int (*score)(const Account&), const std::string& uid, size_t rows,
                     bool fromTop) {
    const auto ranked = accounts.Ranked(score);
    const auto own = std::ranges::find_if(ranked, [&](const Account* account) { return account->details.uid == uid; });
    const size_t place = own - ranked.begin(), first = fromTop ? 0 : place / rows * rows;

    wire::RankList list{.offset = int(first), .myRank = int(place) + 1};
    for (size_t i = first; i < std::min(ranked.size(), first + rows); ++i)
        list.rows.push_back({ranked[i]->details.name, score(*ranked[i])});
    return list;
}

} // namespace

void Lobby::On(User& user, const wire::LoginRequest& request) {
    LogOut(user); // The social log-in comes as a second log-in on the same connection.
    if (const char* refusal = LoginRefusal(request)) {
        user.Send(wire::LoginResult{.user = {.socketIdx = wire::LoginResult::REFUSED}, .msg = refusal});
        return;
    }
    wire::LoginRequest login = request;
    if (const User* earlier = FindUser(request.uid)) {
        // Two guests are two players, while anyone else who logs in again leaves the old connection behind.
        if (request.loginType == LOGIN_GUEST || request.loginType == LOGIN_AWAITING_TOKEN)
            login.uid = UidOfItsOwn(request);
        else
            Disconnect(earlier->connection);
    }

    user.account = &m_accounts.Open(login, m_options.guests, m_options.Now());
    Welcome(user);
    SendIf(wire::Encode(wire::UserLogin{user.Details()}), [&](const User& other) { return &other != &user; });
}

const char* Lobby::LoginRefusal(const wire::LoginRequest& request) {
    for (const std::string_view reserved : {"", "server", "null", "empty", "all"})
        if (request.uid == reserved || request.uid.size() > MAX_UID)
            return "That is not a valid user id.";
    if (const Account* account = m_accounts.Find(request.uid); account && account->banned)
        return "You are banned from this lobby.";
    if (m_locked && std::ranges::count(m_options.admins, request.uid) == 0)
        return "This lobby is locked.";
    return Players() < MAX_USERS ? nullptr : "This lobby is full.";
}

std::string Lobby::UidOfItsOwn(const wire::LoginRequest& request) {
    std::string uid = request.uid;
    for (int number = 2; FindUser(uid) || m_accounts.Find(uid); ++number)
        uid = fmt::format("{}-{}", request.uid, number);
    return uid;
}

void Lobby::Welcome(const User& user) {
    const Account& account = *user.account;
    user.Send(wire::LoginResult{.user = user.Details(),
                                .textColour = account.textColour,
                                .lastBonusTime = TimeStamp(m_options.Now()),
                                .options = account.options,
                                .lobbyName = m_name,
                                .serverTimeStamp = TimeStamp(m_options.Now()),
                                .seasonEndTimeStamp = TimeStamp(m_options.Now(), 7),
                                .blocked = {account.blocked.begin(), account.blocked.end()},
                                .awards = account.awards});

    wire::UserGroup others;
    for (const auto& [connection, other] : m_users) {
        if (others.users.size() == USERS_PER_GROUP)
            user.Send(std::exchange(others, {}));
        if (other.account && &other != &user)
            others.users.push_back(other.Details());
    }
    user.Send(others);

    wire::TableGroup tables;
    for (const Table& table : m_tables)
        tables.tables.push_back(table.state);
    user.Send(tables);
    user.Send(BestBreaks());
}

void Lobby::LogOut(User& user) {
    if (!user.account)
        return;
    Leave(user);
    const wire::UserDetails& details = std::exchange(user.account, nullptr)->details;
    user.searching = 0;
    SendToAll(wire::UserLogout{user.connection, details.name, details.uid});
}

void Lobby::On(User& user, const wire::CloseRequest& /*request*/) {
    Disconnect(user.connection);
}

void Lobby::On(User& user, const wire::RoomLineRequest& request) {
    constexpr int FIRST_SERVER_ROOM = 997; // Lines for these rooms are shown as the server's own.
    if (user.account->muted || request.roomIdx >= FIRST_SERVER_ROOM)
        return;
    const wire::RoomLine line{request.roomIdx, user.Uid(), utf8::Left(request.msg, MAX_LINE),
                              utf8::Left(request.col, COLOUR_DIGITS)};
    SendIf(wire::Encode(line), [&](const User& reader) { return !reader.Blocks(user); });
}

void Lobby::On(User& user, const wire::InstantMessageRequest& request) {
    const User* partner = FindUser(request.uid_to);
    if (!partner || user.account->muted)
        return;
    const wire::InstantMessage line{request.uid_to, user.Uid(), utf8::Left(request.msg, MAX_LINE),
                                    utf8::Left(request.col, COLOUR_DIGITS)};
    user.Send(line);
    if (partner != &user && !partner->Blocks(user))
        partner->Send(line);
}

void Lobby::On(User& user, const wire::BlockRequest& request) {
    std::set<int>& blocked = user.account->blocked;
    const Account* target = m_accounts.FindMember(request.memberID);
    int result = wire::BlockResult::REFUSED;
    if (!request.block) {
        blocked.erase(request.memberID);
        result = wire::BlockResult::UNBLOCKED;
    } else if (target && target != user.account && blocked.size() < MAX_BLOCKED) {
        blocked.insert(request.memberID);
        result = wire::BlockResult::BLOCKED;
    }
    user.Send(wire::BlockResult{result, int(blocked.size()), MAX_BLOCKED, request.memberID});
}

void Lobby::On(User& user, const wire::Bounce& request) {
    user.Send(request);
}

void Lobby::On(User& user, const wire::TextColourRequest& request) {
    user.account->textColour = request.value;
}

void Lobby::On(User& user, const wire::NewFeaturesRequest& request) {
    user.account->details.newfeatures = request.value;
}

void Lobby::On(User& user, const wire::TutorialRequest& request) {
    const int bit = request.tutorial % wire::TutorialRequest::RESET;
    if (bit < 0 || bit > 30)
        return;
    int32_t& done = user.account->details.tutorial;
    done = request.state ? done | 1 << bit : done & ~(1 << bit);
}

void Lobby::On(User& user, const wire::AvatarRequest& request) {
    user.account->details.avatarData = request.value;
    SendToAll(wire::AvatarChanged{user.Uid(), request.value});
}

void Lobby::On(User& user, const wire::AwardRedeemedRequest& request) {
    if (user.account->Redeem(request.value))
        SendToAll(wire::AccountChanged{user.account->details.db_memberID, user.account->details.vcash});
}

void Lobby::On(User& user, const wire::ChangeCueRequest& request) {
    const wire::CueChanged answer = user.account->ChangeCue(request, Held(*user.account));
    SendIf(wire::Encode(answer), [&](const User& other) { return answer.cueidx >= 0 || &other == &user; });
}

void Lobby::On(User& user, const wire::ChangeClothRequest& request) {
    const wire::ClothChanged answer = user.account->ChangeCloth(request, Held(*user.account));
    SendIf(wire::Encode(answer), [&](const User& other) { return answer.clothidx >= 0 || &other == &user; });
}

void Lobby::On(User& user, const wire::AllTimeRanksRequest& request) {
    const auto rating = [](const Account& account) { return account.details.rating; };
    user.Send(wire::AllTimeRanks{Ranks(m_accounts, rating, request.text, RANK_ROWS, false)});
}

void Lobby::On(User& user, const wire::WeeklyRanksRequest& request) {
    const auto weekly = [](const Account& account) { return account.details.ratingProv; };
    user.Send(wire::WeeklyRanks{Ranks(m_accounts, weekly, request.text, RANK_ROWS, true)});
}

wire::DailyBoard Lobby::BestBreaks() const {
    const auto best = [](const Account& account) { return account.details.highestBreak; };
    return {.rows = Ranks(m_accounts, best, "", BOARD_ROWS, true).rows};
}

void Lobby::On(User& user, const wire::PracticeBreakRequest& request) {
    int& best = user.account->challengeBreak;
    best = std::max(best, std::min(request.highBreak, HIGHEST_BREAK));
    On(user, wire::DailyResultsRequest{});
}

void Lobby::On(User& user, const wire::DailyResultsRequest& /*request*/) {
    wire::DailyResults results;
    for (const Account* account : m_accounts.Ranked([](const Account& player) { return player.challengeBreak; }))
        if (results.rows.size() < CHALLENGE_ROWS)
            results.rows.push_back({account->details.name, account->challengeBreak, account->details.uid});
    user.Send(results);
}

void Lobby::On(User& user, const wire::FriendsRatingsRequest& request) {
    wire::FriendsRatings answer{.firstIdx = request.firstIdx};
    for (size_t i = 0; i < std::min(request.uids.size(), USERS_PER_GROUP); ++i) {
        const Account* account = m_accounts.Find(request.uids[i]);
        answer.ratings.push_back(account ? account->details.rating : 0);
    }
    user.Send(answer);
}

} // namespace brisq::lobby
