#pragma once

#include "platform/TextFormat.h"
#include "velmo/display/widgets/Panel.h"

#include <functional>
#include <string_view>

namespace brisq {

class Label;

/// Base of the two rankings dialogs: a draggable blue panel with a title, a cross and rows of three cells. Lengths
/// and text sizes are given at scale 1.
class RankingsPanel : public Panel {
protected:
    RankingsPanel(double width, double height, std::string_view title, std::function<void()> close);

    TextFormat Format(double size, uint32_t color = 0xFFFFFF, const char* font = "Arial") const;
    TextFormat RowFormat(double size, bool highlight) const;
    std::shared_ptr<Label> AddText(std::string_view text, const TextFormat& format, double left, double top);
    /// A name wider than `width` is drawn smaller, in the middle of its row.
    void AddName(std::string_view name, const TextFormat& format, double left, double top, double width);
    /// The cells of a row whose rank is written at `left`, raised by `raise` pixels. The name's cell is painted last,
    /// over the ends of the other two.
    void DrawCells(double left, double top, bool highlight, double raise = 0);

    const double m_scale;
    int count = 0; ///< Rows so far.
};

} // namespace brisq
