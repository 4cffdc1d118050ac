#include "velmo/general/RulesPool.h"

#include "Main.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/hud/Draw8BallStats.h"
#include "velmo/display/hud/RotationBallStrip.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"

namespace brisq {

void Rules8Ball::RestoreStatesOld() const {
    if (!strip)
        return;
    strip->m_P1Spots = m_P1Spots;
    strip->UpdateStats();
}

void RulesRotation::RestoreStatesOld() const {
    if (strip)
        strip->UpdateStats();
}

void Rules9Ball::SimEnd(Shot shot) {
    if (!Main::tableCtrl->MyTurn())
        return;
    if (shot == Shot::BREAK_OFF)
        common::CreateNoticeDlg("Play Push Shot?", CNoticeDlg::PUSH_SHOT);
    else if (shot == Shot::PUSH)
        common::CreateNoticeDlg("Put Opponent In Play?", CNoticeDlg::OPPONENT_IN_PLAY, -1, -1, 1);
}

} // namespace brisq
