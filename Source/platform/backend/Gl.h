#pragma once

#include "platform/BitmapData.h"
#include "platform/backend/Pixels.h"

#include <epoxy/gl.h>

#include <string_view>
#include <utility>

/// Owners of OpenGL objects. They must end before the context does.
namespace brisq::backend::gl {

enum class Kind { TEXTURE, BUFFER, VERTEX_ARRAY, SAMPLER, FRAMEBUFFER, RENDERBUFFER, PROGRAM };

GLuint Create(Kind kind);
void Destroy(Kind kind, GLuint id);

template <Kind kind>
class Object {
public:
    Object() : m_id(Create(kind)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Destroy(kind, m_id); }

    GLuint Id() const { return m_id; }

private:
    GLuint m_id;
};

using Buffer = Object<Kind::BUFFER>;
using VertexArray = Object<Kind::VERTEX_ARRAY>;
using Framebuffer = Object<Kind::FRAMEBUFFER>;
using Renderbuffer = Object<Kind::RENDERBUFFER>;

class Sampler : public Object<Kind::SAMPLER> {
public:
    Sampler(GLint minFilter, GLint magFilter);
};

class Program : public Object<Kind::PROGRAM> {
public:
    /// The sources are GLSL 3.30 without the version line. Throws std::runtime_error.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    GLint Uniform(const char* name) const { return glGetUniformLocation(Id(), name); }
};

/// Premultiplied colours, the top row first.
class Texture : public Object<Kind::TEXTURE> {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    size_t Bytes() const { return size_t(4) * m_width * m_height; }
    /// Whether every texel is opaque: known only of a texture that was loaded whole.
    bool Opaque() const { return m_opaque; }

    /// Leaves the pixels undefined if the size changes.
    void Resize(int width, int height);
    void Load(const BitmapData& picture);
    /// `area` must lie within the picture, and fit at (x, y).
    void Update(const BitmapData& picture, const PixelRect& area, int x, int y);
    void EnsureMipmaps();

private:
    int m_width = 0, m_height = 0;
    bool m_hasMipmaps = false;
    bool m_opaque = false;
};

/// Points an attribute of the bound vertex array at a member of the bound buffer's vertices.
void SetAttribute(GLuint index, GLint size, GLenum type, size_t stride, size_t offset);

} // namespace brisq::backend::gl
