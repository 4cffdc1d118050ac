#include "velmo/display/awards/CLevel.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brisq {

CLevel::CLevel() {
    constexpr int CELLS = 12;
    const double cellWidth = 0.7 * Main::_screenWidth / CELLS, cellHeight = 14 * Main::gameScaleY;
    m_bar = Add<Sprite>();
    background = Add<Sprite>();
    // Each inner shape cuts a hole, which leaves an outline.
    background->graphics.BeginFill(0xFFFFFF);
    for (int cell = 0; cell < CELLS; ++cell) {
        background->graphics.DrawRoundRect(cell * cellWidth, 0, cellWidth, cellHeight, 4);
        background->graphics.DrawRoundRect(cell * cellWidth + 1, 1, cellWidth - 2, cellHeight - 2, 4);
    }
    background->graphics.EndFill();
    level_tf = Add<Label>("", Font("Arial Bold", 12 * Main::gameScale), 0, -Main::gameScaleY);
}

void CLevel::Init() {
    const User& me = server::Registry().Me();
    level = me.level;
    level_progress = me.level_progress;
    Redraw();
}

double CLevel::Maximum() const {
    return ToInt(100 * std::pow(level, 1.5));
}

void CLevel::LevelProgress(int points) {
    level_progress += points;
    if (level_progress >= Maximum()) {
        level_progress -= Maximum();
        level = server::Registry().Me().level = SaturatingAdd(level, 1);
        ChatLine(fmt::format("Congratulcations! You have reached Level {}, The Higher your level, the more features "
                             "you can access (i.e. Cue Purchasing, Text Colors, Betting etc.)",
                             level),
                 "DD4400");
    }
    Redraw();
}

void CLevel::Redraw() {
    const double share = Maximum() > 0 ? std::clamp(level_progress / Maximum(), 0.0, 1.0) : 0;
    m_bar->graphics.Clear();
    FillRoundRect(m_bar->graphics, {0, 1, share * background->Width(), background->Height() - 2}, 0, 0x0071FC);
    level_tf->SetText(fmt::format("{} / {} XP", NumberText(level_progress), NumberText(Maximum())));
    level_tf->CentreOn(background->Width() / 2);
}

} // namespace brisq
