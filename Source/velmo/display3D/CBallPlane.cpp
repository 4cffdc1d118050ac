#include "velmo/display3D/CBallPlane.h"

#include "platform/AssetLibrary.h"

namespace brisq {

CBallPlane::CBallPlane(std::string_view picture, double side, double alpha, Point lightRef, Point shift)
    : planeMesh(std::make_shared<Mesh>()), m_lightRef(lightRef), m_shift(shift) {
    planeMesh->geometry = MeshGeometry::Plane(side, side);
    planeMesh->material = {.texture = AssetLibrary::GetBitmapData(picture), .alpha = alpha, .alphaBlending = true};
}

void CBallPlane::UpdatePosition(double x, double y, double z) {
    planeMesh->transform =
        Matrix3D::Translation({x + (x - m_lightRef.x) * m_shift.x, y + (y - m_lightRef.y) * m_shift.y, z});
}

} // namespace brisq
