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

/// Makes a button click whenever the pointer enters it.
void ClickOnHover(InteractiveObject& button, double volume = 0.8);

} // namespace brisq
