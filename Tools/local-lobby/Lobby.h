#pragma once

#include "local-lobby/Accounts.h"
#include "local-lobby/Options.h"
#include "local-lobby/Table.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/ServerMessages.h"

#include <map>
#include <random>

namespace brisq::lobby {

/// One lobby: its users and tables, and the answer to every request. It does no input or output of its own.
/// A request that its sender has no right to make is ignored.
class Lobby {
public:
    static constexpr int TABLES = 40, MAX_USERS = 128, LONGEST_RACE = 9, HIGHEST_BREAK = 155;

    /// The connection to one client. Neither call may call back into the lobby.
    struct Link {
        std::function<void(const wire::Bytes& body)> send;
        std::function<void()> close;
    };

    Lobby(std::string name, const Options& options, Accounts& accounts);

    /// Returns the connection's number.
    int Connect(Link link);
    void Receive(int connection, wire::ByteView body);
    /// Harmless when repeated.
    void Disconnect(int connection);
    /// Runs the shot clocks and the waits for reports.
    void Tick(Clock::time_point now);

    const std::string& Name() const { return m_name; }
    int Players() const;
    /// Whole seconds, as the tables tell it.
    int ShotClock() const;
    bool Locked() const { return m_locked; }

private:
    struct User {
        int connection = 0;
        Link link;
        Account* account = nullptr; ///< Null before the log-in.
        int tableIdx = -1, seat = -1;
        int searching = 0;

        const std::string& Uid() const { return account->details.uid; }
        bool Seated() const { return seat != -1; }
        bool Blocks(const User& other) const { return account->blocked.contains(other.account->details.db_memberID); }
        wire::UserDetails Details() const;
        void Send(const auto& message) const { link.send(wire::Encode(message)); }
    };

    void SendIf(const wire::Bytes& body, const std::function<bool(const User&)>& wanted) const;
    void SendToAll(const auto& message) const {
        SendIf(wire::Encode(message), [](const User&) { return true; });
    }
    void SendToTable(const Table& table, const auto& message) const {
        SendIf(wire::Encode(message), [&](const User& user) { return user.tableIdx == table.Index(); });
    }
    User* FindUser(const std::function<bool(const User&)>& wanted);
    User* FindUser(const std::string& uid);
    /// Null unless the user is at the table of that number.
    Table* TableOf(const User& user, int tableIdx);
    Table* SeatOf(const User& user, int tableIdx) { return user.Seated() ? TableOf(user, tableIdx) : nullptr; }

    // LobbyUsers.cpp
    void On(User& user, const wire::LoginRequest& request);
    void On(User& user, const wire::CloseRequest& request);
    void On(User& user, const wire::RoomLineRequest& request);
    void On(User& user, const wire::InstantMessageRequest& request);
    void On(User& user, const wire::TextColourRequest& request);
    void On(User& user, const wire::BlockRequest& request);
    void On(User& user, const wire::NewFeaturesRequest& request);
    void On(User& user, const wire::TutorialRequest& request);
    void On(User& user, const wire::AvatarRequest& request);
    void On(User& user, const wire::AwardRedeemedRequest& request);
    void On(User& user, const wire::ChangeCueRequest& request);
    void On(User& user, const wire::ChangeClothRequest& request);
    void On(User& user, const wire::AllTimeRanksRequest& request);
    void On(User& user, const wire::WeeklyRanksRequest& request);
    void On(User& user, const wire::DailyResultsRequest& request);
    void On(User& user, const wire::PracticeBreakRequest& request);
    void On(User& user, const wire::FriendsRatingsRequest& request);
    void On(User& user, const wire::Bounce& request);
    const char* LoginRefusal(const wire::LoginRequest& request);
    /// A guest's uid is the client's own choice, which another guest's may equal.
    std::string UidOfItsOwn(const wire::LoginRequest& request);
    void Welcome(const User& user);
    void LogOut(User& user);
    wire::DailyBoard BestBreaks() const;

    // LobbyTables.cpp
    void On(User& user, const wire::JoinRequest& request);
    void On(User& user, const wire::ExitRequest& request);
    void On(User& user, const wire::SitRequest& request);
    void On(User& user, const wire::StandRequest& request);
    void On(User& user, const wire::TableDetailsRequest& request);
    void On(User& user, const wire::PracticeRequest& request);
    void On(User& user, const wire::SetupRequest& request);
    void On(User& user, const wire::TableSecurityRequest& request);
    void On(User& user, const wire::InviteRequest& request);
    void On(User& user, const wire::SearchStatusRequest& request);
    void On(User& user, const wire::FindGameRequest& request);
    void On(User& user, const wire::ProposeBetRequest& request);
    void On(User& user, const wire::BetAnswerRequest& request);
    /// The vCash that the bets of tables hold from the account, so that it cannot be spent before they are settled.
    int Held(const Account& account, const Table* except = nullptr) const;
    /// What the account may stake at the table.
    int Means(const Account& account, const Table& table) const;
    static std::optional<int> JoinRefusal(const User& user, Table& table, int seat);
    Table* FreeTable();
    void Join(User& user, Table& table, int seat);
    void Leave(User& user);
    void Stand(User& user);
    Table* Pair(User& first, User& second);
    bool ChooseHost(Table& table);
    void Rack(Table& table, bool practicePressed = false, bool justChanged = false);
    int RackIndex();

    // LobbyPlay.cpp
    void On(User& user, const wire::StartRequest& request);
    void On(User& user, const wire::StrikeRequest& request);
    void On(User& user, const wire::BallState& report);
    void On(User& user, const wire::PlayerTurnRequest& request);
    void On(User& user, const wire::GameOverRequest& request);
    void On(User& user, const wire::ConcedeRequest& request);
    void On(User& user, const wire::CueBallPlaced& message);
    void On(User& user, const wire::CueMoved& message) { Relay(user, message); }
    void On(User& user, const wire::ShotCancelled& message) { Relay(user, message); }
    void On(User& user, const wire::PushShot& message) { Relay(user, message); }
    /// To the others at the table; its sender has already acted on it.
    void Relay(const User& sender, const auto& message) {
        if (SeatOf(sender, message.tableIdx))
            SendIf(wire::Encode(message),
                   [&](const User& user) { return user.tableIdx == sender.tableIdx && &user != &sender; });
    }
    void SendPlay(Table& table, const wire::Bytes& body, const User* except = nullptr) const;
    void BringUpToDate(Table& table, const wire::BallState& state);
    static void AfterShot(Table& table, const std::function<void()>& action);
    void FinishShotIfReported(Table& table);
    void CompareReports(const Table& table, const wire::BallState& first, const wire::BallState& second) const;
    void ChangeTurn(Table& table, const wire::PlayerTurnRequest& request);
    void EndFrame(Table& table, int winnerSeat, int result, int highBreaks);
    void RestartShotClock(Table& table) const;

    // LobbyAdmin.cpp
    void On(User& user, const wire::ClearTableRequest& request);
    void On(User& user, const wire::BroadcastRequest& request);
    void On(User& user, const wire::AutoInviteRequest& request);
    void On(User& user, const wire::CreateMatchRequest& request);
    void On(User& user, const wire::SetRatingRequest& request);
    template <int Id>
    void On(User& user, const wire::TextRequest<Id>& request) {
        Command(user, Id, request.text);
    }
    template <int Id>
    void On(User& user, const wire::EmptyRequest<Id>& /*request*/) {
        Command(user, Id, "");
    }
    void Command(const User& admin, int id, const std::string& target);
    bool MayRequest(const User& user, int id) const;

    /// The others need no answer: the lobby keeps its own clock, rooms and balances.
    void On(User& /*user*/, const auto& /*request*/) {}

    std::string m_name;
    const Options& m_options;
    Accounts& m_accounts;
    std::map<int, User> m_users; ///< By connection.
    int m_nextConnection = 1;
    std::array<Table, TABLES> m_tables;
    std::mt19937 m_random;
    Clock::time_point m_now = Clock::now();
    bool m_locked = false;
};

} // namespace brisq::lobby
