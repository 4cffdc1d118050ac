#pragma once

#include "platform/Matrix3D.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brisq {

class BitmapData;

/// Triangles that show only from the side where their corners run anticlockwise.
struct MeshGeometry {
    struct Vertex {
        std::array<float, 3> position, normal;
        float u, v;
    };

    std::vector<Vertex> vertices;

    static std::shared_ptr<const MeshGeometry> Sphere(double radius, int segmentsAround, int segmentsDown);
    /// In the x-y plane, centred on the origin and facing the viewer.
    static std::shared_ptr<const MeshGeometry> Plane(double width, double height);
};

/// White light that does not fade with distance.
struct PointLight {
    Vector3D position;
    double diffuse = 1, specular = 1, ambient = 0.04;
};

struct Material {
    static constexpr size_t MAX_LIGHTS = 4;

    std::shared_ptr<const BitmapData> texture;
    uint32_t diffuseColor = 0xFFFFFF; ///< Used when there is no texture.
    std::vector<PointLight> lights;   ///< Without any, the surface shows as it is.
    double gloss = 50, specular = 1, ambient = 1;
    uint32_t specularColor = 0xFFFFFF;
    double alpha = 1;
    bool alphaBlending = false; ///< The texture has clear parts.
};

struct Mesh {
    std::shared_ptr<const MeshGeometry> geometry;
    Material material;
    Matrix3D transform;
    bool visible = true;
};

} // namespace brisq
