#pragma once

#include "velmo/display3D/CShadow.h"

#include <array>
#include <memory>
#include <optional>

namespace brisq {

class Scene;
struct CVector;

/// One ball of the 3D view: its mesh, its orientation and the shadow planes under it. They leave the scene with it.
/// The scene's origin is the middle of the table area, and its y runs the other way from the table's.
class CSphere {
public:
    enum ShadowMode { NO_SHADOW, ONE_SHADOW, THREE_SHADOWS };

    CSphere(const Mesh& templateMesh, std::shared_ptr<Scene> scene, int shadowMode, int colour = -1);
    CSphere(const CSphere&) = delete;
    ~CSphere();

    const std::shared_ptr<Mesh> obj;
    const int m_colour;

    void Show(bool show);
    /// Moves the sphere and its shadows to a position in table units.
    void UpdateTransform(const CVector& position);
    /// Shows from the next UpdateTransform on.
    void Scale(double scale) { m_scale = scale; }
    void Alpha(double alpha) { obj->material.alpha = alpha; }

    /// Adds a random turn about each axis.
    void InitAdjustOrientation();
    /// Rolls the ball along `to` - `from` + `drift`, a tenth of `rollLength` to the radian, and spins it about z.
    void AdjustOrientation(const CVector& to, const CVector& from, const CVector& drift, double spin,
                           double rollLength);

    /// An unknown mode shows no shadow.
    void UpdateShadowsOptions(int shadowMode);

private:
    void RemoveShadows();
    void PlaceShadows();

    std::shared_ptr<Scene> m_scene;
    Matrix3D m_orientation;
    double m_scale = 1;
    std::array<std::optional<CShadow>, 3> m_shadow; ///< Each is made by the first mode that needs it, and then kept.
};

} // namespace brisq
