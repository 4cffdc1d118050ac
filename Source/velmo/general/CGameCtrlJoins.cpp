// Users joining and leaving tables, and the switch between the lobby and the table screen for the player.

#include "velmo/general/CGameCtrl.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/comms/wire/TableMessages.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/chalkLines/CChalkLines.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/display3D/CRender3D.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Lobby.h"
#include "velmo/general/PopUpStack.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/uI/MouseCtrl.h"

#include <algorithm>
#include <utility>

namespace brisq {
namespace {

constexpr int LOBBY = -1, NO_SEAT = -1;
constexpr auto JOIN_COLOUR = "990000", HINT_COLOUR = "995511";

bool IsMe(const std::string& uid) {
    return server::Registry().Myself(uid);
}

bool TakesPlayerOffTable(const wire::TableExit& notice) {
    return !common::InLobby() && std::ranges::any_of(notice.uids, IsMe);
}

bool Searching() {
    return server::Registry().Me().searchGameStatus != 0;
}

void RecordStartPresses(const wire::TableJoin& notice) {
    Main::tableCtrl->StartPressed(notice.tableIdx, 0, notice.pressedStartP1);
    Main::tableCtrl->StartPressed(notice.tableIdx, 1, notice.pressedStartP2);
}

/// The host is named while the lobby is still on the screen, so the player's own table takes its cloth here, before
/// it is first drawn. A host whom the registry does not know leaves the cloth as it is.
void TakeHostsCloth(int tableIdx) {
    const CTable* table = Main::tableCtrl->Table(tableIdx);
    if (const User* host = table && table->host_uid ? server::Registry().Find(*table->host_uid) : nullptr)
        common::SetClothType(host->clothIdx, false);
}

template <class T>
T TakeFirst(std::vector<T>& items) {
    T first = std::move(items.front());
    items.erase(items.begin());
    return first;
}

} // namespace

void CGameCtrl::JoinTableReceive(const wire::TableJoin& notice) {
    const bool own = IsMe(notice.uid);
    if (!CTableCtrl::IsTable(notice.tableIdx) && (own || notice.tableIdx != LOBBY))
        return;

    m_joins.push_back(notice);
    if (own) {
        if (console->render3D->bSupports3D)
            console->render3D->JoinTable();
        bJoiningTable = true;
    } else if (!bJoiningTable) {
        ProcessJoinTableReceive();
    }
}

void CGameCtrl::ProcessJoinTableReceive() {
    while (!m_joins.empty()) {
        const bool own = IsMe(m_joins.front().uid);
        const bool alreadyThere = own && m_joins.front().tableIdx == common::MyTableIdx() &&
                                  !std::ranges::any_of(m_exits, TakesPlayerOffTable);
        if (own && !alreadyThere && !ClearWayForOwnJoin())
            return;

        const wire::TableJoin notice = TakeFirst(m_joins);
        if (!own)
            ApplyOtherJoin(notice);
        else if (!alreadyThere)
            ApplyOwnJoin(notice);
    }
    // Only now, so that no message is handled on a half-built screen.
    bJoiningTable = false;
}

/// False while the join must wait: for the window to leave full screen, or for the 3D view.
bool CGameCtrl::ClearWayForOwnJoin() {
    const CTable* table = Main::tableCtrl->ShownTable();
    if (table && !std::ranges::any_of(m_exits, TakesPlayerOffTable)) {
        // The server has moved the player on without reporting an exit, and none can arrive during a join.
        const std::string uid = server::Registry().Me().uid;
        const int tableIdx = common::MyTableIdx();
        StandTableReceived(uid, tableIdx);
        m_exits.push_back({tableIdx, table->IsHost(uid) ? std::nullopt : table->host_uid, {uid}});
    }
    ProcessExitTableReceive();
    return common::InLobby() && console->render3D->bReady;
}

void CGameCtrl::ApplyOwnJoin(const wire::TableJoin& notice) {
    Main::STARTBUTTON_ENALBLED = true;
    console->InitTable();
    Main::JoinTable();
    CallHostPage("ShowAdverts");
    RecordStartPresses(notice);
    lobby_ctrl::ExitLobby();
    console->drawTable->UpdateTableButtons();
    console->mouseCtrl->ResetClick(false);

    RecordJoin(notice);

    console->drawTable->chalkLines->visible = Main::g_graphicsDetail > 3;
    if (Main::b3D) {
        console->render3D->SetDetail(Main::g_graphicsDetail);
        if (Main::g_antiAlias > 0)
            console->render3D->SetAntiAlias(true);
    }
    betDlg->_betDisp->Init();
}

void CGameCtrl::ApplyOtherJoin(const wire::TableJoin& notice) {
    if (notice.tableIdx == common::MyTableIdx()) {
        // The newcomer was not sent what is queued here, so the state must have that in it.
        AfterQueue([notice, host = Main::tableCtrl->CheckHostOurself()] {
            RecordStartPresses(notice);
            const CTable* table = Main::tableCtrl->Table(notice.tableIdx);
            if (host && (table->bGameStarted || table->IsPractice()))
                server::Send().SendServerBalls(notice.uid, false);
        });
    } else {
        RecordStartPresses(notice);
    }
    RecordJoin(notice);
}

void CGameCtrl::RecordJoin(const wire::TableJoin& notice) {
    JoinTableReceived(notice.uid, notice.tableIdx, notice.seatIdx, notice.host_uid);
    if (const CTable* table = Main::tableCtrl->Table(notice.tableIdx))
        lobby_ctrl::TableList()->UpdateTableList(notice.tableIdx, table->seat1P_uid, table->seat2P_uid);
}

void CGameCtrl::JoinTableReceived(const std::string& uid, int tableIdx, int seatIdx,
                                  const std::optional<std::string>& hostUid, int oldTableIdx) {
    CTableCtrl& tables = *Main::tableCtrl;
    const bool own = IsMe(uid), toLobby = tableIdx == LOBBY;

    tables.UpdateHost(toLobby ? oldTableIdx : tableIdx, hostUid);
    tables.UpdateTableJoinData(uid, tableIdx);
    common::PlayerList()->UpdateTable(uid, tableIdx);
    if (own && tableIdx != common::MyTableIdx())
        SwitchScreen(tableIdx);
    tables.UpdateTableSitData(uid, tableIdx, seatIdx);

    if (toLobby && oldTableIdx != common::MyTableIdx())
        return;
    if (const auto line = server::JoinStr(server::Registry().GetUserFromUID(uid), tableIdx, oldTableIdx))
        ChatLine(*line, JOIN_COLOUR);
    if (own && !toLobby)
        SetUpJoinedTable(tables.m_tables[tableIdx], seatIdx);
}

void CGameCtrl::SwitchScreen(int tableIdx) {
    CScreenDisplay& display = *common::ScreenDisplay();
    const bool toTable = tableIdx != LOBBY;

    common::UpdateMyTableIdx(tableIdx);
    if (toTable) {
        TakeHostsCloth(tableIdx);
        CreateRenderEngineGame();
    }
    display.ShowFullScreenIcon(toTable);
    display.UpdateScreenSizes();
    if (toTable)
        display.Resize();
}

void CGameCtrl::SetUpJoinedTable(const CTable& table, int seatIdx) {
    console->Show3D(true);
    common::DestroyInviteBonusDlg();
    console->drawTable->SetDrawBallStats(table.gameType);
    Main::tableCtrl->rulesCtrl->SetGameType(table.gameType);
    console->ReRack(table.bTurn1P, 0, table.gameType);

    if (!table.BothPressedStart() && !table.IsPractice()) {
        console->CreateButtonsDlg();
        if (Searching()) {
            console->gameButtons->ShowGameSearch(false);
            common::StartGameSearch();
        }
    }
    console->mouseCtrl->ResetClick(false);
    console->drawTable->BallInHandOff();
    UpdateTableText();
    if (seatIdx == NO_SEAT)
        betDlg->_betDisp->RemoveEventListeners();

    if (std::exchange(bfirstTime, false))
        ChatLine("Press 'F11' to toggle FullScreen", HINT_COLOUR);
}

void CGameCtrl::SitTableReceived(const std::string& uid, int tableIdx, int seatIdx) {
    Main::tableCtrl->UpdateTableSitData(uid, tableIdx, seatIdx);
}

void CGameCtrl::StandTableReceived(const std::string& uid, int tableIdx, bool resetMatch) {
    Main::tableCtrl->UpdateTableStandData(uid, tableIdx);
    if (resetMatch)
        Main::tableCtrl->ResetForMatchOver(tableIdx);
}

void CGameCtrl::ChangeTable(int tableIdx, int seatIdx) {
    // The request may open a dialog, and the exit closes every dialog.
    m_nextPlace = Place{tableIdx, seatIdx};
    server::Send().SendServerTableExit();
}

void CGameCtrl::ReceiveExitTable(const wire::TableExit& notice) {
    m_exits.push_back(notice);
    ProcessExitTableReceive();
}

void CGameCtrl::ProcessExitTableReceive() {
    while (!m_exits.empty() && !bMessageBusy) {
        if (TakesPlayerOffTable(m_exits.front()) && Main::displayState != DisplayState::NORMAL) {
            // The screen layout lifts this once the window is back.
            bMessageBusy = true;
            common::ScreenDisplay()->SetFullScreen(false);
            return;
        }
        ApplyExit(TakeFirst(m_exits));
    }
}

void CGameCtrl::ApplyExit(const wire::TableExit& notice) {
    std::optional<Place> nextPlace;
    for (const std::string& uid : notice.uids) {
        if (notice.tableIdx == common::MyTableIdx())
            common::PopUps().End({Reason::Kind::PLAYER, uid});
        CTable* ownTable = IsMe(uid) ? Main::tableCtrl->ShownTable() : nullptr;
        JoinTableReceived(uid, LOBBY, NO_SEAT, notice.host_uid, notice.tableIdx);
        if (ownTable) {
            ownTable->bSimEnd = true;
            nextPlace = m_nextPlace;
            ExitTableReceived();
        }
    }
    if (nextPlace && !bJoiningTable)
        server::Send().SendServerTableJoin(nextPlace->tableIdx, nextPlace->seatIdx);
}

void CGameCtrl::AbandonTable() {
    m_joins.clear();
    m_exits.clear();
    bufToDo.clear();
    m_nextPlace.reset();
    bJoiningTable = bMessageBusy = false;
    if (common::InLobby())
        return;
    if (Main::displayState != DisplayState::NORMAL)
        common::ScreenDisplay()->SetFullScreen(false);
    ApplyExit({common::MyTableIdx(), std::nullopt, {server::Registry().Me().uid}});
}

void CGameCtrl::ExitTableReceived() {
    // Only the table's frame ends a shot, and that no longer runs.
    console->bActiveSim = false;
    console->ResetSimStage();
    DropQueuedPlay();
    m_nextPlace.reset();
    // A cue ball held in hand is let go with the table, or it would go on following the pointer in the lobby.
    console->drawTable->BallInHandOff();

    CloseTableDialogs();
    tableSetupDlg->Reset(false, 1, 0, 1);
    shotTimer->Stop();
    shotTimer->Show(false);
    console->TableInfoText.Destroy();
    console->TableInfoTextSub.Destroy();
    console->drawTable->DestroySitStandButtons();
    console->drawTable->DestroyStats();
    console->drawTable->DestroyRender();
    console->powerBar->Destroy();
    console->DestroyButtonsDlg();
    console->ShowEndPracticeButton(false);
    console->Show3D(false);
    if (Searching())
        common::StopGameSearch();

    Main::JoinLobby();
    lobby_ctrl::TableList()->RefreshAll();
}

void CGameCtrl::CloseTableDialogs() {
    // Every question at a table asks about the player's place there.
    common::PopUps().End({Reason::Kind::TABLE});
    // The profile pop-up stands by the table's player list, which goes with the table.
    common::DestroyListProfileDisp();
    ShowSetupDlg(false);
    ShowShop(false);
    DestroyCueChangeExDialog();
}

} // namespace brisq
