#include "platform/backend/Drawing.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Pixels.h"

#include <utility>

namespace brisq::backend {
namespace {

/// How far along its tangents, in radii, a cubic curve's control points lie for it to make a quarter circle.
constexpr double KAPPA = 0.5522847498;

Rect BoxBetween(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Point Towards(Point from, Point to) {
    return {from.x + (to.x - from.x) * KAPPA, from.y + (to.y - from.y) * KAPPA};
}

} // namespace

void Drawing::Clear() {
    *this = {};
}

void Drawing::SetFill(std::optional<Fill> fill) {
    if (!m_layers.back().path.empty() || !m_layers.back().strokes.empty())
        m_layers.emplace_back();
    m_layers.back().fill = std::move(fill);
    m_strokeOpen = false;
}

void Drawing::SetPen(std::optional<Pen> pen) {
    m_pen = pen;
    m_strokeOpen = false;
}

void Drawing::MoveTo(Point point) {
    Append({Segment::MOVE, point});
}

void Drawing::LineTo(Point point) {
    m_onlyRects = false;
    Append({Segment::LINE, point});
}

void Drawing::AddBox(const Rect& box, double radiusX, double radiusY) {
    const Layer& layer = m_layers.back();
    const bool rounded = radiusX > 0 && radiusY > 0;
    if (!rounded && !m_pen && layer.fill && layer.fill->stops.size() == 1 && layer.path.empty())
        m_rects.push_back({box, layer.fill->stops[0].color, layer.fill->stops[0].alpha});
    else
        m_onlyRects = false;

    const double left = box.x, top = box.y, right = box.Right(), bottom = box.Bottom();
    const double rx = rounded ? radiusX : 0, ry = rounded ? radiusY : 0;
    const auto corner = [&](Point entry, Point tip, Point exit) {
        Append({Segment::LINE, entry});
        if (rounded)
            Append({Segment::CURVE, exit, Towards(entry, tip), Towards(exit, tip)});
    };
    MoveTo({left + rx, top});
    corner({right - rx, top}, {right, top}, {right, top + ry});
    corner({right, bottom - ry}, {right, bottom}, {right - rx, bottom});
    corner({left + rx, bottom}, {left, bottom}, {left, bottom - ry});
    corner({left, top + ry}, {left, top}, {left + rx, top});
    Append({Segment::CLOSE, m_position});
}

void Drawing::Append(const Segment& segment) {
    Layer& layer = m_layers.back();
    const Rect extent = segment.kind == Segment::MOVE ? Rect{} : BoxBetween(m_position, segment.end);
    const auto extend = [&](Path& path) {
        if (path.empty() && segment.kind != Segment::MOVE)
            path.push_back({Segment::MOVE, m_position});
        path.push_back(segment);
    };
    if (layer.fill) {
        extend(layer.path);
        layer.bounds = layer.bounds.Union(extent);
        m_bounds = m_bounds.Union(extent);
    }
    if (m_pen) {
        if (!std::exchange(m_strokeOpen, true))
            layer.strokes.push_back({*m_pen});
        extend(layer.strokes.back().path);
        if (segment.kind != Segment::MOVE)
            m_bounds = m_bounds.Union(extent.Inflated(m_pen->thickness / 2, m_pen->thickness / 2));
    }
    m_position = segment.end;
    m_stamp = NewStamp();
}

void Drawing::Trace(Canvas& canvas, const Path& path) {
    cairo_t* cairo = canvas.Cairo();
    cairo_new_path(cairo);
    for (const Segment& s : path) {
        switch (s.kind) {
        case Segment::MOVE:
            cairo_move_to(cairo, s.end.x, s.end.y);
            break;
        case Segment::LINE:
            cairo_line_to(cairo, s.end.x, s.end.y);
            break;
        case Segment::CURVE:
            cairo_curve_to(cairo, s.control1.x, s.control1.y, s.control2.x, s.control2.y, s.end.x, s.end.y);
            break;
        case Segment::CLOSE:
            cairo_close_path(cairo);
            break;
        }
    }
}

void Drawing::PaintFill(Canvas& canvas, const Layer& layer, bool asMask) {
    const Canvas::Saved saved(canvas);
    const Fill& fill = *layer.fill;
    if (asMask) {
        canvas.SetColor(0);
    } else if (fill.stops.size() == 1) {
        canvas.SetColor(fill.stops[0].color, fill.stops[0].alpha);
    } else {
        const Point from = fill.from.value_or(Point{layer.bounds.x, 0});
        const Point to = fill.to.value_or(Point{layer.bounds.Right(), from.y});
        const Handle<cairo_pattern_t, cairo_pattern_destroy> gradient(
            cairo_pattern_create_linear(Sane(from.x), Sane(from.y), Sane(to.x), Sane(to.y)));
        for (const auto& [color, alpha, ratio] : fill.stops)
            cairo_pattern_add_color_stop_rgba(gradient.get(), ratio / 255.0, (color >> 16 & 255) / 255.0,
                                              (color >> 8 & 255) / 255.0, (color & 255) / 255.0, Limit(alpha, 0, 1));
        cairo_set_source(canvas.Cairo(), gradient.get());
    }
    Trace(canvas, layer.path);
    cairo_set_fill_rule(canvas.Cairo(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(canvas.Cairo());
}

// Strokes are whole pixels wide and their straight parts run along the pixel grid, or thin borders would blur.
void Drawing::PaintStroke(Canvas& canvas, const Stroke& stroke) {
    const Canvas::Saved saved(canvas);
    const Matrix matrix = canvas.GetMatrix();
    const double scale = std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
    const int width = std::max(NearestPixel(stroke.pen.thickness * scale), 1);
    const double centre = width % 2 * 0.5;

    Path path = stroke.path;
    const auto snapped = [centre](Point p) { return Point{NearestPixel(p.x) + centre, NearestPixel(p.y) + centre}; };
    Point lastShift;
    for (Segment& segment : path) {
        const Point exact = matrix.Apply(segment.end);
        segment.end = snapped(exact);
        // Each control point follows the end that it belongs to, which keeps the curve smooth.
        const Point shift{segment.end.x - exact.x, segment.end.y - exact.y};
        segment.control1 = matrix.Then(Matrix::Translation(lastShift.x, lastShift.y)).Apply(segment.control1);
        segment.control2 = matrix.Then(Matrix::Translation(shift.x, shift.y)).Apply(segment.control2);
        lastShift = shift;
    }
    canvas.SetMatrix({});
    Trace(canvas, path);
    canvas.SetColor(stroke.pen.color, stroke.pen.alpha);
    cairo_set_line_width(canvas.Cairo(), width);
    cairo_set_line_cap(canvas.Cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_miter_limit(canvas.Cairo(), 1.5);
    cairo_stroke(canvas.Cairo());
}

void Drawing::Paint(Canvas& canvas, bool asMask) const {
    for (const Layer& layer : m_layers) {
        if (layer.fill)
            PaintFill(canvas, layer, asMask);
        if (!asMask)
            for (const Stroke& stroke : layer.strokes)
                PaintStroke(canvas, stroke);
    }
}

bool Drawing::Covers(Point point) const {
    return Hits(point, false);
}

bool Drawing::Shows(Point point) const {
    return Hits(point, true);
}

bool Drawing::Hits(Point point, bool seenOnly) const {
    if (!m_bounds.Contains(point.x, point.y))
        return false;
    if (m_onlyRects)
        return std::ranges::any_of(m_rects, [&](const SolidRect& r) {
            return r.rect.Contains(point.x, point.y) && (!seenOnly || r.alpha > 0);
        });

    const auto seenFill = [&](const Layer& layer) {
        return !seenOnly || (layer.fill &&
                             std::ranges::any_of(layer.fill->stops, [](const GradientStop& s) { return s.alpha > 0; }));
    };
    BitmapData unused(1, 1);
    Canvas canvas(unused);
    cairo_set_fill_rule(canvas.Cairo(), CAIRO_FILL_RULE_EVEN_ODD);
    for (const Layer& layer : m_layers) {
        Trace(canvas, layer.path);
        if (seenFill(layer) && cairo_in_fill(canvas.Cairo(), point.x, point.y))
            return true;
        for (const Stroke& stroke : layer.strokes) {
            if (seenOnly && !(stroke.pen.alpha > 0))
                continue;
            Trace(canvas, stroke.path);
            cairo_set_line_width(canvas.Cairo(), std::max(stroke.pen.thickness, 1.0));
            if (cairo_in_stroke(canvas.Cairo(), point.x, point.y))
                return true;
        }
    }
    return false;
}

std::span<const Artwork::SolidRect> Drawing::AsSolidRects() const {
    return m_onlyRects ? std::span(m_rects) : std::span<const SolidRect>();
}

} // namespace brisq::backend
