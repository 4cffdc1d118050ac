#include "velmo/display/adverts/Rankings.h"

#include "velmo/display/widgets/Label.h"
#include "velmo/util/Utf8.h"

#include <string>
#include <utility>

namespace brisq {

namespace {

constexpr double SIDE = 600;

} // namespace

Rankings::Rankings(std::function<void()> close) : RankingsPanel(SIDE, SIDE, "RANKINGS", std::move(close)) {
    const auto product = AddText("BRISQ SNOOKER", Format(14, 0xCFF2FF, "Arial Black"), 0, 0);
    product->MoveTo((SIDE - 5) * m_scale - product->Width(), SIDE * m_scale - product->Height());
    AddText("RANK", Format(18), 30, 68);
    AddText("NAME", Format(18), 160, 68);
    AddText("RATING", Format(18), 490, 68);
}

void Rankings::Add(int rank, std::string_view name, int rating, bool highlight) {
    const TextFormat format = RowFormat(14, highlight);
    const double top = 100 + 24.0 * count++;
    DrawCells(40, top, highlight);
    AddText(std::to_string(rank), format, 40, top);
    AddName(utf8::Shorten(name, 29, 28), format, 160, top, 325);
    AddText(std::to_string(rating), format, 500, top);
}

} // namespace brisq
