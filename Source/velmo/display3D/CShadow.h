#pragma once

#include "velmo/display3D/CBallPlane.h"

namespace brisq {

/// A 3D ball's shadow, on its far side from a light. A larger distance factor keeps it closer to the ball.
class CShadow : public CBallPlane {
public:
    explicit CShadow(Point lightRef = {}, double distanceFactor = 100, double alpha = 0.2)
        : CBallPlane("img/ball_textures/shadow.png", 70, alpha, lightRef, {1 / distanceFactor, 1 / distanceFactor}) {}
};

} // namespace brisq
