#pragma once

#include "platform/View3D.h"
#include "platform/backend/TextureCache.h"

namespace brisq::backend {

/// Draws the scene of a 3D view into a texture.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);

    void Render(const View3D& view);
    const gl::Texture& Picture() const { return m_picture; }

private:
    void PrepareTarget(int width, int height, int samples);
    void Draw(const Mesh& mesh);
    void Apply(const Material& material);

    TextureCache& m_textures;
    gl::Program m_program;
    gl::Sampler m_sampler{GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR};
    gl::VertexArray m_vertexArray;
    gl::Buffer m_vertexBuffer;
    gl::Framebuffer m_sampled, m_resolved;
    gl::Renderbuffer m_color, m_depth;
    gl::Texture m_picture;
    int m_samples = 0;
};

} // namespace brisq::backend
