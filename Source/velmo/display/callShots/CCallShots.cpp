#include "velmo/display/callShots/CCallShots.h"

#include "Main.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawSightLine.h"
#include "velmo/display/callShots/CCallShotPocket.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/physics/Table.h"
#include "velmo/uI/MouseCtrl.h"

#include <utility>

namespace brisq {

CCallShots::CCallShots(Console& console) : m_console(console), _pocket(physics::POCKETS.size()) {
    for (auto& marker : _pocket)
        marker = std::make_shared<CCallShotPocket>();
}

void CCallShots::Init() {
    SetCallShots(false);
    _pocketIdx = NO_POCKET;
    Clear();
    Show();
}

void CCallShots::SetCallShots(bool on) {
    _bCallShots = on;
    RemoveChildren();
    if (on) {
        for (const auto& marker : _pocket)
            AddChild(marker);
    }
}

void CCallShots::ReSize() {
    MoveTo(TableOrigin().x, TableOrigin().y);
    for (size_t i = 0; i < _pocket.size(); ++i) {
        const Point centre = TableToArea(physics::POCKETS[i].m_pos);
        _pocket[i]->MoveTo(centre.x, centre.y);
    }
}

void CCallShots::Check() {
    _pocketIdx = NO_POCKET;
    if (std::exchange(bCheck, true) || !_bCallShots)
        return;
    const int pocket = PocketOnSightLine();
    CallPocket(pocket);
    if (pocket == NO_POCKET && Main::g_bContrlType != Main::CONTROL_TYPE_MOBILE)
        ChatLine("Click pocket to call shot", "AA2222");
}

int CCallShots::PocketOnSightLine() const {
    const DrawSightLine& line = *m_console.drawSightLineCueBall;
    int best = NO_POCKET;
    double bestFit = CCallShotPocket::OFF_LINE;
    for (int i = 0; i < std::ssize(_pocket); ++i) {
        if (const double fit = _pocket[i]->CheckSightLine(line.p1, line.p2); fit > bestFit) {
            best = i;
            bestFit = fit;
        }
    }
    return best;
}

void CCallShots::CallPocket(int pocketIdx) {
    if (m_console.cue->select == Cue::AIMING)
        return;
    _pocketIdx = pocketIdx;
    const bool called = pocketIdx >= 0 && pocketIdx < std::ssize(_pocket);
    if (called && Main::g_bContrlType == Main::CONTROL_TYPE_PC_BASIC && m_console.mouseCtrl->m_bShotLocked)
        m_console.mouseCtrl->StrikeBall();
}

} // namespace brisq
