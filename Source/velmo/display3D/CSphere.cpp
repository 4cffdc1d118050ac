#include "velmo/display3D/CSphere.h"

#include "platform/Scene.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/Common.h"
#include "velmo/util/CVector.h"
#include "velmo/util/Numbers.h"

#include <numbers>
#include <span>

namespace brisq {
namespace {

struct ShadowLight {
    Point lightRef;
    double distanceFactor, alpha;
};

constexpr ShadowLight THREE_LIGHTS[] = {{{-800, 0}, 50, 0.1}, {{0, 0}, 100, 0.2}, {{800, 0}, 50, 0.1}};

std::span<const ShadowLight> LightsOf(int shadowMode) {
    if (shadowMode == CSphere::ONE_SHADOW)
        return std::span(THREE_LIGHTS).subspan(1, 1);
    return std::span(THREE_LIGHTS).first(shadowMode == CSphere::THREE_SHADOWS ? 3 : 0);
}

} // namespace

CSphere::CSphere(const Mesh& templateMesh, std::shared_ptr<Scene> scene, int shadowMode, int colour)
    : obj(std::make_shared<Mesh>(templateMesh)), m_colour(colour), m_scene(std::move(scene)) {
    m_scene->Add(obj);
    UpdateShadowsOptions(shadowMode);
}

CSphere::~CSphere() {
    RemoveShadows();
    m_scene->Remove(obj);
}

void CSphere::Show(bool show) {
    obj->visible = show;
    for (const auto& shadow : m_shadow)
        if (shadow)
            shadow->planeMesh->visible = show;
}

void CSphere::UpdateTransform(const CVector& position) {
    const CScreenDisplay& screen = *common::ScreenDisplay();
    obj->transform = Matrix3D::Scaling(m_scale);
    obj->transform.Append(m_orientation);
    obj->transform.Append(Matrix3D::Translation({position.x - Console::S2Vx(screen._tableViewWidth / 2),
                                                 Console::S2Vy(screen._tableViewHeight / 2) - position.y}));
    PlaceShadows();
}

void CSphere::InitAdjustOrientation() {
    for (const Vector3D& axis : {Vector3D{1, 0, 0}, Vector3D{0, 1, 0}, Vector3D{0, 0, 1}})
        m_orientation.AppendRotation(2 * std::numbers::pi * Random(), axis);
}

void CSphere::AdjustOrientation(const CVector& to, const CVector& from, const CVector& drift, double spin,
                                double rollLength) {
    constexpr double SHORTEST_ROLL = 0.01;
    CVector forward = to - from + drift;
    forward.y = -forward.y;
    if (const double distance = forward.Magnitude(); distance > SHORTEST_ROLL) {
        const CVector right = forward.Cross({0, 0, 1});
        m_orientation.AppendRotation(distance / rollLength * 10, {right.x, right.y, right.z});
    }
    m_orientation.AppendRotation(spin * 0.1, {0, 0, 1});
}

void CSphere::UpdateShadowsOptions(int shadowMode) {
    RemoveShadows();
    auto shadow = m_shadow.begin();
    for (const auto& [lightRef, distanceFactor, alpha] : LightsOf(shadowMode)) {
        if (!*shadow)
            shadow->emplace(lightRef, distanceFactor, alpha);
        m_scene->Add((*shadow++)->planeMesh);
    }
    PlaceShadows();
    Show(obj->visible);
}

void CSphere::RemoveShadows() {
    for (const auto& shadow : m_shadow)
        if (shadow)
            m_scene->Remove(shadow->planeMesh);
}

void CSphere::PlaceShadows() {
    const Vector3D centre = obj->transform.Position();
    for (auto& shadow : m_shadow)
        if (shadow)
            shadow->UpdatePosition(centre.x, centre.y);
}

} // namespace brisq
