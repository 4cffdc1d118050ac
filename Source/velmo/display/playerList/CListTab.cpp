#include "velmo/display/playerList/CListTab.h"

#include "Main.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/Common.h"
#include "velmo/util/Numbers.h"

#include <cmath>

namespace brisq {

namespace {

constexpr const char* LABELS[] = {"Idx", "Rtn", "Nme", "Tbl"};
constexpr double LIT = 0.9, UNLIT = 0.5;
constexpr uint32_t LIT_LABEL = 0xFFFFFF;

} // namespace

CListTab::Size CListTab::Fitting() {
    return {ToInt(250 * Main::gameScaleX), ToInt(20 * Main::gameScale), std::trunc(14 * Main::gameScale)};
}

CListTab::CListTab(Size size) : size(size) {
    const double tabWidth = size.width / 5.0, height = size.height;
    const TextFormat format{.font = "Segoe UI SemiBold", .size = size.labelSize};
    for (int key = 0; key < std::ssize(m_tabs); ++key) {
        Tab& tab = m_tabs[key];
        tab.plate = Add<Sprite>();
        tab.plate->graphics.BeginFill(0x333333);
        tab.plate->graphics.DrawRoundRect(0, 0, tabWidth, height, 4);
        tab.plate->graphics.EndFill();
        tab.plate->x = key * (tabWidth + 2);
        tab.plate->buttonMode = true;
        tab.label = Add<Label>(LABELS[key], format);
        tab.label->CentreOn(tab.plate->x + tabWidth / 2);

        tab.plate->AddEventListener(Event::CLICK, this, [this, key] {
            Highlight(key, 0xAAAAAA);
            common::PlayerList()->SetSortType(key);
        });
        tab.plate->AddEventListener(Event::MOUSE_OVER, this, [&tab] {
            tab.plate->SetAlpha(LIT);
            tab.label->SetTextColor(LIT_LABEL);
        });
        tab.plate->AddEventListener(Event::MOUSE_OUT, this, [&tab, key] {
            if (common::PlayerList()->SortType != key)
                tab.plate->SetAlpha(UNLIT);
        });
    }
    Highlight(CPlayerList::SORT_IDX, 0xBBBBBB);
}

void CListTab::Highlight(size_t key, uint32_t otherLabels) {
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i].plate->SetAlpha(i == key ? LIT : UNLIT);
        m_tabs[i].label->SetTextColor(i == key ? LIT_LABEL : otherLabels);
    }
}

} // namespace brisq
