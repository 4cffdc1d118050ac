#pragma once

#include "platform/backend/DrawList.h"
#include "platform/backend/TextureCache.h"

#include <array>

namespace brisq {
class Stage;
class View3D;
} // namespace brisq

namespace brisq::backend {

class Composer;
class SceneRenderer;

/// Where the stage lies in a picture, and what shows beyond it.
struct Framing {
    PixelRect stage; ///< Empty for all of the picture.
    uint32_t backdrop = 0;
};

/// Draws a stage with OpenGL. It needs a current context for all of its life.
class Renderer {
public:
    /// An offscreen renderer draws to a framebuffer of its own.
    explicit Renderer(bool offscreen);
    ~Renderer();
    /// Null while there is none.
    static Renderer* Current();

    TextureCache& Textures() { return m_textures; }

    void RenderUnderlay(const View3D& view);

    /// Prepares the next picture, and returns whether it differs from the one before.
    bool Compose(const Stage& stage, int width, int height, double pixelScale, const Framing& framing = {});
    void Draw();
    void Finish();
    std::shared_ptr<BitmapData> ReadBack();
    int DrawCalls() const { return m_drawCalls; }

private:
    struct Target {
        gl::Framebuffer framebuffer;
        gl::Texture color;
    };

    void AddUnderlay(Composer& composer);
    void BindTarget();
    void Apply(const DrawList::State& state);
    void ApplyEffect(const DrawList::Effect& effect);

    TextureCache m_textures;
    std::optional<Target> m_target;
    gl::Program m_solid, m_textured, m_effect;
    std::array<gl::Sampler, 3> m_samplers; ///< By DrawList::Filter.
    gl::VertexArray m_vertexArray;
    gl::Buffer m_vertexBuffer;
    DrawList m_list, m_previous;
    int m_drawCalls = 0;

    std::unique_ptr<SceneRenderer> m_sceneRenderer; ///< Made when a 3D view is first rendered.
    std::weak_ptr<const View3D> m_underlay;
    bool m_underlayChanged = false;
};

} // namespace brisq::backend
