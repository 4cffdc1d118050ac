#pragma once

#include "platform/Geometry.h"
#include "platform/TextFormat.h"

#include <cstdint>
#include <limits>

namespace brisq {

class DisplayObject;
class Graphics;
class InteractiveObject;

/// A format whose size is cut to whole pixels.
TextFormat Font(const char* font, double size, uint32_t color = 0xFFFFFF);

void FillRoundRect(Graphics& graphics, const Rect& rect, double corner, uint32_t color, double alpha = 1);

/// The edges of an area that `ShiftInside` holds a box to.
enum class Edges { ALL, TOP_AND_SIDES, TOP_LEFT };
/// How far the box moves to lie inside the area at the edges given: it moves in by as much as it runs over one by more
/// than `slack`, and one that runs over both edges of an axis keeps its low edge (its left, its top) inside.
Point ShiftInside(const Rect& box, const Rect& area, Edges edges = Edges::ALL, double slack = 0);
/// The largest scale, at most `most`, at which something of this size fits the area.
double ScaleToFit(const Rect& size, const Rect& area, double most = std::numeric_limits<double>::infinity());
/// The window, in the stage's coordinates.
Rect WindowArea();

/// For an object whose origin is its top-left corner.
void CentreIn(DisplayObject& object, const Rect& area);
/// Scales the object, in proportion, to the largest size that fits the area, and centres it there.
void FitInto(DisplayObject& object, const Rect& area);
/// Keeps the object whole inside the area, given in its parent's coordinates: one larger than the area is drawn
/// smaller, in proportion, and centred on it; one that only runs over an edge moves in by as much. One that lies
/// inside stays as it is.
void KeepInside(DisplayObject& object, const Rect& area);
/// Keeps the object whole inside the window, as `KeepInside` does. For a thing that is not on the display list, or is
/// held to only some edges, `ShiftInside` the `WindowArea`.
void KeepInsideWindow(DisplayObject& object);

/// Makes a button click whenever the pointer enters it, unless it is a dimmed picture button.
void ClickOnHover(InteractiveObject& button, double volume = 0.8);

} // namespace brisq
