#include "velmo/display/chalkLines/CChalkLines.h"

#include "Main.h"
#include "velmo/display/aiming/Angles.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/chalkLines/CChalkLinesObj.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/physics/Table.h"
#include "velmo/uI/MouseCtrl.h"

#include <algorithm>

namespace brisq {
namespace {

// A strike leaves a mark when it exceeds all three.
constexpr int DETAIL_THRESHOLD = 3;
constexpr double SCREW_THRESHOLD = 0.3, POWER_THRESHOLD = 15;

} // namespace

CChalkLines::CChalkLines(Console& console) : m_console(console) {
    mouseEnabled = false;
    AddEventListener(Event::MOUSE_DOWN, this, &CChalkLines::OnMouseDown);
}

void CChalkLines::CreateChalkLine(const CVector& aim, const CVector& ball, const CVector& tip, double power) {
    const double screw = -tip.y;
    if (Main::g_graphicsDetail <= DETAIL_THRESHOLD || screw <= SCREW_THRESHOLD || power <= POWER_THRESHOLD)
        return;
    if (!Rect{0, 0, physics::TABLE_WIDTH, physics::TABLE_HEIGHT}.Contains(ball.x, ball.y))
        return;

    const CVector forward = CVector{aim.x - ball.x, aim.y - ball.y}.Normalized();
    const CVector across = LeftOf(forward), halfBase = across * (2 * Main::_scaleFactor);
    const Point base = TableToArea(ball);
    const Point point = base + forward * ((std::min(power, 100.0) * 0.35 + 3) * Main::_scaleFactor);
    Add<CChalkLinesObj>(std::array{base + halfBase, point + across, point + -across, base + -halfBase},
                        (screw - SCREW_THRESHOLD) / 2);
}

void CChalkLines::Resize() {
    MoveTo(TableOrigin().x, TableOrigin().y);
    ClearChalkLines();
}

void CChalkLines::OnMouseDown(const Event& event) {
    if (m_console.cue->select != Cue::SHOT_SET)
        m_console.mouseCtrl->Click(event.stageX, event.stageY);
}

} // namespace brisq
