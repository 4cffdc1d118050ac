#include "velmo/general/CShotTimer.h"

#include "Main.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"

#include <string>

namespace brisq {
namespace {

constexpr int LAYER = 4;

} // namespace

void CShotTimer::Reset() {
    const CTable* table = Main::tableCtrl ? Main::tableCtrl->ShownTable() : nullptr;
    SetShotTime(table ? table->ShotTime() : SHOT_TIME);
}

void CShotTimer::SetShotTime(int seconds) {
    shotTime = seconds;
    if (timerRText)
        timerRText->UpdateText(std::to_string(shotTime));
}

void CShotTimer::Start() {
    bTimerStarted = true;
    Show(true);
}

void CShotTimer::Show(bool show) {
    bShow = show;
    if (!timerRText)
        return;
    if (show)
        timerRText->AddToRender();
    else
        timerRText->RemoveFromRender();
}

void CShotTimer::SecondTick() {
    if (common::InLobby()) {
        timerRText.reset();
        return;
    }
    if (!bTimerStarted || !bShow)
        return;

    if (shotTime > 0)
        SetShotTime(shotTime - 1);
    else
        Stop();

    if (!timerRText) {
        const double scale = 0.7 * Main::gameScaleX;
        timerRText.emplace(std::to_string(shotTime), x, y, scale, scale, LAYER, ALIGN_LEFT, FONT_SET_SMALL);
    }
    timerRText->SetPosition(x, y);
    timerRText->AddToRender();
}

void CShotTimer::ReSize() {
    if (!timerRText)
        return;
    timerRText->SetPosition(x, y);
    timerRText->SetScaleEx(0.6 * Main::gameScaleX);
}

} // namespace brisq
