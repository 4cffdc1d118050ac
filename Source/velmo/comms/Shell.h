#pragma once

#include "velmo/comms/Server.h"
#include "velmo/comms/ServerRequests.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/comms/wire/Forward.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class Timer;
struct CVector;

/// The protocol object: one method for each request, and the handling of every server message. Those that the screens
/// and the controllers send are those of `ServerRequests`, which describes them.
///
/// A request is dropped while there is no connection, and may handle received messages before it returns. Amounts of
/// vCash are cents; seats are 0 and 1, and -1 for a watcher.
class Shell final : public ServerRequests {
public:
    enum TutorialBit { TUTORIAL_NEW_USER = 1, TUTORIAL_20_BREAK = 2, TUTORIAL_CLEAR_THE_COLORS = 4 };
    using TimeFormat = server::TimeFormat;
    using enum server::TimeFormat;

    Shell();
    ~Shell();

    Users m_users{*this};
    bool bLoggedIn = false;
    // Milliseconds, as of the log-in.
    double serverTimeStamp = 0;
    double serverTimeOffset = 0; ///< The server's clock less this machine's.
    double seasonEndTimeStamp = 0;

    /// Acts on one message body. One that is unknown or malformed changes nothing.
    void Receive(std::span<const uint8_t> body);

    // The session and the chat. The requests that override ServerRequests' repeat its default arguments, for the
    // callers that hold a Shell; a test sends each both ways and holds them equal.
    void SendServerLoginDetails(const std::string& name, const std::string& pass, const std::string& uid,
                                const std::string& sex, const std::string& pictureURL, int loginType);
    void SendServerPing();
    void SendServerClose();
    void SendServerMsgRoom(const std::string& text, int room, const std::string& colour = "000000") override;
    void SendServerMsgIM(const std::string& text, const std::string& uid,
                         const std::string& colour = "000000") override;
    void SendServerChangeRoom(int room, const std::string& name);
    void SendServerTextColorChange(int colour) override;
    void SendServerBlockData(int memberID, bool block) override;
    void SendServerBounce(std::span<const uint8_t> block);

    // The account. The first four send nothing for a guest.
    void SendServerRankDataRequest(const std::string& uid) override;
    void SendServerPRankDataRequest(const std::string& uid) override;
    void SendServerTutorialStatus(const std::string& uid, int tutorial, int state) override;
    void SendServerDailyResultsRequest(const std::string& uid, int first, int count);
    void SendServerFriendsRatingsRequest(std::vector<std::string> uids) override;
    void SendServerUpdateStats();
    void SendServerChangeCue(int cue, int price, int upgrade = 999) override;
    void SendServerChangeCloth(int cloth, int price) override;
    void SendServerSetup(int options) override;
    void SendServerNewFeaturesData() override;
    void SendServerAwardRedeemed(int awardID) override;
    void SendServerAvatarData(int avatarData) override;

    // Tables. With `check`, a seat at a table with a high bet or a long match is confirmed or refused in a dialog.
    void SendServerTableJoin(int tableIdx, int seat, bool check = true) override;
    void SendServerTableSit(int seat, int tableIdx, bool check = true) override;
    void SendServerTableStand(int seat, int tableIdx) override;
    void SendServerTableExit() override;
    void SendServerTableDetails(int tableIdx, bool callShots, int raceTo, int gameType, int tableType) override;
    void SendServerTableSecurity(int tableIdx, int security);
    void SendServerPlayerInvite(int tableIdx, int seat, const std::string& uid) override;
    void SendServerSearchStatus(int status) override;
    void SendServerFindGame() override;

    // Play. Those that take no table send nothing from the lobby.
    void SendServerStartPressed(int seat, int tableIdx, int pressed) override;
    void SendServerConcedePressed(int seat, int tableIdx) override;
    void SendServerPractice(int tableIdx, bool practice, bool challenge, int challengeIdx = -1) override;
    void SendServerPracticeBreak(int gameType, int highBreak) override;
    bool SendServerProposeBet(int bet) override;
    void SendServerBet(int bet) override;
    void SendServerCue(double angle, double power, double tipX, int cueType, int ballSelect) override;
    void SendServerCancelShot() override;
    void SendServerCueBall(const std::string& uid = "all") override;
    void SendServerGameStrike(int tableIdx, int ballIdx, int simEndIdx, const CVector& aimPoint,
                              const CVector& cueBallPos, const CVector& cueTip, double power, bool ballInHand) override;
    /// Sends a body that the caller has encoded.
    void SendServerGameStrikeBuf(std::vector<uint8_t> body);
    void SendServerBalls(const std::string& uid = "all", bool final = true) override;
    void SendServerPlayerTurn(int tableIdx, bool turn1P, bool ballInHand = false, bool putBack = false) override;
    void SendServerPushShot(int tableIdx) override;
    void SendServerTimeUp(int tableIdx);
    void SendServerReplayState(int state);
    void SendServerGameOver(int tableIdx, int winnerSeat, int result, int highBreaks, int score1P = 0,
                            int score2P = 0) override;

    // Chat notices, stamped with the local time.
    /// 09:05:03 (07-Mar-2024)
    static std::string TimeFirstStamp(const std::tm& time);
    /// 07-Mar-2024 09:05:03
    static std::string DateFirstStamp(const std::tm& time);
    static std::string GetTimeStr();
    static std::string GetLoginStr(std::string_view name);
    static std::string GetLogoutStr(std::string_view name);
    static std::string GetChangedRoomStr(std::string_view name, std::string_view room);
    /// Nothing for a move that does not touch the place where the player is.
    std::optional<std::string> GetJoinStr(std::string_view name, int tableIdx, int prevTableIdx) const;
    /// How far the time stamp lies from the server's time, either way. `format` is a TimeFormat.
    std::string GetExpirationTimeStr(double timeStamp, int format = DAYS_HOURS_MINUTES) const;

    /// The last 18 characters of an account id, which is how the administrators are listed.
    static std::string Shell_GoogleAccountIDFix18(std::string_view id);
    static bool MyselfIsAdmin();
    /// Carries out a chat command. False when the line is ordinary chat.
    bool ProcessServerMessage(const std::string& text);

private:
    void On(const wire::LoginResult& result);
    void On(const wire::AccessToken& message);

    void On(const wire::UserLogin& message);
    void On(const wire::UserLogout& message);
    void On(const wire::UserPresent& message);
    void On(const wire::UserGroup& message);
    void On(const wire::RoomLine& line);
    void On(const wire::InstantMessage& line);
    void On(const wire::RatingUpdate& message);
    void On(const wire::SearchStatus& message);
    void On(const wire::InvitesReward& message);
    void On(const wire::AccountChanged& message);
    void On(const wire::AvatarChanged& message);
    void On(const wire::BlockResult& message);

    void On(const wire::TableJoin& message);
    void On(const wire::TableExit& message);
    void On(const wire::TableSit& message);
    void On(const wire::TableStand& message);
    void On(const wire::JoinRefused& message);
    void On(const wire::SitRefused& message);
    void On(const wire::TableDetails& message);
    void On(const wire::TableGroup& message);
    void On(const wire::TableInvite& message);
    void On(const wire::TableSecurity& message);

    void On(const wire::StrikeEcho& echo, bool bounced);
    void On(const wire::CueMoved& message);
    void On(const wire::ReRack& message);
    void On(const wire::BetNotice& message);
    void On(const wire::TimeUp& message);
    void On(const wire::ShotCancelled& message);

    void On(const wire::CueChanged& message);
    void On(const wire::ClothChanged& message);
    void On(const wire::AllTimeRanks& ranks);
    void On(const wire::WeeklyRanks& ranks);
    void On(const wire::DailyBoard& board);
    void On(const wire::DailyResults& results);
    void On(const wire::FriendsRatings& message);
    void On(const wire::TourneyData& tourney);

    void OnTimer1Second();

    /// Sends a join or a sit, unless one is on its way: see m_seatRequestSent.
    template <class Request>
    void SendSeatRequest(Request request);

    /// A join or sit that the lobby has not answered yet. No other is sent until it has, and the player has arrived:
    /// a second press of a seat's button would be refused, and another press of Practice would take the player away
    /// again from the table that the first found.
    bool m_seatRequestSent = false;

    /// The player's socket index, from a log-in result that asks for the social log-in until that is started.
    std::optional<int> m_socialLoginSocketIdx;
    bool m_firstTimeUser = true;

    std::unique_ptr<Timer> m_friendsTimer; ///< Null once its one list has been sent.
    std::vector<std::string> m_friendUIDs;
    size_t m_friendsRequested = 0;
};

} // namespace brisq
