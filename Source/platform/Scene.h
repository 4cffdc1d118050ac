#pragma once

#include "platform/Mesh.h"

#include <algorithm>

namespace brisq {

/// The meshes that a 3D view shows. Adding one twice, or removing one that is not there, is harmless.
class Scene {
public:
    void Add(std::shared_ptr<const Mesh> mesh) {
        if (!Contains(mesh))
            m_meshes.push_back(std::move(mesh));
    }
    void Remove(const std::shared_ptr<const Mesh>& mesh) { std::erase(m_meshes, mesh); }
    bool Contains(const std::shared_ptr<const Mesh>& mesh) const { return std::ranges::count(m_meshes, mesh) > 0; }
    const std::vector<std::shared_ptr<const Mesh>>& Meshes() const { return m_meshes; }

private:
    std::vector<std::shared_ptr<const Mesh>> m_meshes;
};

} // namespace brisq
