#pragma once

#include "platform/Geometry.h"
#include "platform/TextFormat.h"

#include <cstdint>

namespace brisq {

class DisplayObject;
class Graphics;
class InteractiveObject;

/// A format whose size is cut to whole pixels.
TextFormat Font(const char* font, double size, uint32_t color = 0xFFFFFF);

void FillRoundRect(Graphics& graphics, const Rect& rect, double corner, uint32_t color, double alpha = 1);

/// For an object whose origin is its top-left corner.
void CentreIn(DisplayObject& object, const Rect& area);
/// Scales the object, in proportion, to the largest size that fits the area, and centres it there.
void FitInto(DisplayObject& object, const Rect& area);
/// Keeps the object whole inside the area, given in its parent's coordinates: one larger than the area is drawn
/// smaller, in proportion, and centred on it; one that only runs over an edge moves in by as much. One that lies
/// inside stays as it is.
void KeepInside(DisplayObject& object, const Rect& area);
/// Keeps the object whole inside the window, as `KeepInside` does.
void KeepInsideWindow(DisplayObject& object);

/// Makes a button click whenever the pointer enters it, unless it is a dimmed picture button.
void ClickOnHover(InteractiveObject& button, double volume = 0.8);

} // namespace brisq
