#include "Picture.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace brisq::assets {
namespace {

constexpr int JPEG_QUALITY = 95;
/// The slowest and tightest level: the packer runs once, the client opens the pictures at every start.
constexpr int DEFLATE_LEVEL = 12;

void AppendBigEndian(std::string& bytes, uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<char>(value >> shift));
}

void AppendChunk(std::string& png, const char* type, std::string_view data) {
    AppendBigEndian(png, static_cast<uint32_t>(data.size()));
    const size_t typeAt = png.size();
    png.append(type, 4);
    png.append(data);
    AppendBigEndian(png, libdeflate_crc32(0, &png[typeAt], 4 + data.size()));
}

[[noreturn]] void Throw(GError* error) {
    const Owned<GError, g_error_free> owner(error);
    throw std::runtime_error(error->message);
}

} // namespace

Picture::Picture(cairo_surface_t* surface) : m_surface(surface) {
    if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

Picture::Picture(int width, int height) : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Picture Picture::FromSvg(std::string_view svg, int width, int height, double density) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!drawing)
        Throw(error);

    double drawnWidth = 0;
    double drawnHeight = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &drawnWidth, &drawnHeight);
    if (drawnWidth != width || drawnHeight != height)
        throw std::runtime_error(
            fmt::format("listed as {}x{} but drawn {:g}x{:g}", width, height, drawnWidth, drawnHeight));

    Picture picture(static_cast<int>(std::lround(width * density)), static_cast<int>(std::lround(height * density)));
    const Painter painter = picture.Paint();
    cairo_scale(painter.get(), picture.Width() / drawnWidth, picture.Height() / drawnHeight);
    const RsvgRectangle viewport{0, 0, drawnWidth, drawnHeight};
    if (!rsvg_handle_render_document(drawing.get(), painter.get(), &viewport, &error))
        Throw(error);
    return picture;
}

Picture Picture::Load(const std::filesystem::path& png) {
    return Picture(cairo_image_surface_create_from_png(png.string().c_str()));
}

int Picture::Width() const {
    return cairo_image_surface_get_width(m_surface.get());
}

int Picture::Height() const {
    return cairo_image_surface_get_height(m_surface.get());
}

Painter Picture::Paint() {
    return Painter(cairo_create(m_surface.get()));
}

void Picture::Draw(cairo_t* context, double x, double y, double scale) const {
    cairo_save(context);
    cairo_translate(context, x, y);
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, m_surface.get(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

void Picture::Place(const Picture& source, int x, int y, int border) {
    const Painter painter = Paint();
    cairo_set_source_surface(painter.get(), source.m_surface.get(), x, y);
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(painter.get(), x - border, y - border, source.Width() + 2 * border, source.Height() + 2 * border);
    cairo_fill(painter.get());
}

void Picture::Save(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    if (!(path.extension() == ".jpg" ? SaveJpeg(path) : SavePng(path)))
        throw std::runtime_error("cannot write " + path.string());
}

bool Picture::SavePng(const std::filesystem::path& path) const {
    cairo_surface_flush(m_surface.get());
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(m_surface.get()));
    const int width = Width(), height = Height();
    const size_t stride = size_t(cairo_image_surface_get_stride(m_surface.get())) / 4;
    // Every row unfiltered, which the client reads several times as fast as filtered rows. The colours are divided by
    // alpha, rounded to nearest.
    std::string rows;
    rows.reserve(size_t(height) * (1 + 4 * size_t(width)));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = pixels[size_t(y) * stride + size_t(x)], alpha = pixel >> 24;
            for (const int shift : {16, 8, 0})
                rows.push_back(static_cast<char>(alpha == 0 ? 0 : ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
            rows.push_back(static_cast<char>(alpha));
        }
    }
    const Owned<libdeflate_compressor, libdeflate_free_compressor> compressor(
        libdeflate_alloc_compressor(DEFLATE_LEVEL));
    std::string compressed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()), '\0');
    compressed.resize(
        libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), compressed.data(), compressed.size()));
    if (compressed.empty())
        return false;

    constexpr char SIGNATURE[] = "\x89PNG\r\n\x1a\n";
    constexpr char DEPTH = 8, RGBA = 6;
    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(width));
    AppendBigEndian(header, static_cast<uint32_t>(height));
    header += {DEPTH, RGBA, 0, 0, 0}; // Deflate, the only filter method, not interlaced.
    std::string png(SIGNATURE, sizeof SIGNATURE - 1);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    return static_cast<bool>(file.write(png.data(), static_cast<std::streamsize>(png.size())));
}

bool Picture::SaveJpeg(const std::filesystem::path& path) const {
    cairo_surface_flush(m_surface.get());
    // Rows of 32-bit pixels have no padding.
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(m_surface.get()));
    std::vector<uint8_t> rgb;
    for (int i = 0, count = Width() * Height(); i < count; ++i) {
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<uint8_t>(pixels[i] >> shift));
    }
    return stbi_write_jpg(path.string().c_str(), Width(), Height(), 3, rgb.data(), JPEG_QUALITY) != 0;
}

} // namespace brisq::assets
