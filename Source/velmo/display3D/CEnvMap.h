#pragma once

#include "velmo/display3D/CBallPlane.h"

namespace brisq {

/// A reflection for a 3D ball, on its near side to a light. The table's balls go without.
class CEnvMap : public CBallPlane {
public:
    explicit CEnvMap(Point lightRef = {}, double distanceFactor = 100, double alpha = 0.5)
        : CBallPlane("img/ball_textures/env.png", 60, alpha, lightRef, {-1 / distanceFactor, -1.5 / distanceFactor}) {}
};

} // namespace brisq
