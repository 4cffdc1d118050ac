#pragma once

#include "platform/Geometry.h"

namespace brisq {
class DisplayObject;
class InteractiveObject;
} // namespace brisq

namespace brisq::backend {

/// The topmost sprite or text field, `root` included, that takes the pointer at a point of the stage; null for none.
DisplayObject* FindPointerTarget(InteractiveObject& root, Point stagePoint);

} // namespace brisq::backend
