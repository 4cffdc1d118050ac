#include "velmo/display/aiming/CPowerBar.h"

#include "Main.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawSightLine.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/Game.h"
#include "velmo/uI/MouseCtrl.h"
#include "velmo/util/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace brisq {
namespace {

std::string Caption(int power) {
    return fmt::format("SHOT POWER {}%", power);
}

} // namespace

CPowerBar::CPowerBar(Console& console)
    : PowerBarBg("powerbarbg.png", 19, 256, 5), PowerBarImg("powerbar.png", 19, 256, 6),
      pbarText(Caption(0), 100, 300, 1, 1, 6, ALIGN_LEFT, FONT_SET_SMALL, -std::numbers::pi / 2), m_console(console) {}

void CPowerBar::Init(bool resetPower) {
    MAX_POWER_AVAILABLE = game::CueChangerEx()->GetCuePowerMax();
    PowerBarImg.AddToRender();
    PowerBarBg.AddToRender();
    PowerBarBg.SetAlpha(0.6);
    pbarText.AddToRender();
    if (resetPower)
        powerPercent = 0;
    UpdatePower();
    Resize();
}

void CPowerBar::Destroy() {
    PowerBarBg.RemoveFromRender();
    PowerBarImg.RemoveFromRender();
    pbarText.RemoveFromRender();
    MouseUp();
}

void CPowerBar::SetPositionLeft(bool left) {
    bLeft = left;
    Resize();
}

void CPowerBar::Resize() {
    const double scale = Main::gameScaleY, unit = Main::_scaleFactor;
    PowerBarBg.SetScale(1.6 * scale, 1.4 * scale);
    PowerBarBg.SetPosition(TableOrigin().x + (bLeft ? 0 : Main::_tableWidth - PowerBarBg.width), 100 * unit);

    // The caption runs upwards from its position.
    pbarText.SetScaleEx(0.85 * scale);
    pbarText.SetPosition(PowerBarBg.x + (PowerBarBg.width - pbarText.th) / 2,
                         bLeft ? 245 * unit : PowerBarBg.y + PowerBarBg.height - 50 * unit);
    UpdatePowerBar();
    UpdateBorderWidth();
}

void CPowerBar::UpdateBorderWidth() {
    borderWidth = (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE ? 60 : 30) * Main::gameScaleY;
}

bool CPowerBar::Adjustable() const {
    const bool mobile = Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE;
    return m_console.cue->select == (mobile ? Cue::AIM_CHOSEN : Cue::SHOT_SET);
}

void CPowerBar::MouseDown(double x, double y) {
    if (!bEnabled || !PowerBarBg.MouseDown(x, y))
        return;
    if (!Adjustable()) {
        m_console.mouseCtrl->Click(x, y);
        return;
    }
    if (!PlayersTurn())
        return;
    g_mouseDown = true;
    m_console.controlsHelper->OnMouseMove();
    SetPowerAt(y);
}

void CPowerBar::MouseMove(double x, double y) {
    if (!bEnabled || !PowerBarBg.IsDrawn())
        return;
    const CRenderSprite& frame = PowerBarBg;
    const double borderHeight = 70 * Main::gameScaleY;
    bMouseOver = y > frame.y - borderHeight && y < frame.y + frame.height + borderHeight &&
                 (bLeft ? x < frame.x + frame.width + borderWidth : x > frame.x - borderWidth);
}

void CPowerBar::ProcessTriggered(double y) {
    // Even while disabled, as it stays under the basic type: the cue may have been changed on the opponent's turn.
    MAX_POWER_AVAILABLE = game::CueChangerEx()->GetCuePowerMax();
    if (bEnabled && g_mouseDown && Adjustable())
        SetPowerAt(y);
}

void CPowerBar::SetPowerAt(double y) {
    const double share = 1 - std::clamp((y - PowerBarBg.y) / PowerBarBg.height, 0.0, 1.0);
    powerPercent = std::trunc(share * MAX_POWER_AVAILABLE);
    UpdatePower();
    UpdatePowerBar();
}

void CPowerBar::UpdatePower() {
    if (powerPercent == 0)
        powerPercent = MIN_POWER;
    Cue& cue = *m_console.cue;
    if (!m_console.HasBall(cue.ball_select))
        return;

    const CVector ball = m_console.balls[cue.ball_select]->m_P;
    const CVector direction = (StageToTable(cue.epos) - ball).Normalized();
    const Point aim = TableToStage(ball + direction * (powerPercent / MAX_POWER_AVAILABLE * FULL_POWER_DISTANCE));
    ScreenDisplay().SetAimPoint(aim);
    ScreenDisplay().SetPowerDistance(powerPercent);
    cue.UpdateCue(aim);
    if (cue.select == Cue::SHOT_SET && m_console.drawSightLineObjectBall->IsShowing())
        m_console.TestBallQuick();
}

void CPowerBar::UpdatePowerBar() {
    const double power = std::clamp(powerPercent, 0.0, MAX_POWER_AVAILABLE);
    PowerBarImg.SetSize(PowerBarBg.width, PowerBarBg.height * power / MAX_POWER_AVAILABLE);
    PowerBarImg.SetPosition(PowerBarBg.x, PowerBarBg.y + PowerBarBg.height - PowerBarImg.height);

    const int rounded = ToInt(power + 0.5);
    if (std::exchange(m_captionPower, rounded) != rounded)
        pbarText.UpdateText(Caption(rounded));
}

} // namespace brisq
