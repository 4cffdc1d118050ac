#include "velmo/display/helpers/CHelpers.h"

#include "Main.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/Game.h"

#include <cmath>

namespace brisq {

CHelpers::CHelpers()
    : ArrowPowerBar(Add<Bitmap>("img/arrowwhite_r.png")), ArrowFineTuner(Add<Bitmap>("img/arrowcueball.png")) {
    ArrowPowerBar->visible = ArrowFineTuner->visible = false;
    Resize();
}

void CHelpers::Resize() {
    m_powerBarRest = {710, 180};
    m_fineTunerRest = {23, 180};
    _amplitudeBounce = 6;
}

void CHelpers::Process() {
    if (!OnStage())
        return;
    const Console& console = *game::TheConsole();
    visible = !console.bActiveSim;
    if (!visible)
        return;
    counter += 0.08;

    const double pointerX = Stage::Current().MousePosition().x;
    const double faded = ArrowPowerBar->Alpha() - (m_pointerBetween ? 0 : 0.1);
    m_pointerBetween = pointerX >= 1.5 * m_fineTunerRest.x && pointerX <= m_powerBarRest.x;
    ArrowPowerBar->SetAlpha(m_pointerBetween ? 1 : faded);
    ArrowFineTuner->SetAlpha(ArrowPowerBar->Alpha());
    if (!m_pointerBetween)
        return;

    ArrowPowerBar->visible = ArrowFineTuner->visible = Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE &&
                                                       console.cue->select == Cue::SHOT_SET &&
                                                       !console.drawMiniCam->bMouseOver;
    const double bounce = std::abs(std::cos(counter)) * _amplitudeBounce;
    ArrowFineTuner->MoveTo(m_fineTunerRest.x + bounce, m_fineTunerRest.y - bounce);
    ArrowPowerBar->MoveTo(m_powerBarRest.x - bounce, m_powerBarRest.y - bounce);
}

} // namespace brisq
