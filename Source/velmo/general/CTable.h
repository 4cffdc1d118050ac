#pragma once

#include <array>
#include <optional>
#include <string>

namespace brisq {

/// What the client knows of one table of the lobby. Seat 0 is "1P" and seat 1 is "2P"; an absent uid is nobody.
struct CTable {
    static constexpr int DEFAULT_BET = 10;       ///< Cents.
    static constexpr int DEFAULT_SHOT_TIME = 50; ///< Seconds.
    enum Security { PUBLIC, PRIVATE };

    explicit CTable(int defaultGameType = 0) : gameType(defaultGameType), gameTypeDefault(defaultGameType) {}

    std::optional<std::string> seat1P_uid, seat2P_uid, host_uid;
    std::array<bool, 2> bPressedStart{};
    bool bTurn1P = true;
    bool bTurn1PStart = true; ///< Who breaks off in the next frame.
    bool bSimEnd = true;      ///< False from an accepted strike until its final ball state has been applied.
    bool bGameStarted = false;
    int SimEndIdx = 0; ///< The shot sequence number that keeps the table's clients in step.
    int strikeID = 0;  ///< Of the last strike that this client sent.
    int practice = 0;  ///< 1 at a practice table.
    int challenge = 0;
    std::optional<std::string> P1StartName, P2StartName; ///< The players' names when the game started.
    int bet = DEFAULT_BET;
    bool bCallShots = false;
    int raceTo = 1;
    int racksP1 = 0, racksP2 = 0;
    int gameType, gameTypeDefault;
    int tableType = 1;
    int tableSecurity = PUBLIC;
    int shotClock = 0; ///< Seconds for a shot, as the server has told; see ShotTime.

    bool IsHost(const std::optional<std::string>& uid) const { return host_uid == uid; }
    bool SeatedP1(const std::optional<std::string>& uid) const { return seat1P_uid == uid; }
    bool SeatedP2(const std::optional<std::string>& uid) const { return seat2P_uid == uid; }
    /// Nobody for a seat other than 0 and 1.
    std::optional<std::string> SeatUid(int seatIdx) const;
    bool IsFull() const { return seat1P_uid && seat2P_uid; }
    bool IsEmpty() const { return !seat1P_uid && !seat2P_uid; }
    bool BothPressedStart() const { return bPressedStart[0] && bPressedStart[1]; }
    bool IsPractice() const { return practice == 1; }
    /// What the shot clock counts down from: the table's own, unless the server has told none that it can show.
    int ShotTime() const;

    void UpdateHost(const std::optional<std::string>& uid) { host_uid = uid; }
    /// False, changing nothing, when the seat is taken or is no seat.
    bool UpdateSit(const std::optional<std::string>& uid, int seatIdx);
    /// Frees the first seat that holds the uid; false when none does.
    bool UpdateStand(const std::optional<std::string>& uid);
    /// Frees the first seat if it holds the uid, and the second otherwise.
    void Exit(const std::optional<std::string>& uid);

    /// Ends a frame; the match goes on.
    void ResetGame();
    void ResetMatch();
    /// Ends the match, the practice and the table's privacy; the players stay.
    void Clear();
    /// Empties the table for a fresh start in a lobby.
    void ResetAll();
};

} // namespace brisq
