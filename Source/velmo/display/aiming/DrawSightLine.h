#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"

namespace brisq {

/// One aiming line: a thin line inside a beam that widens with the error of the shot.
class DrawSightLine {
public:
    DrawSightLine();

    Point p1, p2; ///< The start of the last line and a point far along it, in pixels of the table area.

    /// Shows the line from `start`, in pixels of the table area, running opposite to `angle` degrees.
    void UpdateSightLine(Point start, double angle, double spread);
    void Show(bool show);
    bool IsShowing() const { return torchRSprite.IsDrawn(); }
    /// The beam, as thick as the spread asks.
    const CRenderSprite& Beam() const { return torchRSprite; }

private:
    CRenderSprite torchRSprite, torchLineRSprite;
};

} // namespace brisq
