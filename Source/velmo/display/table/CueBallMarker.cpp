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

    const Point corner = TableToStage(console.balls[0]->m_P) + offset;
    imgArrow.SetPosition(corner.x, corner.y);
    imgArrow.SetAlpha(held ? 0.5 : 1);
}

} // namespace brisq
