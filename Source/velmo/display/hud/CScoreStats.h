#pragma once

#include "velmo/display/render/CRenderText.h"

namespace brisq {

/// The score line along the bottom rail: for each player the break, score, snookers required and frames won.
class CScoreStats {
public:
    /// One player's texts.
    struct Side {
        Side();

        CRenderText score, currentBreak, snookersReq, racks, raceTo;
    };

    Side player1, player2;

    /// Only the player on turn has a break shown.
    void UpdateScores(int score1P, int break1P, int score2P, int break2P, bool turn1P);
    void Resize();
};

} // namespace brisq
