#include "platform/backend/Canvas.h"

#include "platform/backend/Pixels.h"

namespace brisq::backend {
namespace {

Handle<cairo_surface_t, cairo_surface_destroy> SurfaceOver(const BitmapData& picture) {
    // Cairo has no read-only surfaces; it writes only to the target of a context.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.Pixels().data()));
    return Handle<cairo_surface_t, cairo_surface_destroy>(cairo_image_surface_create_for_data(
        bytes, CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height(), picture.Width() * 4));
}

} // namespace

Canvas::Canvas(BitmapData& target) : m_cairo(cairo_create(SurfaceOver(target).get())) {
    target.EditPixels();
}

void Canvas::SetMatrix(const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(Cairo(), &matrix);
}

Matrix Canvas::GetMatrix() const {
    cairo_matrix_t m;
    cairo_get_matrix(Cairo(), &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void Canvas::SetColor(uint32_t rgb, double alpha) {
    cairo_set_source_rgba(Cairo(), (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

void Canvas::FillCrispRect(const Rect& rect) {
    const Saved saved(*this);
    if (const Matrix matrix = GetMatrix(); IsUpright(matrix)) {
        const auto pixels = PixelRect::Nearest(matrix.Apply(rect));
        SetMatrix({});
        cairo_rectangle(Cairo(), pixels.left, pixels.top, std::max(pixels.Width(), 1), std::max(pixels.Height(), 1));
    } else {
        cairo_rectangle(Cairo(), rect.x, rect.y, rect.width, rect.height);
    }
    cairo_fill(Cairo());
}

void Canvas::DrawPicture(const BitmapData& picture, bool smoothing) {
    if (picture.Pixels().empty())
        return;
    const Saved saved(*this);
    cairo_set_source_surface(Cairo(), SurfaceOver(picture).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(Cairo()), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Without padding, the edge of an enlarged picture would fade out.
    cairo_pattern_set_extend(cairo_get_source(Cairo()), CAIRO_EXTEND_PAD);
    cairo_rectangle(Cairo(), 0, 0, picture.Width(), picture.Height());
    cairo_clip(Cairo());
    cairo_paint(Cairo());
}

} // namespace brisq::backend
