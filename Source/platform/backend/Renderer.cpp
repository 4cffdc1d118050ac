#include "platform/backend/Renderer.h"

#include "platform/Stage.h"
#include "platform/backend/Composer.h"
#include "platform/backend/SceneRenderer.h"
#include "platform/backend/TileShaders.h"

#include <cstddef>

namespace brisq::backend {
namespace {

constexpr std::string_view SOLID_SHADER = R"(
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

constexpr std::string_view EFFECT_SHADER = R"(
in vec4 tint;
in vec2 uv;
uniform sampler2D picture, mask;
uniform vec4 multiplier, offset;
uniform bool masked;
uniform ivec2 maskCorner;
out vec4 pixel;
void main() {
    vec4 texel = texture(picture, uv);
    vec4 straight = clamp(vec4(texel.rgb / max(texel.a, 0.001), texel.a) * multiplier + offset, 0.0, 1.0);
    float alpha = straight.a * sign(texel.a);
    if (masked)
        alpha *= texelFetch(mask, (ivec2(gl_FragCoord.xy) - maskCorner) * ivec2(1, -1), 0).a;
    pixel = vec4(straight.rgb, 1.0) * alpha * tint;
})";

Renderer* current = nullptr;

} // namespace

Renderer::Renderer(bool offscreen)
    : m_solid(TILE_VERTEX_SHADER, SOLID_SHADER), m_textured(TILE_VERTEX_SHADER, TILE_TEXTURED_SHADER),
      m_effect(TILE_VERTEX_SHADER, EFFECT_SHADER), m_samplers{{{GL_NEAREST, GL_NEAREST},
                                                               {GL_LINEAR, GL_LINEAR},
                                                               {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR}}} {
    if (offscreen)
        m_target.emplace();

    using Vertex = DrawList::Vertex;
    glBindVertexArray(m_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Id());
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, x));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, u));
    gl::SetAttribute(2, GL_BGRA, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    glUseProgram(m_effect.Id());
    glUniform1i(m_effect.Uniform("mask"), 1);
    // Every colour is premultiplied, so this one blend serves all drawing.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

Renderer* Renderer::Current() {
    return current;
}

void Renderer::RenderUnderlay(const View3D& view) {
    if (!m_sceneRenderer)
        m_sceneRenderer = std::make_unique<SceneRenderer>(m_textures);
    m_sceneRenderer->Render(view);
    m_underlay = std::static_pointer_cast<const View3D>(view.shared_from_this());
    m_underlayChanged = true;
}

void Renderer::AddUnderlay(Composer& composer) {
    const auto view = m_underlay.lock();
    if (!view || !view->OnStage())
        return;
    for (const DisplayObject* object = view.get(); object; object = object->Parent())
        if (!object->visible)
            return;
    const Rect area = view->GlobalMatrix().Apply(view->LocalBounds());
    if (view->background)
        composer.AddTexture(m_textures.OfPicture(*view->background), area);
    composer.AddTexture(m_sceneRenderer->Picture(), area);
}

bool Renderer::Compose(const Stage& stage, int width, int height, double pixelScale, const Framing& framing) {
    // The two lists take turns and keep their memory, so that a frame allocates nothing.
    std::swap(m_list, m_previous);
    m_list.width = std::clamp(width, 1, BitmapData::MAX_SIDE);
    m_list.height = std::clamp(height, 1, BitmapData::MAX_SIDE);
    const PixelRect whole{0, 0, m_list.width, m_list.height};
    m_list.stageArea = framing.stage.Empty() ? whole : framing.stage.Within(whole);
    m_list.backdrop = framing.backdrop;
    m_list.background = stage.color;
    m_list.batches.clear();
    m_list.vertices.clear();

    Composer composer(m_list, m_textures, pixelScale);
    AddUnderlay(composer);
    composer.Add(stage);
    const bool texturesChanged = m_textures.EndFrame();
    return std::exchange(m_underlayChanged, false) || texturesChanged || m_list != m_previous;
}

void Renderer::BindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_target ? m_target->framebuffer.Id() : 0);
    if (m_target && (m_target->color.Width() != m_list.width || m_target->color.Height() != m_list.height)) {
        m_target->color.Resize(m_list.width, m_list.height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_target->color.Id(), 0);
    }
    glViewport(0, 0, m_list.width, m_list.height);
}

void Renderer::Draw() {
    BindTarget();
    const auto clear = [](uint32_t color) {
        glClearColor((color >> 16 & 255) / 255.0f, (color >> 8 & 255) / 255.0f, (color & 255) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    const PixelRect& area = m_list.stageArea;
    if (area != PixelRect{0, 0, m_list.width, m_list.height}) {
        clear(m_list.backdrop);
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.left, m_list.height - area.bottom, area.Width(), area.Height());
    }
    clear(m_list.background);

    for (const gl::Program* program : {&m_solid, &m_textured, &m_effect}) {
        glUseProgram(program->Id());
        glUniform2f(program->Uniform("windowSize"), float(m_list.width), float(m_list.height));
    }
    glBindVertexArray(m_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(m_list.vertices).size_bytes()),
                 m_list.vertices.data(), GL_STREAM_DRAW);

    glEnable(GL_SCISSOR_TEST);
    m_drawCalls = 0;
    int first = 0;
    for (const auto& [state, vertexCount] : m_list.batches) {
        if (vertexCount == 0)
            continue;
        Apply(state);
        glDrawArrays(GL_TRIANGLES, first, vertexCount);
        first += vertexCount;
        ++m_drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glFlush();
}

void Renderer::Apply(const DrawList::State& state) {
    glScissor(state.clip.left, m_list.height - state.clip.bottom, state.clip.Width(), state.clip.Height());
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, m_samplers[state.filter].Id());
    if (state.opaque)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
    if (state.effect != DrawList::Effect{})
        ApplyEffect(state.effect);
    else
        glUseProgram(state.texture ? m_textured.Id() : m_solid.Id());
}

void Renderer::ApplyEffect(const DrawList::Effect& effect) {
    const ColorTransform& c = effect.color;
    glUseProgram(m_effect.Id());
    glUniform4f(m_effect.Uniform("multiplier"), float(c.redMultiplier), float(c.greenMultiplier),
                float(c.blueMultiplier), float(c.alphaMultiplier));
    glUniform4f(m_effect.Uniform("offset"), float(c.redOffset / 255), float(c.greenOffset / 255),
                float(c.blueOffset / 255), float(c.alphaOffset / 255));
    glUniform1i(m_effect.Uniform("masked"), effect.mask != 0);
    glUniform2i(m_effect.Uniform("maskCorner"), effect.maskArea.left, m_list.height - 1 - effect.maskArea.top);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, effect.mask);
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::Finish() {
    glFinish();
}

std::shared_ptr<BitmapData> Renderer::ReadBack() {
    const int width = m_list.width, height = m_list.height;
    auto picture = std::make_shared<BitmapData>(width, height);
    uint32_t* pixels = picture->EditPixels().data();
    // OpenGL counts rows from the bottom.
    for (int y = 0; y < height; ++y)
        glReadPixels(0, height - 1 - y, width, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels + y * width);
    return picture;
}

} // namespace brisq::backend
