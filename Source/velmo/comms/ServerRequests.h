#pragma once

#include <string>
#include <vector>

namespace brisq {

struct CVector;

/// The requests that the screens and the controllers send the server. The network shell (`Shell`) sends them; they
/// reach the one that Main holds through `server::Send()`, so that a change to the shell's handlers or members does
/// not rebuild them.
///
/// A request is dropped while there is no connection, and may handle received messages before it returns. Amounts of
/// vCash are cents; seats are 0 and 1, and -1 for a watcher.
class ServerRequests {
public:
    // The chat.
    /// A line that starts with "/" is a command and is carried out instead.
    virtual void SendServerMsgRoom(const std::string& text, int room, const std::string& colour = "000000") = 0;
    virtual void SendServerMsgIM(const std::string& text, const std::string& uid,
                                 const std::string& colour = "000000") = 0;
    virtual void SendServerTextColorChange(int colour) = 0;
    virtual void SendServerBlockData(int memberID, bool block) = 0;

    // The account. The first three send nothing for a guest.
    virtual void SendServerRankDataRequest(const std::string& uid) = 0;
    virtual void SendServerPRankDataRequest(const std::string& uid) = 0;
    virtual void SendServerTutorialStatus(const std::string& uid, int tutorial, int state) = 0;
    /// They go out four a second.
    virtual void SendServerFriendsRatingsRequest(std::vector<std::string> uids) = 0;
    /// `upgrade` is a wire::CueUpgrade: 0 power, 1 spin, 2 accuracy, 999 none. A price of 0 selects the cue.
    virtual void SendServerChangeCue(int cue, int price, int upgrade = 999) = 0;
    virtual void SendServerChangeCloth(int cloth, int price) = 0;
    virtual void SendServerSetup(int options) = 0;
    virtual void SendServerNewFeaturesData() = 0;
    virtual void SendServerAwardRedeemed(int awardID) = 0;
    virtual void SendServerAvatarData(int avatarData) = 0;

    // Tables. With `check`, a seat at a table with a high bet or a long match is confirmed or refused in a dialog.
    virtual void SendServerTableJoin(int tableIdx, int seat, bool check = true) = 0;
    virtual void SendServerTableSit(int seat, int tableIdx, bool check = true) = 0;
    virtual void SendServerTableStand(int seat, int tableIdx) = 0;
    virtual void SendServerTableExit() = 0;
    virtual void SendServerTableDetails(int tableIdx, bool callShots, int raceTo, int gameType, int tableType) = 0;
    virtual void SendServerPlayerInvite(int tableIdx, int seat, const std::string& uid) = 0;
    virtual void SendServerSearchStatus(int status) = 0;
    virtual void SendServerFindGame() = 0;

    // Play. Those that take no table send nothing from the lobby.
    virtual void SendServerStartPressed(int seat, int tableIdx, int pressed) = 0;
    virtual void SendServerConcedePressed(int seat, int tableIdx) = 0;
    virtual void SendServerPractice(int tableIdx, bool practice, bool challenge, int challengeIdx = -1) = 0;
    virtual void SendServerPracticeBreak(int gameType, int highBreak) = 0;
    /// False when nothing was sent.
    virtual bool SendServerProposeBet(int bet) = 0;
    /// Accepts a proposed amount; -1 declines.
    virtual void SendServerBet(int bet) = 0;
    virtual void SendServerCue(double angle, double power, double tipX, int cueType, int ballSelect) = 0;
    virtual void SendServerCancelShot() = 0;
    virtual void SendServerCueBall(const std::string& uid = "all") = 0;
    virtual void SendServerGameStrike(int tableIdx, int ballIdx, int simEndIdx, const CVector& aimPoint,
                                      const CVector& cueBallPos, const CVector& cueTip, double power,
                                      bool ballInHand) = 0;
    /// The state of the table, to be judged if it is `final`.
    virtual void SendServerBalls(const std::string& uid = "all", bool final = true) = 0;
    virtual void SendServerPlayerTurn(int tableIdx, bool turn1P, bool ballInHand = false, bool putBack = false) = 0;
    virtual void SendServerPushShot(int tableIdx) = 0;
    /// Sends only from the winner's seat. See wire::GameOverRequest.
    virtual void SendServerGameOver(int tableIdx, int winnerSeat, int result, int highBreaks, int score1P = 0,
                                    int score2P = 0) = 0;

protected:
    // Never deleted through this interface: Main owns the shell as a Shell.
    ~ServerRequests() = default;
};

} // namespace brisq
