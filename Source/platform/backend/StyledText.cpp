#include "platform/backend/StyledText.h"

#include "platform/backend/Fonts.h"

#include <algorithm>
#include <utility>

namespace brisq::backend {

const StyledText::Style* StyledText::StyleAt(size_t offset) const {
    for (const Run& run : m_runs) {
        if (offset < run.size)
            return &run.style;
        offset -= run.size;
    }
    return nullptr;
}

StyledText StyledText::Slice(size_t begin, size_t end) const {
    StyledText slice;
    slice.m_text = m_text.substr(begin, end - begin);
    size_t start = 0;
    for (auto run = m_runs.begin(); run != m_runs.end() && start < end; start += run++->size)
        if (const size_t from = std::max(start, begin), to = std::min(start + run->size, end); from < to)
            slice.m_runs.push_back({to - from, run->style});
    return slice;
}

size_t StyledText::OffsetOf(int characterIndex) const {
    const char* text = m_text.c_str();
    return g_utf8_offset_to_pointer(text, std::clamp(characterIndex, 0, CharactersBefore(Size()))) - text;
}

int StyledText::CharactersBefore(size_t offset) const {
    return static_cast<int>(g_utf8_strlen(m_text.c_str(), static_cast<gssize>(offset)));
}

void StyledText::Replace(size_t begin, size_t end, std::string_view text, const Style& style) {
    const std::string valid = ValidUtf8(text);
    Run added{valid.size(), style};
    const std::ptrdiff_t first = Split(begin), last = Split(end);
    m_runs.insert(m_runs.erase(m_runs.begin() + first, m_runs.begin() + last), std::move(added));
    m_text.replace(begin, end - begin, valid);
    Merge();
}

void StyledText::Restyle(size_t begin, size_t end, const std::function<void(TextFormat&)>& change) {
    const std::ptrdiff_t first = Split(begin), last = Split(end);
    for (std::ptrdiff_t i = first; i < last; ++i)
        change(m_runs[i].style.format);
    Merge();
}

std::ptrdiff_t StyledText::Split(size_t offset) {
    auto run = m_runs.begin();
    for (; run != m_runs.end() && offset >= run->size; ++run)
        offset -= run->size;
    if (run != m_runs.end() && offset > 0) {
        run->size -= offset;
        run = m_runs.insert(run, Run{offset, run->style}) + 1;
    }
    return run - m_runs.begin();
}

void StyledText::Merge() {
    Run* last = nullptr;
    for (Run& run : m_runs) {
        if (last && last->style == run.style)
            last->size += std::exchange(run.size, 0);
        else if (run.size > 0)
            last = &run;
    }
    std::erase_if(m_runs, [](const Run& run) { return run.size == 0; });
}

} // namespace brisq::backend
