#include "platform/backend/Silhouette.h"

#include "platform/backend/Artwork.h"
#include "platform/backend/Canvas.h"
#include "platform/backend/Pixels.h"

#include <numeric>

namespace brisq::backend::Silhouette {
namespace {

constexpr double MAX_BLUR = 64;
constexpr int MAX_PASSES = 3;

bool Counts(const DisplayObject& child) {
    return child.visible && !child.IsMask() && child.Alpha() > 0;
}

void PaintFamily(Canvas& canvas, const DisplayObject& object, const Matrix& matrix, bool asMask) {
    if (!IsDrawable(matrix))
        return;
    const Appearance look = object.GetAppearance();
    Matrix snapped = matrix; // As on screen.
    snapped.tx = NearestPixel(matrix.tx);
    snapped.ty = NearestPixel(matrix.ty);
    canvas.SetMatrix(snapped);
    if (look.artwork)
        look.artwork->Paint(canvas, asMask);
    if (look.picture)
        canvas.DrawPicture(*look.picture, look.smoothing);
    for (const auto& child : look.children)
        if (Counts(*child))
            PaintFamily(canvas, *child, child->LocalMatrix().Then(matrix), asMask);
}

/// Averages each row over `width` pixels, the outermost two counting in part, and gives the result transposed.
std::vector<float> BlurRows(const std::vector<float>& rows, int length, int count, double width) {
    const double radius = (Limit(width, 1, MAX_BLUR) - 1) / 2;
    const int whole = static_cast<int>(radius);
    const auto part = static_cast<float>(radius - whole), scale = static_cast<float>(1 / (2 * radius + 1));

    std::vector<float> blurred(rows.size());
    std::vector<float> padded(length + 2 * whole + 2);
    float* const row = padded.data() + whole + 1;
    for (int y = 0; y < count; ++y) {
        std::copy_n(&rows[y * length], length, row);
        float sum = std::accumulate(row, row + whole, 0.0f);
        for (int x = 0; x < length; ++x) {
            sum += row[x + whole] - row[x - whole - 1];
            blurred[x * count + y] = (sum + part * (row[x - whole - 1] + row[x + whole + 1])) * scale;
        }
    }
    return blurred;
}

int Passes(const GlowFilter& glow) {
    return std::clamp(glow.quality, 1, MAX_PASSES);
}

} // namespace

uint64_t Stamp(const DisplayObject& object) {
    const Appearance look = object.GetAppearance();
    uint64_t stamp = Mixed(look.artwork ? look.artwork->Stamp() : 0, look.picture ? look.picture->Stamp() : 0);
    for (const auto& child : look.children)
        if (Counts(*child))
            stamp = Mixed(stamp, Stamp(*child), child->x, child->y, child->scaleX, child->scaleY, child->rotation);
    return stamp;
}

void Paint(BitmapData& target, const DisplayObject& object, const Matrix& matrix, bool asMask) {
    Canvas canvas(target);
    PaintFamily(canvas, object, matrix, asMask);
}

int Reach(const GlowFilter& glow) {
    return Passes(glow) * static_cast<int>(std::ceil(Limit(std::max(glow.blurX, glow.blurY), 1, MAX_BLUR) / 2));
}

void TurnIntoGlow(BitmapData& silhouette, const GlowFilter& glow) {
    const auto pixels = silhouette.EditPixels();
    const int width = silhouette.Width(), height = silhouette.Height();
    std::vector<float> coverage(pixels.size());
    std::ranges::transform(pixels, coverage.begin(), [](uint32_t pixel) { return (pixel >> 24) / 255.0f; });
    for (int pass = 0; pass < Passes(glow); ++pass)
        coverage = BlurRows(BlurRows(coverage, width, height, glow.blurX), height, width, glow.blurY);
    std::ranges::transform(coverage, pixels.begin(), [&](float covered) {
        return Premultiplied(glow.color, Limit(covered * glow.strength, 0, 1) * Limit(glow.alpha, 0, 1));
    });
}

} // namespace brisq::backend::Silhouette
