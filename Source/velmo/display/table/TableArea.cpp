#include "velmo/display/table/TableArea.h"

#include "Main.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

namespace brisq {

Point TableOrigin() {
    return game::Exists() ? Point{game::OffsetX(), game::OffsetY()} : Point{};
}

Point TableToArea(const CVector& point) {
    return {point.x * Main::VPToScreenTableWidth, point.y * Main::VPToScreenTableHeight};
}

Point TableToStage(const CVector& point) {
    const Point inArea = TableToArea(point);
    return TableOrigin() + CVector{inArea.x, inArea.y};
}

CVector StageToTable(Point point) {
    const CVector inArea = point - TableOrigin();
    return {inArea.x * Main::ScreenToVPTableWidth, inArea.y * Main::ScreenToVPTableHeight};
}

bool PlayersTurn() {
    return Main::tableCtrl && Main::clientShell && Main::tableCtrl->MyShot();
}

CScreenDisplay& ScreenDisplay() {
    return *common::ScreenDisplay();
}

} // namespace brisq
