#pragma once

#include "platform/BitmapData.h"
#include "platform/backend/Handle.h"

#include <cairo.h>

namespace brisq::backend {

/// A Cairo context that paints into bitmap data.
class Canvas {
public:
    explicit Canvas(BitmapData& target);

    cairo_t* Cairo() const { return m_cairo.get(); }

    void SetMatrix(const Matrix& matrix);
    Matrix GetMatrix() const;
    void SetColor(uint32_t rgb, double alpha = 1);
    /// With its edges on whole pixels, and at least one pixel wide and high.
    void FillCrispRect(const Rect& rect);
    void DrawPicture(const BitmapData& picture, bool smoothing);

    /// Puts the matrix, the clip and the pen back when it ends.
    class Saved {
    public:
        explicit Saved(Canvas& canvas) : m_cairo(canvas.Cairo()) { cairo_save(m_cairo); }
        Saved(const Saved&) = delete;
        ~Saved() { cairo_restore(m_cairo); }

    private:
        cairo_t* m_cairo;
    };

private:
    Handle<cairo_t, cairo_destroy> m_cairo;
};

} // namespace brisq::backend
