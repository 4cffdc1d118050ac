// The server's messages about tables and their seats.
#include "velmo/comms/Shell.h"

#include "velmo/comms/ShellSupport.h"
#include "velmo/comms/wire/TableMessages.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/general/LobbyView.h"
#include "velmo/general/PopUpStack.h"
#include "velmo/general/PopUpView.h"
#include "velmo/general/TableView.h"

#include <fmt/format.h>

namespace brisq {

using namespace shell;

namespace {

constexpr const char* TABLE_NEWS_COLOUR = "935E00";
constexpr const char* REFUSAL_COLOUR = "335599";

void RefreshTableList(int tableIdx) {
    lobby_view::RefreshTable(tableIdx);
}

/// One of the two players has left the running game at the player's table.
void OnPlayerLeftGame(const wire::TableStand& stand, bool seated) {
    const int64_t remaining = int64_t{wire::TableStand::MAX_DISCONNECTIONS} - stand.disconnections;
    if (stand.disconnections != 0 && remaining != 0) {
        ChatLine(fmt::format("{} has 2 minutes to return before forfeiting. {} disconnection(s) remaining", stand.name,
                             remaining),
                 TABLE_NEWS_COLOUR);
        game::ShotTimer()->Stop();
        return;
    }
    ChatLine(stand.name + " has conceded. This game will end when you finish your turn.", TABLE_NEWS_COLOUR);
    if (seated)
        Main::tableCtrl->rulesCtrl->SendServerWinner(true);
}

/// All but the table type, which the two messages store differently. A taken seat is never emptied here.
void Store(const wire::TableState& state, CTable& table) {
    CTableCtrl& tables = *Main::tableCtrl;
    popup_view::UpdateBet(state.tableIdx, state.bet);
    tables.SetTableSecurity(state.tableIdx, state.tableSecurity);
    table.shotClock = state.shotClock; // Before a change of practice restarts the clock.
    table.bCallShots = state.callshots;
    table.raceTo = state.raceTo;
    table.racksP1 = state.racksP1;
    table.racksP2 = state.racksP2;
    table.challenge = state.challenge;
    table.gameType = state.gameType;
    tables.UpdateStartNames(state.tableIdx, state.name1, state.name2);
    tables.UpdateStarted(state.tableIdx, state.pressedStartP1, state.pressedStartP2);
    table.bTurn1P = state.turn1P;
    tables.UpdatePractice(state.tableIdx, state.practice);
    table.UpdateSit(state.seat1P_uid, 0);
    table.UpdateSit(state.seat2P_uid, 1);
    tables.UpdateHost(state.tableIdx, state.host_uid);
    lobby_view::SeatTable(state.tableIdx, state.seat1P_uid, state.seat2P_uid);
}

/// Practice has just begun or ended at the player's table.
void RestartPlay(const wire::TableState& state, bool seated) {
    if (seated && state.practice)
        table_view::ToggleBallInHand(false);
    else if (seated)
        table_view::ResetClick();
    Main::tableCtrl->SetSimEnd(state.tableIdx, true);
    table_view::ResetSimStage();
}

void ShowSitButtons(const wire::TableState& state) {
    const auto update = [&](CButtonRender* button, bool seatFree) {
        if (button && (state.practice || seatFree))
            button->Show(!state.practice);
    };
    update(table_view::SitButton(0), !state.seat1P_uid);
    update(table_view::SitButton(1), !state.seat2P_uid);
}

} // namespace

void Shell::On(const wire::TableJoin& message) {
    if (message.uid == MyUid()) {
        m_seatRequestSent = false;
        Main::CreateGameShell();
        common::DestroyJoinTableDlg();
        common::DestroyNoticeDlg();
        common::DestroyProposeBetDlg();
        common::DestroyFoulDlg();
        popup_view::UpdateLevelBadge();
    }
    game::JoinTableReceive(message);
}

void Shell::On(const wire::TableExit& message) {
    game::ReceiveExitTable(message);
}

void Shell::On(const wire::TableSit& message) {
    if (message.uid == MyUid())
        m_seatRequestSent = false;
    if (!CTableCtrl::IsTable(message.tableIdx))
        return;
    game::SitTableReceived(message.uid, message.tableIdx, message.seatIdx);
    RefreshTableList(message.tableIdx);
}

void Shell::On(const wire::TableStand& message) {
    CTableCtrl& tables = *Main::tableCtrl;
    const int tableIdx = message.tableIdx;
    const CTable* table = tables.Table(tableIdx);
    if (!table)
        return;

    // Whoever stands up takes with them every question about their game: an offer, a choice after a foul.
    if (IsMyTable(tableIdx))
        common::PopUps().End({Reason::Kind::PLAYER, message.uid});
    const User& me = m_users.Me();
    if (message.uid == me.uid && me.seatIdx != -1) {
        // Only the table on the screen has a ball in hand and a practice to end.
        if (IsMyTable(tableIdx)) {
            table_view::ToggleBallInHand(true);
            table_view::ShowEndPracticeButton(false);
        }
        if (me.searchGameStatus != 0)
            common::StopGameSearch();
    }

    const bool started = tables.GameStarted(tableIdx);
    if (!started)
        tables.UpdatePractice(tableIdx, false);
    game::StandTableReceived(message.uid, tableIdx, !started);
    RefreshTableList(tableIdx);

    const bool wasPlaying = message.name == table->P1StartName || message.name == table->P2StartName;
    if (tables.GameStarted(tableIdx) && IsMyTable(tableIdx) && wasPlaying)
        OnPlayerLeftGame(message, me.seatIdx != -1);
}

void Shell::On(const wire::JoinRefused& message) {
    m_seatRequestSent = false;
    using enum wire::JoinRefused::Reason;
    switch (message.reason) {
    case SEAT_TAKEN:
        return ChatLine("Seat already taken", NOTICE_COLOUR);
    case TABLE_FULL:
        return ChatLine("Table is full", NOTICE_COLOUR);
    case FAILED:
        return ChatLine("Join Table failed.", NOTICE_COLOUR);
    case NO_FREE_TABLE:
        return ChatLine("Sorry, there are no available tables. Try again or Change Room (Lobby Select)", NOTICE_COLOUR);
    case GAME_IN_PROGRESS:
        return ChatLine("Game In Progress. You may Join after Game is finished", REFUSAL_COLOUR);
    case PRIVATE_TABLE:
        return ChatLine(Main::TOURNEY_LOBBY ? "Sorry, this is a Private Table or is about to be Cleared."
                                            : "Sorry, you can't join this Private Table.",
                        REFUSAL_COLOUR);
    case SEAT_RESERVED:
        return ChatLine("Seat Reserved for Tournament Match!", REFUSAL_COLOUR);
    case PRACTICE_TABLE:
        return ChatLine("Table set to practice still.", REFUSAL_COLOUR);
    case SEAT_1_TAKEN:
        return ChatLine("Seat1 taken! Try joining an empty Table.", REFUSAL_COLOUR);
    case SEAT_2_TAKEN:
        return ChatLine("Seat2 taken! Try joining an empty Table.", REFUSAL_COLOUR);
    default:
        return ChatLine("*Join Failed*", REFUSAL_COLOUR);
    }
}

void Shell::On(const wire::SitRefused& message) {
    m_seatRequestSent = false;
    using enum wire::SitRefused::Reason;
    switch (message.reason) {
    case SEAT_TAKEN:
        return ChatLine("Unable to Sit. Seat is taken", "995500");
    case SEAT_RESERVED:
        return ChatLine("Seat Reserved for Tournament Match!", "995500");
    case GAME_IN_PROGRESS:
        return ChatLine("Game in Progress. You may sit after this game ends", REFUSAL_COLOUR);
    default:
        return ChatLine("Unable to Sit!", "995500");
    }
}

void Shell::On(const wire::TableDetails& message) {
    const wire::TableState& state = message.table;
    CTableCtrl& tables = *Main::tableCtrl;
    CTable* table = tables.Table(state.tableIdx);
    if (!table)
        return;

    if (message.bJustChanged) {
        ChatLine(state.raceTo == table->raceTo ? "Table Setup Changed!"
                                               : "Table Setup Changed! - Race To: " + std::to_string(state.raceTo),
                 TABLE_NEWS_COLOUR, {.bFindLinks = false, .fontType = CHARMAP_SYSTEM});
    }
    tables.SetTableType(state.tableIdx, state.tableType);
    Store(state, *table);
    if (!IsMyTable(state.tableIdx))
        return;

    game::DropQueuedPlay();
    popup_view::ResetTableOptions(state.callshots, state.raceTo, state.gameType, state.tableType);
    tables.rulesCtrl->SetGameType(state.gameType);
    table_view::SetDrawBallStats(state.gameType);
    table_view::ReRack(table->bTurn1P, message.ridx, state.gameType);
    if (state.bPracticePressed) {
        const bool seated = m_users.Me().seatIdx != -1;
        RestartPlay(state, seated);
        if (seated)
            table_view::ShowEndPracticeButton(state.practice);
        tables.SetSimEndIdx(state.tableIdx, 0);
        game::ShowUndoButton(false);
    }
    table_view::UpdateTableButtons();
    game::UpdateTableText();
}

void Shell::On(const wire::TableGroup& message) {
    for (const wire::TableState& state : message.tables) {
        CTable* table = Main::tableCtrl->Table(state.tableIdx);
        if (!table)
            continue;
        table->tableType = state.tableType;
        Store(state, *table);
        if (!IsMyTable(state.tableIdx))
            continue;
        ShowSitButtons(state);
        if (state.bPracticePressed) {
            RestartPlay(state, m_users.Me().seatIdx != -1);
            table_view::ReRack(table->bTurn1P, 0, state.gameType);
        }
    }
}

void Shell::On(const wire::TableInvite& message) {
    if (!common::InLobby() && Main::tableCtrl->GameStarted(message.tableIdx))
        return;
    std::string text = fmt::format("{}\nInvites you to Table #{}", m_users.GetUserFromUID(message.uid_from),
                                   int64_t{message.tableIdx} + 1);
    if (message.seatIdx != -1)
        text += fmt::format(" at Seat {}", int64_t{message.seatIdx} + 1);
    common::CreateInviteDlg(text, message.uid_from, message.tableIdx, message.seatIdx);
}

void Shell::On(const wire::TableSecurity& message) {
    if (!CTableCtrl::IsTable(message.tableIdx))
        return;
    Main::tableCtrl->SetTableSecurity(message.tableIdx, message.tableSecurity);
    RefreshTableList(message.tableIdx);
}

} // namespace brisq
