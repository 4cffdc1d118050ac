// A ball under the pointer, and the cue ball in hand.
#include "velmo/display/table/Ball.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/uI/MouseCtrl.h"
#include "velmo/util/Numbers.h"

#include <algorithm>

namespace brisq {

namespace {

constexpr const char* REFUSAL = "Cue-Ball cannot be placed there.";
constexpr int REFUSAL_FRAMES = 120;

/// A finger is less exact than a mouse.
constexpr double TOUCH_REACH = 2.5;

void RefusePlace() {
    ChatLine(REFUSAL, "990033");
    game::ShowSecondLine(REFUSAL, game::SecondLine::CLOTH, REFUSAL_FRAMES, Main::gameScaleY);
}

} // namespace

void Ball::MouseDown(double px, double py) {
    if (!Under(px, py) || !Main::tableCtrl->MyShot() || game::ShopDlg()->IsShowing())
        return;

    Console& console = *game::TheConsole();
    if (Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE) {
        game::ShopDlg()->Show(false); // It may still be sliding in.
        Click(px, py);
        game::SetBallMouseDown(true);
        console.cue->UpdateXY();
        console.cue->UpdatePlayersCue();
    } else if (m_idx == 0 && console.bBallInHand) {
        game::SetBallMouseDown(true);
        common::SetCueBallGrab(true);
    }
}

void Ball::MouseMove(double px, double py) {
    m_bMouseOver = Under(px, py);
    if (m_idx != 0 || !m_picture)
        return;
    Main::g_bMouseOverCueBall = m_bMouseOver;
    m_picture->MouseMove(px, py, false, !m_bMouseOver);
}

void Ball::MouseUp() {
    if (OnTable())
        game::SetBallMouseDown(false);
}

void Ball::Click(double px, double py) {
    if (!Main::tableCtrl->GetSimEnd(common::MyTableIdx()))
        return;
    Console& console = *game::TheConsole();
    console.cue->SetBallSelect(m_idx);
    console.mouseCtrl->Click(px, py);
}

bool Ball::Under(double px, double py) const {
    const CVector point = {Console::S2Vx(px - game::OffsetX()), Console::S2Vy(py - game::OffsetY())};
    const double reach = Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE ? TOUCH_REACH : 1;
    return OnTable() && (point - m_P).Magnitude() <= physics::BALL_RADIUS * reach;
}

void Ball::SetPosition(int areaX, int areaY) {
    using namespace physics;
    if (areaX != -1)
        m_P.x = std::clamp(Console::S2Vx(areaX), BED_LEFT + BALL_RADIUS, BED_RIGHT - BALL_RADIUS);
    if (areaY != -1)
        m_P.y = std::clamp(Console::S2Vy(areaY), BED_TOP + BALL_RADIUS, BED_BOTTOM - BALL_RADIUS);
    PlacePictures();
}

void Ball::CueBallGrab() {
    g_CubBallGrab = Main::g_bCueBallGrab = true;
}

void Ball::ProcessTriggered() {
    if (g_CubBallGrab) {
        SetPosition(ToInt(common::MouseX() - game::OffsetX()), ToInt(common::MouseY() - game::OffsetY()));
    }
}

void Ball::CueBallRelease() {
    if (!g_CubBallGrab)
        return;
    if (physics::InsideD(m_P) && !game::TheConsole()->CueBallColideWithObjectBall()) {
        m_placed = m_P;
        server::Send().SendServerCueBall();
    } else {
        RefusePlace();
    }
    CancelGrab();
}

void Ball::CancelGrab() {
    if (g_CubBallGrab) {
        m_P = m_placed;
        PlacePictures();
    }
    g_CubBallGrab = Main::g_bCueBallGrab = false;
    common::SetCueBallGrab(false);
}

} // namespace brisq
