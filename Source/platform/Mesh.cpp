#include "platform/Mesh.h"

#include <cmath>
#include <numbers>

namespace brisq {
namespace {

using Vertex = MeshGeometry::Vertex;

/// A surface whose `vertexAt(u, v)` runs from 0 to 1, to the right and down as seen from its front.
std::shared_ptr<const MeshGeometry> Grid(int columns, int rows, auto vertexAt) {
    auto geometry = std::make_shared<MeshGeometry>();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto corner = [&](int right, int down) {
                return vertexAt(float(column + right) / columns, float(row + down) / rows);
            };
            geometry->vertices.insert(geometry->vertices.end(), {corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 0),
                                                                 corner(0, 1), corner(1, 1)});
        }
    }
    return geometry;
}

} // namespace

std::shared_ptr<const MeshGeometry> MeshGeometry::Sphere(double radius, int segmentsAround, int segmentsDown) {
    return Grid(segmentsAround, segmentsDown, [r = float(radius)](float u, float v) {
        const float around = 2 * std::numbers::pi_v<float> * u, down = std::numbers::pi_v<float> * v;
        const float x = std::sin(down) * std::sin(around), y = std::cos(down), z = -std::sin(down) * std::cos(around);
        return Vertex{{r * x, r * y, r * z}, {x, y, z}, u, v};
    });
}

std::shared_ptr<const MeshGeometry> MeshGeometry::Plane(double width, double height) {
    return Grid(1, 1, [=](float u, float v) {
        return Vertex{{float(width * (u - 0.5)), float(height * (0.5 - v)), 0}, {0, 0, -1}, u, v};
    });
}

} // namespace brisq
