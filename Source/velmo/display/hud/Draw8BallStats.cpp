#include "velmo/display/hud/Draw8BallStats.h"

#include "Main.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"

namespace brisq {

namespace {

constexpr double DIMMED = 0.3;

} // namespace

bool Draw8BallStats::Textured() const {
    return Main::b3D && Main::g_graphicsTextures;
}

void Draw8BallStats::ShowStatus() {
    if (m_P1Spots < -1 || m_P1Spots > 1)
        return;
    const bool decided = m_P1Spots != -1;
    const bool spotsOn = (m_P1Spots == 1) == Main::tableCtrl->rulesCtrl->IsTurn1P();
    for (size_t i = 0; i < m_status.size(); ++i) {
        const bool dimmed = decided && (spotsOn ? i > EIGHT_BALL_PICTURE : i < EIGHT_BALL_PICTURE);
        pottedBalls_bmp[i]->SetAlpha(dimmed ? m_status[i] * DIMMED : m_status[i]);
    }
}

} // namespace brisq
