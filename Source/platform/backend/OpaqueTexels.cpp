#include "platform/backend/OpaqueTexels.h"

#include <algorithm>

namespace brisq::backend {

void OpaqueTexels::Reset(int width, int height) {
    m_width = std::max(width, 0);
    m_rows.assign(std::max(height, 0), {});
    m_known.clear();
}

void OpaqueTexels::Update(const BitmapData& source, const PixelRect& area, int x, int y) {
    if (area.Empty())
        return;
    m_known.clear();
    const std::span<const uint32_t> pixels = source.Pixels();
    const int right = x + area.Width();
    for (int row = 0; row < area.Height(); ++row) {
        if (y + row < 0 || y + row >= int(m_rows.size()))
            continue;
        std::vector<Run>& runs = m_rows[y + row];
        // What lay under the new texels goes; runs across their edges keep the parts outside.
        std::vector<Run>& kept = m_scratch;
        kept.clear();
        for (const Run& run : runs) {
            if (run.begin < x)
                kept.push_back({run.begin, std::min(run.end, x)});
            if (run.end > right)
                kept.push_back({std::max(run.begin, right), run.end});
        }
        const uint32_t* line = &pixels[size_t(area.top + row) * source.Width() + area.left];
        for (int i = 0; i < area.Width();) {
            if (line[i] >> 24 != 255) {
                ++i;
                continue;
            }
            const int begin = i;
            while (i < area.Width() && line[i] >> 24 == 255)
                ++i;
            if (i - begin >= MIN_RUN || begin == 0 || i == area.Width())
                kept.push_back({x + begin, x + i});
        }
        std::ranges::sort(kept, {}, &Run::begin);
        runs.clear();
        for (const Run& run : kept) {
            if (!runs.empty() && runs.back().end == run.begin)
                runs.back().end = run.end;
            else
                runs.push_back(run);
        }
        std::erase_if(runs, [](const Run& run) { return run.end - run.begin < MIN_RUN; });
    }
}

bool OpaqueTexels::Across(int row, const PixelRect& rect) const {
    const std::vector<Run>& runs = m_rows[row];
    // The last run that begins at the rectangle's left edge or before it.
    const auto after = std::ranges::upper_bound(runs, rect.left, {}, &Run::begin);
    return after != runs.begin() && std::prev(after)->end >= rect.right;
}

bool OpaqueTexels::Cover(const PixelRect& rect) const {
    return !rect.Empty() && OpaqueRows(rect) == std::pair{rect.top, rect.bottom};
}

std::pair<int, int> OpaqueTexels::OpaqueRows(const PixelRect& rect) const {
    if (rect.Empty() || rect.left < 0 || rect.top < 0 || rect.right > m_width || rect.bottom > int(m_rows.size()))
        return {0, 0};
    constexpr size_t MOST_KNOWN = 4096; ///< Quads whose source moves from frame to frame ask of new rectangles.
    if (m_width > 0xFFFF || m_rows.size() > 0xFFFF)
        return Measure(rect);
    if (m_known.size() >= MOST_KNOWN)
        m_known.clear();
    const uint64_t key =
        uint64_t(rect.left) << 48 | uint64_t(rect.top) << 32 | uint64_t(rect.right) << 16 | uint64_t(rect.bottom);
    const auto [known, added] = m_known.try_emplace(key);
    if (added)
        known->second = Measure(rect);
    return known->second;
}

std::pair<int, int> OpaqueTexels::Measure(const PixelRect& rect) const {
    std::pair<int, int> tallest{0, 0};
    int first = rect.top;
    for (int row = rect.top; row < rect.bottom; ++row) {
        if (!Across(row, rect))
            first = row + 1;
        else if (row + 1 - first > tallest.second - tallest.first)
            tallest = {first, row + 1};
    }
    return tallest;
}

} // namespace brisq::backend
