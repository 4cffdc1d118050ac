#pragma once

#include "platform/Geometry.h"
#include "velmo/util/CVector.h"

namespace brisq {

/// The top-left corner of the table area, on the stage.
Point TableOrigin();
/// A point in table units, in pixels from that corner.
Point TableToArea(const CVector& point);
Point TableToStage(const CVector& point);
CVector StageToTable(Point point);

/// Whether it is the player's turn, in a game or at practice.
bool PlayersTurn();

} // namespace brisq
