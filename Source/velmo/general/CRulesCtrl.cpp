#include "velmo/general/CRulesCtrl.h"

#include "Main.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/uI/MouseCtrl.h"

namespace brisq {

void CRulesCtrl::SetGameType(int gameType) {
    m_gameType = gameType;
    if (!rules)
        rules = std::make_unique<RulesSnooker>();
}

bool CRulesCtrl::IsTurn1P() const {
    return !AtTable() || rules->m_bTurn1P;
}

bool CRulesCtrl::IsBreak() const {
    return !AtTable() || rules->m_bBreak;
}

bool CRulesCtrl::IsTargetLegal(int ballIdx) const {
    return AtTable() && rules->IsTargetLegal(ballIdx);
}

void CRulesCtrl::SimEnd(int tableIdx, bool practice, bool skipRules) {
    if (!AtTable() || tableIdx != common::MyTableIdx())
        return;
    if (skipRules)
        rules->AdoptState();
    else if (practice)
        rules->SimEndPractice();
    else
        rules->SimEnd();
    UpdateControls();
}

void CRulesCtrl::SimEndShotTimeExpired() {
    if (AtTable())
        rules->SimEndShotTimeExpired();
}

void CRulesCtrl::UpdateTurn(bool turn1P) {
    if (!AtTable())
        return;
    rules->UpdateTurn(turn1P);
    UpdateControls();
}

void CRulesCtrl::SetPrevious(int ballInHand) {
    if (!AtTable())
        return;
    rules->RestoreStatesOld(ballInHand == 1);
    UpdateControls();
}

void CRulesCtrl::UpdateControls() {
    if (Main::tableCtrl->MyShot())
        game::TheConsole()->mouseCtrl->ResetClick();
}

void CRulesCtrl::SendServerWinner(bool conceded) {
    if (AtTable())
        rules->SendServerWinner(conceded);
}

bool CRulesCtrl::AtTable() const {
    return rules && Main::tableCtrl && Main::tableCtrl->ShownTable();
}

} // namespace brisq
