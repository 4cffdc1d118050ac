#include "platform/backend/Gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace brisq::backend::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = "#version 330 core\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

GLuint Create(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        // clang-format off
    case Kind::TEXTURE:      glGenTextures(1, &id); break;
    case Kind::BUFFER:       glGenBuffers(1, &id); break;
    case Kind::VERTEX_ARRAY: glGenVertexArrays(1, &id); break;
    case Kind::SAMPLER:      glGenSamplers(1, &id); break;
    case Kind::FRAMEBUFFER:  glGenFramebuffers(1, &id); break;
    case Kind::RENDERBUFFER: glGenRenderbuffers(1, &id); break;
    case Kind::PROGRAM:      id = glCreateProgram(); break;
        // clang-format on
    }
    return id;
}

void Destroy(Kind kind, GLuint id) {
    switch (kind) {
        // clang-format off
    case Kind::TEXTURE:      glDeleteTextures(1, &id); break;
    case Kind::BUFFER:       glDeleteBuffers(1, &id); break;
    case Kind::VERTEX_ARRAY: glDeleteVertexArrays(1, &id); break;
    case Kind::SAMPLER:      glDeleteSamplers(1, &id); break;
    case Kind::FRAMEBUFFER:  glDeleteFramebuffers(1, &id); break;
    case Kind::RENDERBUFFER: glDeleteRenderbuffers(1, &id); break;
    case Kind::PROGRAM:      glDeleteProgram(id); break;
        // clang-format on
    }
}

Sampler::Sampler(GLint minFilter, GLint magFilter) {
    glSamplerParameteri(Id(), GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(Id(), GL_TEXTURE_MAG_FILTER, magFilter);
    glSamplerParameteri(Id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(Id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Blending two levels blurs; leaning to the larger one wins the sharpness back.
    if (minFilter == GL_LINEAR_MIPMAP_LINEAR)
        glSamplerParameterf(Id(), GL_TEXTURE_LOD_BIAS, -0.4f);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    AttachShader(Id(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(Id(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
    }
}

void Texture::Resize(int width, int height) {
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    m_hasMipmaps = false;
    m_opaque = false;
    glBindTexture(GL_TEXTURE_2D, Id());
    // With the default filter the driver would set memory aside for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
}

void Texture::Load(const BitmapData& picture) {
    Resize(picture.Width(), picture.Height());
    Update(picture, {0, 0, m_width, m_height}, 0, 0);
    m_opaque = !picture.Pixels().empty() &&
               std::ranges::all_of(picture.Pixels(), [](uint32_t pixel) { return pixel >> 24 == 255; });
}

void Texture::Update(const BitmapData& picture, const PixelRect& area, int x, int y) {
    if (area.Empty())
        return;
    m_hasMipmaps = false;
    m_opaque = false;
    glBindTexture(GL_TEXTURE_2D, Id());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, area.Width(), area.Height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    &picture.Pixels()[area.top * picture.Width() + area.left]);
}

void Texture::EnsureMipmaps() {
    if (std::exchange(m_hasMipmaps, true))
        return;
    glBindTexture(GL_TEXTURE_2D, Id());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void SetAttribute(GLuint index, GLint size, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

} // namespace brisq::backend::gl
