#pragma once

#include "platform/Geometry.h"
#include "platform/Mesh.h"

#include <string_view>

namespace brisq {

/// A translucent square that follows a 3D ball, shifted by a share of the ball's distance from a light.
class CBallPlane {
public:
    std::shared_ptr<Mesh> planeMesh;

    /// Places the plane for a ball at (x, y) of the scene.
    void UpdatePosition(double x, double y, double z = 0);
    void Update(double alpha) { planeMesh->material.alpha = alpha; }

protected:
    /// `shift` is the share on each axis, positive away from the light.
    CBallPlane(std::string_view picture, double side, double alpha, Point lightRef, Point shift);

private:
    Point m_lightRef, m_shift;
};

} // namespace brisq
