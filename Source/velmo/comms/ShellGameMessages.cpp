// The server's messages about the play that act at once. Those that lead to a rule decision wait in the game
// controller's queue instead.
#include "velmo/comms/Shell.h"

#include "velmo/comms/ShellSupport.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/general/LobbyView.h"
#include "velmo/general/PopUpView.h"
#include "velmo/general/TableView.h"

namespace brisq {

using namespace shell;

void Shell::On(const wire::StrikeEcho& echo, bool bounced) {
    CTableCtrl& tables = *Main::tableCtrl;
    const bool anyTable = echo.tableIdx == -1;
    if (common::InLobby() || (!anyTable && !IsMyTable(echo.tableIdx)))
        return;
    if (table_view::Simulating() || (!bounced && !anyTable && echo.SimEndIdx != tables.GetSimEndIdx(echo.tableIdx)))
        return;

    if (!table_view::StartShot(echo))
        return;
    tables.SetSimEnd(echo.tableIdx, false);
    if (tables.MyTurnPractice())
        game::ShowUndoButton(true);
}

void Shell::On(const wire::CueMoved& message) {
    if (common::InLobby() || Main::tableCtrl->MyTurn() || !table_view::Idle() ||
        !Main::tableCtrl->GetSimEnd(message.tableIdx))
        return;
    table_view::ShowOpponentCue(message);
}

void Shell::On(const wire::ReRack& message) {
    if (!common::InLobby())
        table_view::ReRack(message.turn1P, message.ridx, message.gameType);
}

void Shell::On(const wire::BetNotice& message) {
    const int tableIdx = message.tableIdx;
    if (!CTableCtrl::IsTable(tableIdx))
        return;
    if (message.answer == 0) {
        popup_view::ProposeBet(tableIdx, message.bet, message.seatIdx);
    } else if (message.bet != wire::BetNotice::DECLINED) {
        popup_view::UpdateBet(tableIdx, message.bet);
        if (IsMyTable(tableIdx))
            popup_view::ShowBetOutcome(Main::tableCtrl->SeatAvailable(tableIdx) ? "Bet Updated!" : "Bet Accepted!");
    } else if (IsMyTable(tableIdx) && m_users.Me().seatIdx == int64_t{1} - message.seatIdx) {
        popup_view::ShowBetOutcome("Bet Declined.");
    }
    lobby_view::RefreshTable(tableIdx);
}

void Shell::On(const wire::TimeUp& message) {
    // What came before it decides whose time ran out.
    if (IsMyTable(message.tableIdx))
        game::AfterQueue([] { Main::tableCtrl->rulesCtrl->SimEndShotTimeExpired(); });
}

void Shell::On(const wire::ShotCancelled&) {
    if (!Main::tableCtrl->MyTurn())
        table_view::HideCue();
}

} // namespace brisq
