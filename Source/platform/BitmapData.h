#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brisq {

/// How much a mask lets through at each pixel, a byte a pixel, row after row: its alpha without its colours.
struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> values;
};

/// Pixels in memory. Colours are 0xAARRGGBB; every operation is clipped to the picture.
class BitmapData {
public:
    static constexpr int MAX_SIDE = 8192;

    /// Each side is clamped to 0..MAX_SIDE.
    BitmapData(int width, int height, uint32_t fill = 0x00000000);
    /// Takes over premultiplied pixels, row after row; the sides are clamped as above, and the pixels cut or filled
    /// with transparent black to match.
    BitmapData(int width, int height, std::vector<uint32_t> pixels);

    /// Null unless the bytes are a PNG or JPEG picture of sane dimensions.
    static std::shared_ptr<BitmapData> Decode(std::span<const uint8_t> bytes);
    bool SavePng(const std::string& path) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rect Bounds() const { return {0, 0, double(m_width), double(m_height)}; }

    /// 0xRRGGBB; 0 outside the picture.
    uint32_t GetPixel(int x, int y) const { return GetPixel32(x, y) & 0xFFFFFF; }
    uint32_t GetPixel32(int x, int y) const;

    /// A new picture of the given part of this one.
    std::shared_ptr<BitmapData> Crop(const Rect& rect) const;
    void FillRect(const Rect& rect, uint32_t color);
    /// Replaces pixels, alpha included.
    void CopyPixels(const BitmapData& source, const Rect& sourceRect, Point destination);
    /// Blends `source` over this picture through `matrix`.
    void Draw(const BitmapData& source, const Matrix& matrix = {}, bool smoothing = true);
    /// Multiplies every pixel by the alpha of the mask's pixel at the same place.
    void ApplyMask(const BitmapData& mask);
    void ApplyColorTransform(const Rect& rect, const ColorTransform& transform);
    void ApplyFilter(const Rect& rect, const ColorMatrixFilter& filter);
    /// Blends over every pixel, as far as the mask lets it through there, the same pixel under the transform and then
    /// the filter: what a masked, tinted copy drawn over the picture gives, in one pass. The picture lies on the mask
    /// from the mask's row `maskTop` down.
    void BlendTinted(const ColorTransform& transform, const ColorMatrixFilter& filter, const Coverage& mask,
                     int maskTop = 0);
    /// Each pixel's alpha.
    Coverage Alphas() const;

    /// Row after row, with the colours premultiplied by alpha.
    std::span<const uint32_t> Pixels() const { return m_pixels; }
    /// The same, for a change that is made at once.
    std::span<uint32_t> EditPixels();
    /// Differs between any two states of any two pictures that may differ.
    uint64_t Stamp() const { return m_stamp; }

private:
    int m_width, m_height;
    std::vector<uint32_t> m_pixels;
    uint64_t m_stamp = 0;
};

} // namespace brisq
