// What the software driver needs at the least for a picture like ours: the floor that the drawn frames are held to.

#include "bench/BenchClient.h"
#include "platform/BitmapData.h"
#include "platform/backend/Gl.h"
#include "platform/backend/TileShaders.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <vector>

namespace brisq::bench {
namespace {

using namespace backend;

struct Vertex {
    float x, y, u, v;
    uint32_t color;
};

/// Two triangles, textured with the whole picture.
void AddQuad(std::vector<Vertex>& vertices, float x, float y, float width, float height) {
    const uint32_t white = 0xffffffff;
    const Vertex corners[] = {{x, y, 0, 0, white},
                              {x + width, y, 1, 0, white},
                              {x, y + height, 0, 1, white},
                              {x + width, y + height, 1, 1, white}};
    for (const int corner : {0, 1, 2, 1, 3, 2})
        vertices.push_back(corners[corner]);
}

/// A full-window background, a table of 900 x 480, and 1,500 tiles of 16 x 16 such as balls, letters and icons, all
/// blended from one texture in one draw call, to a framebuffer of the client's size.
void FloorFrame(benchmark::State& state) {
    constexpr int SMALL = 1500, SIDE = 16;
    const int WIDTH = BenchClient::Window().width, HEIGHT = BenchClient::Window().height;
    BenchClient::Get();

    BitmapData picture(256, 256);
    const std::span<uint32_t> pixels = picture.EditPixels();
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i % 3 == 0 ? 0x80402010 : 0xff336699; // Premultiplied, some of it half transparent.
    gl::Texture texture;
    texture.Load(picture);
    gl::Texture target;
    target.Resize(WIDTH, HEIGHT);
    gl::Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id(), 0);

    std::vector<Vertex> vertices;
    AddQuad(vertices, 0, 0, WIDTH, HEIGHT);
    AddQuad(vertices, 150, 120, 900, 480);
    for (int i = 0; i < SMALL; ++i)
        AddQuad(vertices, float(i * 37 % (WIDTH - SIDE)), float(i * 53 % (HEIGHT - SIDE)), SIDE, SIDE);

    const gl::Program program(TILE_VERTEX_SHADER, TILE_TEXTURED_SHADER);
    const gl::Sampler sampler(GL_LINEAR, GL_LINEAR);
    gl::VertexArray vertexArray;
    gl::Buffer buffer;
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, x));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, u));
    gl::SetAttribute(2, GL_BGRA, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glUseProgram(program.Id());
    glUniform2f(program.Uniform("windowSize"), float(WIDTH), float(HEIGHT));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glBindSampler(0, sampler.Id());
    glViewport(0, 0, WIDTH, HEIGHT);

    for ([[maybe_unused]] auto iteration : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
        glFinish();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state.counters["drawCalls"] = 1;
}
BENCHMARK(FloorFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace brisq::bench
