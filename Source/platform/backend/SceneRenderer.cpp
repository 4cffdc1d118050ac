#include "platform/backend/SceneRenderer.h"

#include <cstddef>

namespace brisq::backend {
namespace {

/// What lies farther than this from the plane z = 0 is not shown.
constexpr float DEPTH_RANGE = 1000;
constexpr int MAX_ANTI_ALIAS = 4;

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 source;
uniform mat4 transform;
uniform vec3 projection;
out vec3 place, facing;
out vec2 uv;
void main() {
    place = (transform * vec4(position, 1.0)).xyz;
    facing = mat3(transform) * normal;
    uv = source;
    gl_Position = vec4(place * projection, 1.0);
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
in vec3 place, facing;
in vec2 uv;
uniform sampler2D picture;
uniform bool textured;
uniform vec3 diffuseColor, specularColor;
uniform float gloss, alpha;
uniform int lightCount;
uniform vec3 lightPlaces[4], lightStrengths[4]; // Diffuse, specular and ambient.
out vec4 pixel;
void main() {
    vec4 surface = textured ? texture(picture, uv) : vec4(diffuseColor, 1.0);
    vec3 n = normalize(facing);
    float lit = lightCount == 0 ? 1.0 : 0.0, shine = 0.0;
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = normalize(lightPlaces[i] - place);
        vec3 halfway = normalize(toLight + vec3(0.0, 0.0, -1.0));
        lit += lightStrengths[i].x * max(dot(n, toLight), 0.0) + lightStrengths[i].z;
        shine += lightStrengths[i].y * pow(max(dot(n, halfway), 0.0), gloss);
    }
    pixel = vec4(min(surface.rgb * min(lit, 1.0) + specularColor * shine, surface.a), surface.a) * alpha;
})";

void SetColor(GLint uniform, uint32_t rgb) {
    glUniform3f(uniform, (rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f);
}

bool IsTranslucent(const Material& material) {
    return material.alphaBlending || material.alpha < 1;
}

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures) : m_textures(textures), m_program(VERTEX_SHADER, FRAGMENT_SHADER) {
    using Vertex = MeshGeometry::Vertex;
    glBindVertexArray(m_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Id());
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, u));
}

void SceneRenderer::PrepareTarget(int width, int height, int samples) {
    if (width == m_picture.Width() && height == m_picture.Height() && samples == m_samples)
        return;
    m_samples = samples;
    m_picture.Resize(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolved.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_picture.Id(), 0);

    glBindFramebuffer(GL_FRAMEBUFFER, m_sampled.Id());
    const auto attach = [&](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(m_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SceneRenderer::Render(const View3D& view) {
    const int width = NearestPixel(Limit(view.viewWidth, 1, BitmapData::MAX_SIDE));
    const int height = NearestPixel(Limit(view.viewHeight, 1, BitmapData::MAX_SIDE));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    PrepareTarget(width, height,
                  view.antiAlias > 0 ? std::min(1 << std::min(view.antiAlias, MAX_ANTI_ALIAS), maxSamples) : 0);

    glBindFramebuffer(GL_FRAMEBUFFER, m_sampled.Id());
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Upside down, as textures keep their top row first; that also mirrors the order of the corners.
    const auto scale = static_cast<float>(2 / view.projectionHeight);
    glUseProgram(m_program.Id());
    glUniform3f(m_program.Uniform("projection"), scale * height / width, -scale, 1 / DEPTH_RANGE);
    glFrontFace(GL_CW);
    glBindVertexArray(m_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Id());
    glBindSampler(0, m_sampler.Id());

    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    for (const bool translucent : {false, true}) {
        glDepthMask(!translucent);
        for (const auto& mesh : view.scene->Meshes())
            if (mesh->visible && mesh->geometry && IsTranslucent(mesh->material) == translucent)
                Draw(*mesh);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved.Id());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SceneRenderer::Draw(const Mesh& mesh) {
    Apply(mesh.material);
    std::array<float, 16> transform;
    std::ranges::copy(mesh.transform.columns, transform.begin());
    glUniformMatrix4fv(m_program.Uniform("transform"), 1, GL_FALSE, transform.data());

    const std::span vertices(mesh.geometry->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void SceneRenderer::Apply(const Material& material) {
    if (material.texture) {
        gl::Texture& texture = m_textures.OfPicture(*material.texture);
        texture.EnsureMipmaps();
        glBindTexture(GL_TEXTURE_2D, texture.Id());
    }
    glUniform1i(m_program.Uniform("textured"), material.texture != nullptr);
    SetColor(m_program.Uniform("diffuseColor"), material.diffuseColor);
    SetColor(m_program.Uniform("specularColor"), material.specularColor);
    glUniform1f(m_program.Uniform("gloss"), float(material.gloss));
    glUniform1f(m_program.Uniform("alpha"), float(Limit(material.alpha, 0, 1)));

    const auto count = static_cast<GLsizei>(std::min(material.lights.size(), Material::MAX_LIGHTS));
    std::array<std::array<float, 3>, Material::MAX_LIGHTS> places{}, strengths{};
    for (GLsizei i = 0; i < count; ++i) {
        const auto& [position, diffuse, specular, ambient] = material.lights[i];
        places[i] = {float(position.x), float(position.y), float(position.z)};
        strengths[i] = {float(diffuse), float(specular * material.specular), float(ambient * material.ambient)};
    }
    glUniform1i(m_program.Uniform("lightCount"), count);
    glUniform3fv(m_program.Uniform("lightPlaces"), count, places[0].data());
    glUniform3fv(m_program.Uniform("lightStrengths"), count, strengths[0].data());
}

} // namespace brisq::backend
