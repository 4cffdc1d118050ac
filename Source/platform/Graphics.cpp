#include "platform/Graphics.h"

#include "platform/backend/Drawing.h"
#include "platform/backend/Pixels.h"

namespace brisq {

using backend::Drawing;
using backend::Limit;
using backend::Sane;

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Drawing& Graphics::Edit() {
    if (!m_drawing)
        m_drawing = std::make_unique<Drawing>();
    return *m_drawing;
}

void Graphics::Clear() {
    if (m_drawing)
        m_drawing->Clear();
}

void Graphics::BeginFill(uint32_t color, double alpha) {
    Edit().SetFill(Drawing::Fill{{{color, Limit(alpha, 0, 1)}}});
}

void Graphics::BeginGradientFill(std::vector<GradientStop> stops, std::optional<Point> from, std::optional<Point> to) {
    Edit().SetFill(Drawing::Fill{std::move(stops), from, to});
}

void Graphics::EndFill() {
    Edit().SetFill(std::nullopt);
}

void Graphics::LineStyle(double thickness, uint32_t color, double alpha) {
    constexpr double THICKEST = 255;
    Edit().SetPen(Drawing::Pen{Limit(thickness, 0, THICKEST), color, Limit(alpha, 0, 1)});
}

void Graphics::NoLine() {
    Edit().SetPen(std::nullopt);
}

void Graphics::MoveTo(double x, double y) {
    Edit().MoveTo({Sane(x), Sane(y)});
}

void Graphics::LineTo(double x, double y) {
    Edit().LineTo({Sane(x), Sane(y)});
}

void Graphics::DrawRect(double x, double y, double width, double height) {
    DrawRoundRect(x, y, width, height, 0);
}

void Graphics::DrawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight) {
    const Rect box{Sane(x + std::min(width, 0.0)), Sane(y + std::min(height, 0.0)), Sane(std::abs(width)),
                   Sane(std::abs(height))};
    const double diameterX = Limit(ellipseWidth, 0, ellipseHeight ? box.width : std::min(box.width, box.height));
    const double diameterY = ellipseHeight ? Limit(*ellipseHeight, 0, box.height) : diameterX;
    Edit().AddBox(box, diameterX / 2, diameterY / 2);
}

void Graphics::DrawCircle(double x, double y, double radius) {
    if (radius > 0)
        DrawRoundRect(x - radius, y - radius, 2 * radius, 2 * radius, 2 * radius);
}

Rect Graphics::Bounds() const {
    return m_drawing ? m_drawing->Bounds() : Rect{};
}

bool Graphics::Shows(Point point) const {
    return m_drawing && m_drawing->Shows(point);
}

const backend::Artwork* Graphics::GetArtwork() const {
    return Bounds() == Rect{} ? nullptr : m_drawing.get();
}

} // namespace brisq
