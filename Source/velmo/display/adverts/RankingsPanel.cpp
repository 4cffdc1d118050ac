#include "velmo/display/adverts/RankingsPanel.h"

#include "Main.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"

namespace brisq {

RankingsPanel::RankingsPanel(double width, double height, std::string_view title, std::function<void()> close)
    : m_scale(Main::gameScaleY) {
    graphics.BeginGradientFill({{0x3960A2, 1, 0}, {0x50A1BF, 1, 255}});
    graphics.DrawRoundRect(0, 0, width * m_scale, height * m_scale, 20);
    graphics.EndFill();

    // The lit cross is the one at rest here.
    const auto cross = Add<CButtonImage>("img/cross_mo.png", "img/cross.png", std::move(close));
    cross->SetScale(m_scale);
    cross->x = width * m_scale - cross->Width();

    AddText(title, Format(30, 0xFFFFFF, "Arial Black"), 0, 5)->CentreOn((width / 2 - 30) * m_scale);
    MakeDraggable();
    ShieldPointer();
}

TextFormat RankingsPanel::Format(double size, uint32_t color, const char* font) const {
    TextFormat format = Font(font, size * m_scale, color);
    format.bold = true;
    return format;
}

TextFormat RankingsPanel::RowFormat(double size, bool highlight) const {
    return Format(size, highlight ? 0xFFFFFF : 0xCED7EA);
}

std::shared_ptr<Label> RankingsPanel::AddText(std::string_view text, const TextFormat& format, double left,
                                              double top) {
    return Add<Label>(text, format, left * m_scale, top * m_scale);
}

void RankingsPanel::AddName(std::string_view name, const TextFormat& format, double left, double top, double width) {
    const auto label = AddText(name, format, left, top);
    const double fullHeight = label->Height();
    label->ShrinkToFit(width * m_scale);
    label->y += (fullHeight - label->Height()) / 2;
}

void RankingsPanel::DrawCells(double left, double top, bool highlight, double raise) {
    const auto cell = [&](double offset, double width, double corner, uint32_t color) {
        FillRoundRect(graphics, {(left + offset) * m_scale - 2, top * m_scale - raise, width * m_scale, 20 * m_scale},
                      corner, color);
    };
    const uint32_t endColor = highlight ? 0x3F5887 : 0x1F3867;
    cell(0, 40, 0, endColor);
    cell(440, 90, 20, endColor);
    cell(30, 420, 0, highlight ? 0x395E9A : 0x294E8A);
}

} // namespace brisq
