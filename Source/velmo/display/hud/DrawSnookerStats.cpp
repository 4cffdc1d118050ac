#include "velmo/display/hud/DrawSnookerStats.h"

#include "Main.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/physics/Table.h"

#include <algorithm>

namespace brisq {

namespace {

constexpr const char* ICONS[] = {"snookerballs_white.png", "snookerballs_red.png",   "snookerballs_yellow.png",
                                 "snookerballs_green.png", "snookerballs_brown.png", "snookerballs_blue.png",
                                 "snookerballs_pink.png",  "snookerballs_black.png"};
constexpr int TEXT_LAYER = 6, ICON_LAYER = 5;
constexpr double SCALE = 0.8;
constexpr double ICON_WIDTH = 40, ICON_HEIGHT = 39, ICON_STEP = 37;

} // namespace

DrawSnookerStats::DrawSnookerStats() : text("Next Ball:", 0, 0, 1, 1, TEXT_LAYER, ALIGN_LEFT, FONT_SET_SMALL) {
    ShowLabel();
}

void DrawSnookerStats::UpdateStats() {
    if (!game::CreatedRenderEngine())
        return;
    ShowLabel();
    for (auto& icon : ballsRSprite) {
        if (icon)
            icon->RemoveFromRender();
    }

    const int ballOn = Main::tableCtrl->rulesCtrl->rules->m_nextBall;
    const double left = text.x + text.tw;
    if (ballOn >= physics::RED && ballOn <= physics::BLACK) {
        ShowIcon(ballOn, left + 5 * Main::gameScaleY);
    } else if (ballOn == RulesSnooker::ANY_COLOUR) {
        // In a large window the icons outgrow the step.
        const double step = std::max(ICON_STEP, ICON_WIDTH * SCALE * Main::gameScaleY);
        for (int colour = physics::YELLOW; colour <= physics::BLACK; ++colour)
            ShowIcon(colour, left + step * (colour - physics::YELLOW));
    }
}

Rect DrawSnookerStats::Bounds() const {
    Rect bounds = text.IsDrawn() ? text.Bounds() : Rect{};
    for (const auto& icon : ballsRSprite)
        if (icon && icon->IsDrawn())
            bounds = bounds.Union({icon->x, icon->y, icon->width, icon->height});
    return bounds;
}

void DrawSnookerStats::ShowLabel() {
    text.SetScaleEx(SCALE * Main::gameScaleY);
    text.SetPosition(game::OffsetX() + Main::_tableWidth / 2 + 24 * Main::gameScaleY, 4);
    text.AddToRender();
}

void DrawSnookerStats::ShowIcon(int colour, double x) {
    auto& icon = ballsRSprite[colour];
    if (!icon)
        icon.emplace(ICONS[colour], ICON_WIDTH, ICON_HEIGHT, ICON_LAYER);
    icon->SetScale(SCALE * Main::gameScaleY, SCALE * Main::gameScaleY);
    icon->SetPosition(x, 0);
    icon->AddToRender();
}

} // namespace brisq
