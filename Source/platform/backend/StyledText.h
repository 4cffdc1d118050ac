#pragma once

#include "platform/TextFormat.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq::backend {

/// Valid UTF-8 with a style for every character. Offsets count bytes and lie between characters.
class StyledText {
public:
    struct Style {
        TextFormat format;
        std::string link;

        bool operator==(const Style&) const = default;
    };

    struct Run {
        size_t size;
        Style style;

        bool operator==(const Run&) const = default;
    };

    const std::string& Text() const { return m_text; }
    size_t Size() const { return m_text.size(); }
    const std::vector<Run>& Runs() const { return m_runs; }
    /// Null at and past the end.
    const Style* StyleAt(size_t offset) const;
    StyledText Slice(size_t begin, size_t end) const;

    /// Clamped to the text.
    size_t OffsetOf(int characterIndex) const;
    int CharactersBefore(size_t offset) const;

    /// Mends `text` if it is not valid.
    void Replace(size_t begin, size_t end, std::string_view text, const Style& style);
    void Append(std::string_view text, const Style& style) { Replace(Size(), Size(), text, style); }
    void Restyle(size_t begin, size_t end, const std::function<void(TextFormat&)>& change);

    bool operator==(const StyledText&) const = default;

private:
    /// Makes a run start at the offset, and gives its index.
    std::ptrdiff_t Split(size_t offset);
    void Merge();

    std::string m_text;
    std::vector<Run> m_runs;
};

/// Reads <a href>, <font color size face>, <b>, <i>, <u>, <br> and entities; other tags are dropped.
StyledText ParseMarkup(std::string_view markup, const TextFormat& format);

} // namespace brisq::backend
