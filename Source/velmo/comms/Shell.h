#pragma once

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

/// The protocol object: one method for each request, and the handling of every server message.
///
/// A request is dropped while there is no connection, and may handle received messages before it returns. Amounts of
/// vCash are cents; seats are 0 and 1, and -1 for a watcher.
class Shell {
public:
    enum TutorialBit { TUTORIAL_NEW_USER = 1, TUTORIAL_20_BREAK = 2, TUTORIAL_CLEAR_THE_COLORS = 4 };
    /// For GetExpirationTimeStr.
    enum TimeFormat { DAYS_HOURS_MINUTES, DAYS_HOURS, DAYS, HOURS_MINUTES };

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

    // The session and the chat.
    void SendServerLoginDetails(const std::string& name, const std::string& pass, const std::string& uid,
                                const std::string& sex, const std::string& pictureURL, int loginType);
    void SendServerPing();
    void SendServerClose();
    /// A line that starts with "/" is a command and is carried out instead.
    void SendServerMsgRoom(const std::string& text, int room, const std::string& colour = "000000");
    void SendServerMsgIM(const std::string& text, const std::string& uid, const std::string& colour = "000000");
    void SendServerChangeRoom(int room, const std::string& name);
    void SendServerTextColorChange(int colour);
    void SendServerBlockData(int memberID, bool block);
    void SendServerBounce(std::span<const uint8_t> block);

    // The account. The first four send nothing for a guest.
    void SendServerRankDataRequest(const std::string& uid);
    void SendServerPRankDataRequest(const std::string& uid);
    void SendServerTutorialStatus(const std::string& uid, int tutorial, int state);
    void SendServerDailyResultsRequest(const std::string& uid, int first, int count);
    /// They go out four a second.
    void SendServerFriendsRatingsRequest(std::vector<std::string> uids);
    void SendServerUpdateStats();
    /// `upgrade` is a wire::CueUpgrade: 0 power, 1 spin, 2 accuracy, 999 none. A price of 0 selects the cue.
    void SendServerChangeCue(int cue, int price, int upgrade = 999);
    void SendServerChangeCloth(int cloth, int price);
    void SendServerSetup(int options);
    void SendServerNewFeaturesData();
    void SendServerAwardRedeemed(int awardID);
    void SendServerAvatarData(int avatarData);

    // Tables. With `check`, a seat at a table with a high bet or a long match is confirmed or refused in a dialog.
    void SendServerTableJoin(int tableIdx, int seat, bool check = true);
    void SendServerTableSit(int seat, int tableIdx, bool check = true);
    void SendServerTableStand(int seat, int tableIdx);
    void SendServerTableExit();
    void SendServerTableDetails(int tableIdx, bool callShots, int raceTo, int gameType, int tableType);
    void SendServerTableSecurity(int tableIdx, int security);
    void SendServerPlayerInvite(int tableIdx, int seat, const std::string& uid);
    void SendServerSearchStatus(int status);
    void SendServerFindGame();

    // Play. Those that take no table send nothing from the lobby.
    void SendServerStartPressed(int seat, int tableIdx, int pressed);
    void SendServerConcedePressed(int seat, int tableIdx);
    void SendServerPractice(int tableIdx, bool practice, bool challenge, int challengeIdx = -1);
    void SendServerPracticeBreak(int gameType, int highBreak);
    /// False when nothing was sent.
    bool SendServerProposeBet(int bet);
    /// Accepts a proposed amount; -1 declines.
    void SendServerBet(int bet);
    void SendServerCue(double angle, double power, double tipX, int cueType, int ballSelect);
    void SendServerCancelShot();
    void SendServerCueBall(const std::string& uid = "all");
    void SendServerGameStrike(int tableIdx, int ballIdx, int simEndIdx, const CVector& aimPoint,
                              const CVector& cueBallPos, const CVector& cueTip, double power, bool ballInHand);
    /// Sends a body that the caller has encoded.
    void SendServerGameStrikeBuf(std::vector<uint8_t> body);
    /// The state of the table, to be judged if it is `final`.
    void SendServerBalls(const std::string& uid = "all", bool final = true);
    void SendServerPlayerTurn(int tableIdx, bool turn1P, bool ballInHand = false, bool putBack = false);
    void SendServerPushShot(int tableIdx);
    void SendServerTimeUp(int tableIdx);
    void SendServerReplayState(int state);
    /// Sends only from the winner's seat. See wire::GameOverRequest.
    void SendServerGameOver(int tableIdx, int winnerSeat, int result, int highBreaks, int score1P = 0, int score2P = 0);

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
