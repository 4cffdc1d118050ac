#pragma once

#include "velmo/general/RulesSnooker.h"

#include <memory>

namespace brisq {

/// The door to the rules for the rest of the client. In the lobby its operations do nothing.
class CRulesCtrl {
public:
    std::unique_ptr<RulesSnooker> rules; ///< Null before the first SetGameType.
    int m_gameType = 0;

    void SetGameType(int gameType);

    bool IsTurn1P() const;
    /// Whether the coming shot is the break-off.
    bool IsBreak() const;
    bool IsTargetLegal(int ballIdx) const;

    /// Takes over the final ball state that has just been applied, and judges it unless `skipRules`.
    void SimEnd(int tableIdx, bool practice, bool skipRules = false);
    void SimEndShotTimeExpired();
    void UpdateTurn(bool turn1P);
    /// Takes over a position that has been put back; `ballInHand` is 1 when its shot was played from hand.
    void SetPrevious(int ballInHand);
    /// Readies the shot input when it is the player's turn.
    void UpdateControls();

    /// Reports the player as the winner of the frame; `conceded` when the opponent has given it up.
    void SendServerWinner(bool conceded);

private:
    bool AtTable() const;
};

} // namespace brisq
