#include "velmo/display/aiming/CMobileStrike.h"

#include "Main.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"

namespace brisq {
namespace {

constexpr const char* RESTING_IMAGE = "mobileballstrike128x128.png";
constexpr const char* ARMED_IMAGE = "mobileballstrike256x256.png";
constexpr int DISC_LAYER = 5;

// Pixels. Only the resting disc scales with the screen.
constexpr double RESTING_SIZE = 128, ARMED_SIZE = 256, GHOST_SIZE = 140;
constexpr double STRIKE_RADIUS = 0.5 * ARMED_SIZE, SPIN_RADIUS = 0.4 * ARMED_SIZE;

} // namespace

CMobileStrike::CMobileStrike(Console& console)
    : m_console(console), ballStrike(RESTING_IMAGE, RESTING_SIZE, RESTING_SIZE, DISC_LAYER),
      ballStrikeGhost(RESTING_IMAGE, GHOST_SIZE, GHOST_SIZE, DISC_LAYER), beetleRSprite("beetle.png", 64, 64, 6) {}

void CMobileStrike::Hide() {
    // Also when the player leaves in mid-shot, whose end then never comes.
    bStrikeInProgress = false;
    Disarm();
    ballStrike.RemoveFromRender();
}

void CMobileStrike::Resize() {
    const double scale = Main::gameScaleY;
    m_centre = {Main::_screenWidth - 450 * scale, 150 * scale};
    beetleRSprite.SetScale(0.25 * scale, 0.25 * scale);
    LayOutDisc();
}

void CMobileStrike::LayOutDisc() {
    const double size = bActive ? ARMED_SIZE : RESTING_SIZE * Main::gameScaleY;
    ballStrike.SetImage(bActive ? ARMED_IMAGE : RESTING_IMAGE, size, size, DISC_LAYER);
    ballStrike.SetPosition(m_centre.x - size / 2, m_centre.y - size / 2);
}

void CMobileStrike::Process() {
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE && PlayersTurn())
        Show();
    else if (IsShowing())
        Hide();
}

void CMobileStrike::MouseDown(double x, double y) {
    if (m_console.bActiveSim || !ballStrike.MouseDown(x, y))
        return;
    bActive = true;
    LayOutDisc();
    MouseMove(x, y);
}

void CMobileStrike::MouseMove(double x, double y) {
    if (!bActive || bStrikeInProgress)
        return;
    CVector offset = Point{x, y} - m_centre;
    bInsideStrikeRadius = offset.Magnitude() < STRIKE_RADIUS;
    if (offset.Magnitude() < SPIN_RADIUS) {
        const double spinScale = ARMED_SIZE * Main::gameScaleY;
        m_console.drawMiniCam->UpdateCueTip(offset.x, offset.y, spinScale, spinScale);
        ballStrikeGhost.AddToRender();
    } else {
        offset = offset.Normalized() * SPIN_RADIUS;
    }

    // The finger hides the point that it chooses, so the marker shows it on the copy, which is about half the size.
    const Point marker = Point{GHOST_SIZE / 2, GHOST_SIZE / 2} + offset / 2;
    beetleRSprite.SetPosition(marker.x - beetleRSprite.width / 2, marker.y - beetleRSprite.height / 2);
    beetleRSprite.SetDrawn(ballStrikeGhost.IsDrawn() && bInsideStrikeRadius);
}

void CMobileStrike::MouseUp() {
    if (!bActive)
        return;
    const bool strike = bInsideStrikeRadius;
    Disarm();
    if (strike) {
        m_console.drawMiniCam->ResetRaiseCue();
        m_console.drawMiniCam->StrikeBall();
        bStrikeInProgress = true;
    }
    m_console.drawMiniCam->ResetSpin();
}

void CMobileStrike::Disarm() {
    bActive = bInsideStrikeRadius = false;
    ballStrikeGhost.RemoveFromRender();
    beetleRSprite.RemoveFromRender();
    LayOutDisc();
}

} // namespace brisq
