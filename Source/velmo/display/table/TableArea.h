#pragma once

#include "platform/Geometry.h"
#include "velmo/util/CVector.h"

namespace brisq {

class CScreenDisplay;

/// The top-left corner of the table area, on the stage.
Point TableOrigin();
/// A point in table units, in pixels from that corner.
Point TableToArea(const CVector& point);
Point TableToStage(const CVector& point);
CVector StageToTable(Point point);

/// Whether it is the player's turn, in a game or at practice.
bool PlayersTurn();
CScreenDisplay& ScreenDisplay();

inline CVector operator-(Point to, Point from) {
    return {to.x - from.x, to.y - from.y};
}
inline Point operator+(Point point, const CVector& offset) {
    return {point.x + offset.x, point.y + offset.y};
}

} // namespace brisq
