#include "platform/BitmapData.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Pixels.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>
#include <vector>

namespace brisq {

using backend::PixelRect;

namespace {

PixelRect Whole(const BitmapData& picture) {
    return {0, 0, picture.Width(), picture.Height()};
}

/// Calls `change(pixel, x, y)` for every pixel of `rect` that the picture has.
void ChangePixels(BitmapData& picture, const Rect& rect, auto change) {
    const PixelRect area = PixelRect::Nearest(rect).Within(Whole(picture));
    uint32_t* pixels = picture.EditPixels().data();
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            change(pixels[y * picture.Width() + x], x, y);
}

uint32_t Filtered(uint32_t pixel, const ColorMatrixFilter& filter) {
    const uint32_t argb = backend::Straight(pixel);
    const double red = argb >> 16 & 255, green = argb >> 8 & 255, blue = argb & 255, alpha = argb >> 24;
    const auto channel = [&](size_t row) {
        const double* m = &filter.matrix[row * 5];
        return static_cast<uint32_t>(
            backend::Limit(m[0] * red + m[1] * green + m[2] * blue + m[3] * alpha + m[4], 0, 255) + 0.5);
    };
    return backend::Premultiplied(channel(3) << 24 | channel(0) << 16 | channel(1) << 8 | channel(2));
}

/// A function of a colour whose results are remembered by colour, for the pictures here repeat their colours. A slot
/// holds a colour and its result; every slot starts out right for transparent black.
template <class Change>
class ColourMemo {
public:
    /// `pixels`: about how many will be looked up, so that a small picture does not set up a large table.
    ColourMemo(Change change, size_t pixels)
        : m_change(change), m_bits(std::clamp(int(std::bit_width(pixels)), MIN_BITS, MAX_BITS)),
          m_slots(size_t(1) << m_bits, {0, change(0)}) {}

    uint32_t operator()(uint32_t colour) {
        auto& [known, result] = m_slots[colour * 2654435761U >> (32 - m_bits)];
        if (known != colour)
            std::tie(known, result) = std::pair(colour, m_change(colour));
        return result;
    }

private:
    static constexpr int MIN_BITS = 4, MAX_BITS = 14;
    Change m_change;
    int m_bits;
    std::vector<std::pair<uint32_t, uint32_t>> m_slots;
};

ColorMatrixFilter AsFilter(const ColorTransform& t) {
    return {{t.redMultiplier,
             0,
             0,
             0,
             t.redOffset, //
             0,
             t.greenMultiplier,
             0,
             0,
             t.greenOffset, //
             0,
             0,
             t.blueMultiplier,
             0,
             t.blueOffset, //
             0,
             0,
             0,
             t.alphaMultiplier,
             t.alphaOffset}};
}

} // namespace

BitmapData::BitmapData(int width, int height, uint32_t fill)
    : m_width(std::clamp(width, 0, MAX_SIDE)), m_height(std::clamp(height, 0, MAX_SIDE)),
      m_pixels(static_cast<size_t>(m_width) * m_height, backend::Premultiplied(fill)), m_stamp(backend::NewStamp()) {}

BitmapData::BitmapData(int width, int height, std::vector<uint32_t> pixels)
    : m_width(std::clamp(width, 0, MAX_SIDE)), m_height(std::clamp(height, 0, MAX_SIDE)), m_pixels(std::move(pixels)),
      m_stamp(backend::NewStamp()) {
    m_pixels.resize(static_cast<size_t>(m_width) * m_height);
}

std::span<uint32_t> BitmapData::EditPixels() {
    m_stamp = backend::NewStamp();
    return m_pixels;
}

uint32_t BitmapData::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return backend::Straight(m_pixels[y * m_width + x]);
}

std::shared_ptr<BitmapData> BitmapData::Crop(const Rect& rect) const {
    const auto area = PixelRect::Nearest(rect);
    auto part = std::make_shared<BitmapData>(area.Width(), area.Height());
    part->CopyPixels(*this, rect, {});
    return part;
}

void BitmapData::FillRect(const Rect& rect, uint32_t color) {
    const PixelRect area = PixelRect::Nearest(rect).Within(Whole(*this));
    if (area.Empty())
        return;
    uint32_t* pixels = EditPixels().data();
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(pixels + y * m_width + area.left, area.Width(), backend::Premultiplied(color));
}

void BitmapData::CopyPixels(const BitmapData& source, const Rect& sourceRect, Point destination) {
    if (&source == this)
        return CopyPixels(BitmapData(source), sourceRect, destination);
    const auto wanted = PixelRect::Nearest(sourceRect);
    const int dx = backend::NearestPixel(destination.x) - wanted.left;
    const int dy = backend::NearestPixel(destination.y) - wanted.top;
    const PixelRect area = wanted.Within(Whole(source)).Within(Whole(*this).Moved(-dx, -dy));
    if (area.Empty())
        return;
    uint32_t* pixels = EditPixels().data();
    for (int y = area.top; y < area.bottom; ++y)
        std::copy_n(&source.m_pixels[y * source.m_width + area.left], area.Width(),
                    pixels + (y + dy) * m_width + area.left + dx);
}

void BitmapData::Draw(const BitmapData& source, const Matrix& matrix, bool smoothing) {
    if (&source == this)
        return Draw(BitmapData(source), matrix, smoothing);
    if (!backend::IsDrawable(matrix))
        return;
    backend::Canvas canvas(*this);
    canvas.SetMatrix(matrix);
    canvas.DrawPicture(source, smoothing);
}

void BitmapData::ApplyMask(const BitmapData& mask) {
    ChangePixels(*this, Bounds(),
                 [&](uint32_t& pixel, int x, int y) { pixel = backend::Faded(pixel, mask.GetPixel32(x, y) >> 24); });
}

void BitmapData::ApplyColorTransform(const Rect& rect, const ColorTransform& t) {
    ApplyFilter(rect, AsFilter(t));
}

void BitmapData::ApplyFilter(const Rect& rect, const ColorMatrixFilter& filter) {
    const PixelRect area = PixelRect::Nearest(rect).Within(Whole(*this));
    if (area.Empty())
        return;
    ColourMemo filtered([&](uint32_t pixel) { return Filtered(pixel, filter); }, size_t(area.Width()) * area.Height());
    ChangePixels(*this, rect, [&](uint32_t& pixel, int, int) { pixel = filtered(pixel); });
}

void BitmapData::BlendTinted(const ColorTransform& transform, const ColorMatrixFilter& filter, const Coverage& mask,
                             int maskTop) {
    const ColorMatrixFilter first = AsFilter(transform);
    const int top = std::max(maskTop, 0);
    const int rows = mask.width > 0 ? int(std::min<size_t>(mask.height, mask.values.size() / mask.width)) : 0;
    const int width = std::min(m_width, mask.width), height = std::min(m_height, rows - top);
    if (width <= 0 || height <= 0)
        return;
    ColourMemo tinted([&](uint32_t pixel) { return Filtered(Filtered(pixel, first), filter); }, size_t(width) * height);
    uint32_t* pixels = EditPixels().data();
    for (int y = 0; y < height; ++y) {
        const uint8_t* coverages = &mask.values[size_t(y + top) * mask.width];
        for (int x = 0; x < width; ++x) {
            const uint32_t coverage = coverages[x];
            if (coverage == 0)
                continue;
            uint32_t& pixel = pixels[size_t(y) * m_width + x];
            const uint32_t result = tinted(pixel);
            // Premultiplied, so the sum of the two stays within each channel.
            const uint32_t over = backend::Faded(result, coverage);
            pixel = over + backend::Faded(pixel, 255 - (over >> 24));
        }
    }
}

Coverage BitmapData::Alphas() const {
    Coverage alphas{m_width, m_height, std::vector<uint8_t>(m_pixels.size())};
    std::ranges::transform(m_pixels, alphas.values.begin(), [](uint32_t pixel) { return uint8_t(pixel >> 24); });
    return alphas;
}

} // namespace brisq
