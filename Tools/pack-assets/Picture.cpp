#include "Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace brisq::assets {
namespace {

constexpr int JPEG_QUALITY = 95;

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
    const bool saved = path.extension() == ".jpg"
                           ? SaveJpeg(path)
                           : cairo_surface_write_to_png(m_surface.get(), path.string().c_str()) == CAIRO_STATUS_SUCCESS;
    if (!saved)
        throw std::runtime_error("cannot write " + path.string());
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
