#include "velmo/display/aiming/DrawSightLine.h"

#include "Main.h"
#include "velmo/display/aiming/Angles.h"
#include "velmo/display/table/TableArea.h"

namespace brisq {
namespace {

constexpr double LINE_THICKNESS = 32, MIN_BEAM_THICKNESS = 3.2, BEAM_PER_SPREAD = 10; // Pixels.
constexpr double FAR_POINT_DISTANCE = 2000;

} // namespace

DrawSightLine::DrawSightLine()
    : torchRSprite("torch.png", 1024, 32, 6), torchLineRSprite("torchline.png", 1024, 32, 6) {}

void DrawSightLine::UpdateSightLine(Point start, double angle, double spread) {
    const CVector direction = UnitVector(angle + 180);
    const Point onStage = TableOrigin() + CVector{start.x, start.y};
    const auto lay = [&](CRenderSprite& tile, double thickness) {
        // A tile turns about its corner, and it is the middle that must run through the start.
        const Point corner = onStage + LeftOf(direction) * (thickness / 2);
        tile.SetSize(Main::_screenWidth, thickness);
        tile.SetPosition(corner.x, corner.y);
        tile.SetRotation((angle + 180) * DEG2RAD);
    };
    lay(torchRSprite, MIN_BEAM_THICKNESS + BEAM_PER_SPREAD * spread);
    lay(torchLineRSprite, LINE_THICKNESS);
    Show(true);

    p1 = start;
    p2 = start + direction * FAR_POINT_DISTANCE;
}

void DrawSightLine::Show(bool show) {
    torchRSprite.SetDrawn(show);
    torchLineRSprite.SetDrawn(show);
}

} // namespace brisq
