#include "velmo/display/table/CueBallMarker.h"

#include "Main.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/util/Numbers.h"

#include <cmath>

namespace brisq {
namespace {

bool Wanted(const Console& console) {
    if (console.SimStage != Console::SIM_IDLE || !console.HasBall(0) || !console.balls[0]->OnTable() || !PlayersTurn())
        return false;
    // The mobile type is always aiming, and has its strike disc in place of the arrow.
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        return console.bBallInHand;
    return console.cue->select == Cue::AIMING;
}

} // namespace

CueBallMarker::CueBallMarker() : imgArrow("arrowwhite.png", 32, 32, 5, {}, "bih_hand.png"), counter(2 * Random()) {}

void CueBallMarker::Show(bool asHand) {
    imgArrow.AddToRender();
    if (imgArrow.IsOn() == asHand)
        imgArrow.SetOn(!asHand);
}

void CueBallMarker::Process(const Console& console) {
    if (!Wanted(console)) {
        imgArrow.RemoveFromRender();
        return;
    }
    Show(console.bBallInHand);

    counter += 0.07;
    const CVector bob = CVector{1, -1} * std::abs(std::cos(counter));
    const bool held = console.bBallInHand && Main::g_bCueBallGrab;
    CVector offset = CVector{8, -36} + bob * 10;
    if (held)
        offset = {-imgArrow.width / 2, -imgArrow.height / 2};
    else if (console.bBallInHand)
        offset = CVector{0, -36} + bob * 4;

    const Point ball = TableToStage(console.balls[0]->m_P);
    if (!console.bBallInHand)
        offset = ArrowInTable(ball, offset);
    const Point corner = ball + offset;
    imgArrow.SetPosition(corner.x, corner.y);
    imgArrow.SetAlpha(held ? 0.5 : 1);
}

CVector CueBallMarker::ArrowInTable(Point ball, CVector offset) {
    // Up and to the right of a ball by the right or the top cushion, the arrow would reach past the table's edge,
    // which is the window's: there it stands on the other side of the ball, as its mirror image, and points back.
    const Point origin = TableOrigin();
    const bool left = ball.x + offset.x + imgArrow.width > origin.x + Main::_tableWidth;
    const bool below = ball.y + offset.y < origin.y;
    if (left)
        offset.x = -offset.x - imgArrow.width;
    if (below)
        offset.y = -offset.y - imgArrow.height;
    static constexpr const char* ARROWS[2][2] = {{"arrowwhite.png", "arrowwhite_ul.png"},
                                                 {"arrowwhite_dr.png", "arrowwhite_ur.png"}};
    if (const char* arrow = ARROWS[left][below]; imgArrow.image != arrow)
        imgArrow.UpdateTile(arrow);
    return offset;
}

} // namespace brisq
