#include "velmo/display/hud/PoolBallStrip.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/uI/MouseCtrl.h"

#include <algorithm>
#include <utility>

namespace brisq {

namespace {

constexpr double CELL = 64, PICTURE_SCALE = 0.33;
constexpr double FADE_STEP = 0.05;

} // namespace

PoolBallStrip::PoolBallStrip(int ballCount, int gameType, double initialStatus, FirstLayout firstLayout)
    : m_status(ballCount), m_gameType(gameType), m_initialStatus(initialStatus), m_firstLayout(firstLayout) {
    AddEventListener(Event::ADDED_TO_STAGE, this, [this] {
        if (std::exchange(bCreated, true))
            return;
        Build(m_firstLayout.shownScale * Main::_scaleFactor);
    });
    AddEventListener(Event::MOUSE_DOWN, this, &PoolBallStrip::OnMouseDown);
}

void PoolBallStrip::Init() {
    std::ranges::fill(m_status, m_initialStatus);
}

void PoolBallStrip::Setup() {
    if (!bCreated)
        return;
    const auto& scale = m_firstLayout.rebuiltScale;
    Build(scale ? *scale * Main::_scaleFactor : 1);
    UpdateStats();
}

void PoolBallStrip::Resize(double scale) {
    if (!bCreated)
        return;
    double left = pottedBalls_x;
    for (const auto& picture : pottedBalls_bmp) {
        picture->SetScale(PICTURE_SCALE * scale);
        picture->MoveTo(left, pottedBalls_y);
        left += picture->Width() - 1;
    }
}

void PoolBallStrip::UpdateStats() {
    if (!bCreated)
        return;
    Resize(Main::_scaleFactor);
    Main::tableCtrl->rulesCtrl->SetGameType(m_gameType);

    // A pool rack keeps ball n in slot n.
    const auto& balls = game::TheConsole()->balls;
    for (size_t number = 1; number <= m_status.size() && number < balls.size(); ++number) {
        double& status = m_status[number - 1];
        status = balls[number]->OnTable() ? 1 : std::max(0.0, status - FADE_STEP);
    }
    ShowStatus();
}

void PoolBallStrip::Build(double scale) {
    RemoveChildren();
    pottedBalls_bmp.clear();

    const bool textured = Textured();
    const auto sheet = AssetLibrary::GetBitmapData(textured ? "img/poolballs_tex.png" : "img/poolballs_notex.png");
    for (size_t i = 0; i < m_status.size(); ++i) {
        const size_t groupCell = i < EIGHT_BALL_PICTURE ? 0 : i == EIGHT_BALL_PICTURE ? 1 : 2;
        const double left = CELL * static_cast<double>(textured ? i : groupCell);
        pottedBalls_bmp.push_back(Add<Bitmap>(sheet->Crop({left, 0, CELL, CELL})));
    }
    // Side by side for now; the first UpdateStats gives them their final size, one pixel over each other.
    const double spacing = m_firstLayout.spacedByScaleX ? Main::gameScaleX : 1;
    for (size_t i = 0; i < pottedBalls_bmp.size(); ++i) {
        Bitmap& picture = *pottedBalls_bmp[i];
        picture.SetScale(scale);
        picture.MoveTo(pottedBalls_x + picture.Width() * static_cast<double>(i) * spacing, pottedBalls_y);
    }
    OnBuilt();
}

void PoolBallStrip::OnMouseDown(const Event& event) {
    Console& console = *game::TheConsole();
    if (console.cue->select != Cue::SHOT_SET)
        console.mouseCtrl->Click(event.stageX, event.stageY);
}

} // namespace brisq
