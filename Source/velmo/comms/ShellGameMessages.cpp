// The server's messages about the play that act at once. Those that lead to a rule decision wait in the game
// controller's queue instead.
#include "velmo/comms/Shell.h"

#include "velmo/comms/ShellSupport.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"

namespace brisq {

using namespace shell;

namespace {

CVector Widen(const wire::Vector3& v) {
    return {v.x, v.y, v.z};
}

} // namespace

void Shell::On(const wire::StrikeEcho& echo, bool bounced) {
    CTableCtrl& tables = *Main::tableCtrl;
    Console& console = *Main::gameCtrl->console;
    const bool anyTable = echo.tableIdx == -1;
    if (Main::commonCtrl->InLobby() || (!anyTable && !IsMyTable(echo.tableIdx)))
        return;
    if (console.bActiveSim || (!bounced && !anyTable && echo.SimEndIdx != tables.GetSimEndIdx(echo.tableIdx)))
        return;

    const wire::Stroke& stroke = echo.stroke;
    const Console::Shot shot{
        .ballIdx = echo.ballIdx,
        .aim = Widen(stroke.aimPoint),
        .ballPosition = Widen(stroke.cueBallPos),
        .tip = Widen(stroke.cueTip),
        .error = double{stroke.aimError} * echo.errorFactor,
        .power = stroke.power,
        .rollOff = static_cast<double>(echo.rollOff),
        .calledPocket = echo.pocketIdx,
    };
    if (!console.StartShot(shot))
        return;
    tables.SetSimEnd(echo.tableIdx, false);
    if (tables.MyTurnPractice())
        Main::gameCtrl->ShowUndoButton(true);
}

void Shell::On(const wire::CueMoved& message) {
    Console& console = *Main::gameCtrl->console;
    if (Main::commonCtrl->InLobby() || Main::tableCtrl->MyTurn() || console.SimStage != Console::SIM_IDLE ||
        !Main::tableCtrl->GetSimEnd(message.tableIdx))
        return;
    console.cue->ServerUpdateCue(message.angle, message.power, message.tipX, message.ballIdx);
}

void Shell::On(const wire::ReRack& message) {
    if (!Main::commonCtrl->InLobby())
        Main::gameCtrl->console->ReRack(message.turn1P, message.ridx, message.gameType);
}

void Shell::On(const wire::BetNotice& message) {
    const int tableIdx = message.tableIdx;
    if (!CTableCtrl::IsTable(tableIdx))
        return;
    CBet& bet = *Main::gameCtrl->betDlg->_betDisp;
    if (message.answer == 0) {
        bet.ProposeBet(tableIdx, message.bet, message.seatIdx);
    } else if (message.bet != wire::BetNotice::DECLINED) {
        bet.UpdateBet(tableIdx, message.bet);
        if (IsMyTable(tableIdx))
            bet.ShowOutcome(Main::tableCtrl->SeatAvailable(tableIdx) ? "Bet Updated!" : "Bet Accepted!");
    } else if (IsMyTable(tableIdx) && m_users.Me().seatIdx == int64_t{1} - message.seatIdx) {
        bet.ShowOutcome("Bet Declined.");
    }
    Main::lobbyCtrl->lobbyTableList->RefreshTable(tableIdx);
}

void Shell::On(const wire::TimeUp& message) {
    // What came before it decides whose time ran out.
    if (IsMyTable(message.tableIdx))
        Main::gameCtrl->AfterQueue([] { Main::tableCtrl->rulesCtrl->SimEndShotTimeExpired(); });
}

void Shell::On(const wire::ShotCancelled&) {
    if (!Main::tableCtrl->MyTurn())
        Main::gameCtrl->console->cue->HideCue();
}

} // namespace brisq
