#pragma once

#include "velmo/general/CTable.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace brisq {

class CRulesCtrl;

/// The client's model of every table of the lobby. It answers whose turn it is, applies the changes that the server
/// reports and tells the screens that show them. Any table index is safe: outside the range a query gives a neutral
/// answer and an update does nothing.
class CTableCtrl {
public:
    static constexpr int MAX_TABLES = 50;

    CTableCtrl();
    ~CTableCtrl();

    std::array<CTable, MAX_TABLES> m_tables;
    std::unique_ptr<CRulesCtrl> rulesCtrl;

    static bool IsTable(int tableIdx) { return tableIdx >= 0 && tableIdx < MAX_TABLES; }
    static bool IsSeat(int seatIdx) { return seatIdx == 0 || seatIdx == 1; }
    /// Null outside the range.
    CTable* Table(int tableIdx) { return IsTable(tableIdx) ? &m_tables[tableIdx] : nullptr; }
    const CTable* Table(int tableIdx) const { return IsTable(tableIdx) ? &m_tables[tableIdx] : nullptr; }
    /// The table whose screen is shown; null in the lobby.
    CTable* ShownTable();
    const CTable* ShownTable() const;

    // Questions about one table.
    /// Whether both seats have pressed Start.
    bool GameStarted(int tableIdx) const;
    int GetBet(int tableIdx) const;
    int GetRaceTo(int tableIdx) const;
    bool GetSimEnd(int tableIdx) const;
    int GetSimEndIdx(int tableIdx) const;
    int GetStrikeID(int tableIdx) const;
    int GetTableType(int tableIdx) const;
    bool GetTurn(int tableIdx) const;
    bool Seated(int tableIdx, int seatIdx) const;
    bool SeatAvailable(int tableIdx) const { return SeatAvailableIdx(tableIdx) != -1; }
    /// The first free seat, or -1.
    int SeatAvailableIdx(int tableIdx) const;
    /// As SeatAvailable, but an index past the last table is the caller's mistake.
    bool SeatsAvailable(int tableIdx) const;
    /// The display name of the seat's player.
    std::optional<std::string> GetPlayer(int tableIdx, int seatIdx) const;
    /// The slot of the seat's player in the user registry, or -1.
    int GetPlayerIdx(int tableIdx, int seatIdx) const;
    int GetPlayerSearchGameStatus(int tableIdx, int seatIdx) const;
    int GetPlayerVCash(int tableIdx, int seatIdx) const;
    bool CheckHost(int tableIdx, const std::optional<std::string>& uid) const;
    /// Table -1 stands for MyTableIdx.
    bool IsSeated(const std::optional<std::string>& uid, int tableIdx = -1) const;

    // Questions about the table at which the server has the player.
    bool MyTurn() const;
    bool MyTurnPractice() const;
    /// The player is to play, in a game or in practice.
    bool MyShot() const { return MyTurn() || MyTurnPractice(); }
    std::optional<std::string> OpponentUID() const;
    bool GetPractice() const;
    /// As of the last UpdatePractice.
    int MyTableIdx() const { return myTableIdx; }

    // Questions about the table on screen.
    bool CheckHostOurself() const;
    int GetGameType() const;

    /// Another table where a seated player looks for a match, or -1.
    int FindGameTable() const;
    int FindEmptyTable() const;

    void SetBet(int tableIdx, int bet);
    void SetSimEnd(int tableIdx, bool ended);
    void SetSimEndIdx(int tableIdx, int simEndIdx);
    void SetStrikeID(int tableIdx, int strikeID);
    void SetTableType(int tableIdx, int tableType);
    void SetTableSecurity(int tableIdx, int security);
    void UpdateStartNames(int tableIdx, std::optional<std::string> name1, std::optional<std::string> name2);
    /// Sets who breaks off in the next frame, not whose turn it is now.
    void UpdateTurn(int tableIdx, bool turn1PStart);

    /// Records one seat's press or its withdrawal. True when both have now pressed.
    bool StartPressed(int tableIdx, int seatIdx, bool pressed);
    /// Both seats' presses as the server sends them: 1 is pressed.
    void UpdateStarted(int tableIdx, int pressedP1, int pressedP2);
    void UpdateHost(int tableIdx, const std::optional<std::string>& uid);
    void UpdatePractice(int tableIdx, int practice);
    /// Table -1 is the lobby.
    void UpdateTableJoinData(const std::string& uid, int tableIdx);
    void UpdateTableSitData(const std::string& uid, int tableIdx, int seatIdx);
    /// Takes its own uid: the one that a caller holds may lie in the seat that this empties.
    void UpdateTableStandData(std::string uid, int tableIdx);

    /// Tables are private in a tournament lobby and public elsewhere.
    void InitLobbyType();
    void ResetAll();
    void ResetForGameOver(int tableIdx);
    void ResetForMatchOver(int tableIdx);
    void ResetBet(int tableIdx);

private:
    std::optional<std::string> SeatUid(int tableIdx, int seatIdx) const;

    int myTableIdx = -1;
};

} // namespace brisq
