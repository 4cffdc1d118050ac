#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string_view>

namespace brisq::assets {

/// Owns an object of a C library, given the function that releases it.
template <typename T, auto RELEASE>
struct Releaser {
    void operator()(T* object) const { RELEASE(object); }
};
template <typename T, auto RELEASE>
using Owned = std::unique_ptr<T, Releaser<T, RELEASE>>;

using Painter = Owned<cairo_t, cairo_destroy>;

/// Pixels with alpha, transparent at first.
class Picture {
public:
    Picture(int width, int height);
    /// Refuses a drawing that does not declare this width and height.
    static Picture FromSvg(std::string_view svg, int width, int height, double density);
    static Picture Load(const std::filesystem::path& png);

    int Width() const;
    int Height() const;

    Painter Paint();
    /// Paints the picture onto `context` with its corner at (x, y), made `scale` times as large.
    void Draw(cairo_t* context, double x, double y, double scale) const;
    cairo_surface_t* Surface() const { return m_surface.get(); }
    /// Copies `source` to (x, y) and repeats its outermost pixels for `border` more on every side.
    void Place(const Picture& source, int x, int y, int border);
    /// As JPEG when the name ends in ".jpg", otherwise as PNG.
    void Save(const std::filesystem::path& path) const;

private:
    explicit Picture(cairo_surface_t* surface);
    bool SavePng(const std::filesystem::path& path) const;
    bool SaveJpeg(const std::filesystem::path& path) const;

    Owned<cairo_surface_t, cairo_surface_destroy> m_surface;
};

} // namespace brisq::assets
