#include "velmo/general/CTableCtrl.h"

#include "Main.h"
#include "platform/Assert.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/uI/MouseCtrl.h"

#include <algorithm>
#include <utility>

namespace brisq {
namespace {

Users& AllUsers() {
    return server::Registry();
}

CBet& BetWidget() {
    return *game::BetDlg()->_betDisp;
}

bool IsShown(int tableIdx) {
    return tableIdx == common::MyTableIdx();
}

bool PlayerIsOnTurn(const CTable& table) {
    return (table.bTurn1P ? table.seat1P_uid : table.seat2P_uid) == AllUsers().Me().uid;
}

void RestartShotClock() {
    game::ShotTimer()->Reset();
    game::ShotTimer()->Start();
}

} // namespace

CTableCtrl::CTableCtrl() : rulesCtrl(std::make_unique<CRulesCtrl>()) {
    rulesCtrl->SetGameType(0);
}

CTableCtrl::~CTableCtrl() = default;

CTable* CTableCtrl::ShownTable() {
    return Table(common::MyTableIdx());
}

const CTable* CTableCtrl::ShownTable() const {
    return Table(common::MyTableIdx());
}

std::optional<std::string> CTableCtrl::SeatUid(int tableIdx, int seatIdx) const {
    return IsTable(tableIdx) ? m_tables[tableIdx].SeatUid(seatIdx) : std::nullopt;
}

bool CTableCtrl::GameStarted(int tableIdx) const {
    return IsTable(tableIdx) && m_tables[tableIdx].BothPressedStart();
}

int CTableCtrl::GetBet(int tableIdx) const {
    return IsTable(tableIdx) ? m_tables[tableIdx].bet : 0;
}

int CTableCtrl::GetRaceTo(int tableIdx) const {
    return IsTable(tableIdx) ? m_tables[tableIdx].raceTo : 1;
}

bool CTableCtrl::GetSimEnd(int tableIdx) const {
    return !IsTable(tableIdx) || m_tables[tableIdx].bSimEnd;
}

int CTableCtrl::GetSimEndIdx(int tableIdx) const {
    return IsTable(tableIdx) ? m_tables[tableIdx].SimEndIdx : -1;
}

int CTableCtrl::GetStrikeID(int tableIdx) const {
    return IsTable(tableIdx) ? m_tables[tableIdx].strikeID : 0;
}

int CTableCtrl::GetTableType(int tableIdx) const {
    return IsTable(tableIdx) ? m_tables[tableIdx].tableType : 0;
}

bool CTableCtrl::GetTurn(int tableIdx) const {
    return IsTable(tableIdx) && m_tables[tableIdx].bTurn1P;
}

bool CTableCtrl::Seated(int tableIdx, int seatIdx) const {
    return !IsTable(tableIdx) || SeatUid(tableIdx, seatIdx);
}

int CTableCtrl::SeatAvailableIdx(int tableIdx) const {
    if (!Seated(tableIdx, 0))
        return 0;
    return Seated(tableIdx, 1) ? -1 : 1;
}

bool CTableCtrl::SeatsAvailable(int tableIdx) const {
    BRISQ_ASSERT(tableIdx < MAX_TABLES);
    return SeatAvailable(tableIdx);
}

std::optional<std::string> CTableCtrl::GetPlayer(int tableIdx, int seatIdx) const {
    if (const auto uid = SeatUid(tableIdx, seatIdx))
        return AllUsers().GetUserFromUID(*uid);
    return std::nullopt;
}

int CTableCtrl::GetPlayerIdx(int tableIdx, int seatIdx) const {
    const auto uid = SeatUid(tableIdx, seatIdx);
    return uid ? AllUsers().GetUserIdxFromUID(*uid) : -1;
}

int CTableCtrl::GetPlayerSearchGameStatus(int tableIdx, int seatIdx) const {
    if (!IsTable(tableIdx))
        return -1;
    const auto uid = SeatUid(tableIdx, seatIdx);
    return uid ? AllUsers().GetSearchGameStatusFromUID(*uid) : 0;
}

int CTableCtrl::GetPlayerVCash(int tableIdx, int seatIdx) const {
    const auto uid = SeatUid(tableIdx, seatIdx);
    return uid ? AllUsers().GetVCashFromUID(*uid) : 0;
}

bool CTableCtrl::CheckHost(int tableIdx, const std::optional<std::string>& uid) const {
    return IsTable(tableIdx) && m_tables[tableIdx].IsHost(uid);
}

bool CTableCtrl::IsSeated(const std::optional<std::string>& uid, int tableIdx) const {
    const CTable* table = Table(tableIdx == -1 ? myTableIdx : tableIdx);
    return table && (table->SeatedP1(uid) || table->SeatedP2(uid));
}

bool CTableCtrl::MyTurn() const {
    const CTable* table = Table(AllUsers().Me().tableIdx);
    return table && table->bGameStarted && PlayerIsOnTurn(*table);
}

bool CTableCtrl::MyTurnPractice() const {
    const CTable* table = Table(AllUsers().Me().tableIdx);
    return table && table->IsPractice() && PlayerIsOnTurn(*table);
}

std::optional<std::string> CTableCtrl::OpponentUID() const {
    const User& me = AllUsers().Me();
    const CTable* table = Table(me.tableIdx);
    if (!table || !table->bGameStarted)
        return std::nullopt;
    return me.seatIdx == 0 ? table->seat2P_uid : table->seat1P_uid;
}

bool CTableCtrl::GetPractice() const {
    const CTable* table = Table(AllUsers().Me().tableIdx);
    return table && table->IsPractice();
}

bool CTableCtrl::CheckHostOurself() const {
    return CheckHost(common::MyTableIdx(), AllUsers().Me().uid);
}

int CTableCtrl::GetGameType() const {
    const CTable* table = ShownTable();
    return table ? table->gameType : 0;
}

int CTableCtrl::FindGameTable() const {
    for (int tableIdx = 0; tableIdx < MAX_TABLES; ++tableIdx) {
        const auto searching = [&](int seatIdx) { return GetPlayerSearchGameStatus(tableIdx, seatIdx) == 1; };
        if (!IsShown(tableIdx) && (searching(0) || searching(1)))
            return tableIdx;
    }
    return -1;
}

int CTableCtrl::FindEmptyTable() const {
    const auto empty = std::ranges::find_if(m_tables, &CTable::IsEmpty);
    return empty == m_tables.end() ? -1 : static_cast<int>(empty - m_tables.begin());
}

void CTableCtrl::SetBet(int tableIdx, int bet) {
    if (CTable* table = Table(tableIdx))
        table->bet = bet;
}

void CTableCtrl::SetSimEnd(int tableIdx, bool ended) {
    if (CTable* table = Table(tableIdx)) {
        table->bSimEnd = ended;
        game::TheConsole()->controlsHelper->ResetHelpDelay();
    }
}

void CTableCtrl::SetSimEndIdx(int tableIdx, int simEndIdx) {
    if (CTable* table = Table(tableIdx))
        table->SimEndIdx = simEndIdx;
}

void CTableCtrl::SetStrikeID(int tableIdx, int strikeID) {
    if (CTable* table = Table(tableIdx))
        table->strikeID = strikeID;
}

void CTableCtrl::SetTableType(int tableIdx, int tableType) {
    if (CTable* table = Table(tableIdx))
        table->tableType = tableType;
}

void CTableCtrl::SetTableSecurity(int tableIdx, int security) {
    CTable* table = Table(tableIdx);
    if (!table)
        return;
    table->tableSecurity = security;
    // News of other tables must not undo what the player is choosing in the open dialog.
    if (IsShown(tableIdx))
        game::TableSetupDlg()->Refresh();
    if (security == CTable::PRIVATE)
        common::DestroyInviteDlgTableIdx(tableIdx);
}

void CTableCtrl::UpdateStartNames(int tableIdx, std::optional<std::string> name1, std::optional<std::string> name2) {
    if (CTable* table = Table(tableIdx)) {
        table->P1StartName = std::move(name1);
        table->P2StartName = std::move(name2);
    }
}

void CTableCtrl::UpdateTurn(int tableIdx, bool turn1PStart) {
    if (CTable* table = Table(tableIdx))
        table->bTurn1PStart = turn1PStart;
}

bool CTableCtrl::StartPressed(int tableIdx, int seatIdx, bool pressed) {
    CTable* table = Table(tableIdx);
    if (!table)
        return false;
    if (IsSeat(seatIdx))
        table->bPressedStart[seatIdx] = pressed;
    if (!table->BothPressedStart())
        return false;

    table->bGameStarted = true;
    if (table->seat1P_uid)
        table->P1StartName = GetPlayer(tableIdx, 0);
    if (table->seat2P_uid)
        table->P2StartName = GetPlayer(tableIdx, 1);
    if (IsShown(tableIdx))
        BetWidget().SetStatus(false);
    return true;
}

void CTableCtrl::UpdateStarted(int tableIdx, int pressedP1, int pressedP2) {
    CTable* table = Table(tableIdx);
    if (!table)
        return;
    table->bPressedStart = {pressedP1 == 1, pressedP2 == 1};
    table->bGameStarted = table->BothPressedStart();
    if (table->bGameStarted && IsShown(tableIdx))
        game::TheConsole()->drawTable->UpdateTableButtons();
}

void CTableCtrl::UpdateHost(int tableIdx, const std::optional<std::string>& uid) {
    CTable* table = Table(tableIdx);
    if (!table)
        return;
    const auto oldHost = table->host_uid;
    table->UpdateHost(uid);

    // The rows draw their host marks from the record.
    CPlayerList& playerList = *common::PlayerList();
    if (oldHost)
        playerList.UpdateTable(*oldHost, AllUsers().TableIdx(*oldHost));
    if (!uid)
        return;
    playerList.UpdateTable(*uid, tableIdx);

    if (const User* host = AllUsers().Find(*uid); host && IsShown(tableIdx))
        common::SetClothType(host->clothIdx);
}

void CTableCtrl::UpdatePractice(int tableIdx, int practice) {
    CTable* table = Table(tableIdx);
    if (!table)
        return;
    myTableIdx = AllUsers().Me().tableIdx;
    if (tableIdx != myTableIdx) {
        table->practice = practice;
        return;
    }

    game::TheConsole()->mouseCtrl->ResetClick(false, practice == 0);
    game::ShowUndoButton(false);
    table->practice = practice;

    if (practice != 0) {
        BetWidget().RemoveEventListeners();
        RestartShotClock();
        common::DestroyRankingsDlg();
        game::TheConsole()->DestroyButtonsDlg();
    } else {
        if (!table->BothPressedStart())
            BetWidget().AddEventListeners();
        game::ShotTimer()->Stop();
        game::ShotTimer()->Show(false);
    }
    game::UpdateTableText();
}

void CTableCtrl::UpdateTableJoinData(const std::string& uid, int tableIdx) {
    if (tableIdx == -1 || IsTable(tableIdx))
        AllUsers().UpdateTable(uid, tableIdx);
}

void CTableCtrl::UpdateTableSitData(const std::string& uid, int tableIdx, int seatIdx) {
    CTable* table = Table(tableIdx);
    if (!table)
        return;
    AllUsers().UpdateSeat(uid, seatIdx);
    if (!table->UpdateSit(uid, seatIdx) || !IsShown(tableIdx))
        return;

    game::UpdateTableText();
    if (table->IsFull() && AllUsers().Me().searchGameStatus != 0)
        common::StopGameSearch();
    game::TheConsole()->drawTable->UpdateTableButtons();
    BetWidget().AddEventListeners();
    RestartShotClock();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CTableCtrl::UpdateTableStandData(std::string uid, int tableIdx) {
    CTable* table = Table(tableIdx);
    if (!table)
        return;
    AllUsers().UpdateSeat(uid, -1);
    if (table->UpdateStand(uid) && AllUsers().Myself(uid))
        BetWidget().RemoveEventListeners();
    if (IsShown(tableIdx)) {
        game::UpdateTableText();
        game::TheConsole()->drawTable->UpdateTableButtons();
    }
}

void CTableCtrl::InitLobbyType() {
    for (CTable& table : m_tables)
        table.tableSecurity = Main::TOURNEY_LOBBY ? CTable::PRIVATE : CTable::PUBLIC;
}

void CTableCtrl::ResetAll() {
    for (CTable& table : m_tables)
        table.ResetAll();
}

void CTableCtrl::ResetForGameOver(int tableIdx) {
    if (CTable* table = Table(tableIdx))
        table->ResetGame();
}

void CTableCtrl::ResetForMatchOver(int tableIdx) {
    CTable* table = Table(tableIdx);
    if (!table)
        return;
    table->ResetMatch();
    if (CGameButtons* buttons = game::TheConsole()->gameButtons.get())
        buttons->UpdateButtons();
}

void CTableCtrl::ResetBet(int tableIdx) {
    if (IsTable(tableIdx))
        BetWidget().ResetBet(CTable::DEFAULT_BET);
}

} // namespace brisq
