#include "velmo/display/aiming/DrawAimFineTuner.h"

#include "Main.h"
#include "velmo/display/aiming/Angles.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <cmath>

namespace brisq {
namespace {

constexpr int HOLD_FRAMES = 60;

} // namespace

DrawAimFineTuner::DrawAimFineTuner(Console& console)
    : finetuner_bg("finetunerbg.png", 32, 32, 5), finetuner("finetuner.png", 32, 32, 6, "finetuner_mo.png"),
      m_console(console), _fadeDelay(HOLD_FRAMES) {
    Size();
    finetuner_bg.AddToRender();
    finetuner.AddToRender();
    finetuner.SetMouseOver();
}

void DrawAimFineTuner::Size() {
    const int width = ToInt(20 * Main::gameScale);
    const int evenWidth = width + width % 2;
    finetuner_bg.SetSize(evenWidth, 180 * Main::gameScale);
    finetuner.SetSize(evenWidth - 2, 40 * Main::gameScale);
}

void DrawAimFineTuner::CentreOn(Point centre) {
    m_onTable = StageToTable(centre);
    PlaceTrack(centre);
    Reset();
}

void DrawAimFineTuner::PlaceTrack(Point centre) {
    // A smaller window can leave the place where the shot was set off the stage, and the knob out of reach.
    const Rect track{centre.x - finetuner_bg.width / 2, centre.y - finetuner_bg.height / 2, finetuner_bg.width,
                     finetuner_bg.height};
    const Point shift = ShiftInside(track, WindowArea());
    finetuner_bg.SetPosition(track.x + shift.x, track.y + shift.y);
}

void DrawAimFineTuner::Reset() {
    finetuner.SetPosition(finetuner_bg.x + 1, finetuner_bg.y + (finetuner_bg.height - finetuner.height) / 2);
}

void DrawAimFineTuner::Resize() {
    Size();
    PlaceTrack(TableToStage(m_onTable));
    Reset();
}

Point DrawAimFineTuner::Centre() const {
    return {finetuner_bg.x + finetuner_bg.width / 2, finetuner_bg.y + finetuner_bg.height / 2};
}

void DrawAimFineTuner::MouseDown(double x, double y) {
    if (finetuner.MouseDown(x, y))
        relY = finetuner.y - y;
}

void DrawAimFineTuner::MouseMove(double x, double y) {
    finetuner.MouseMove(x, y);
    bMouseOver = finetuner.bMouseOver;

    const double top = finetuner_bg.y + 1, bottom = finetuner_bg.y + finetuner_bg.height;
    if (!finetuner.bMouseDown || y < top || y > bottom)
        return;
    finetuner.SetPosition(finetuner.x, std::max(top, std::min(relY + y, bottom - finetuner.height - 1)));
    relY = finetuner.y - y;
    ProcessTriggered();
}

void DrawAimFineTuner::ProcessTriggered() {
    if (Main::g_bContrlType != Main::CONTROL_TYPE_PC_ADVANCE)
        return;
    // The turn grows faster than the knob's travel, so that the middle of the track is the finest.
    const double offset = finetuner.y + finetuner.height / 2 - (finetuner_bg.y + finetuner_bg.height / 2);
    const double reach = finetuner_bg.height / 2 - finetuner.height;
    const double lever = offset * std::pow(std::abs(offset) / reach + 1, 0.4) / 200;
    const double degrees = lever * std::abs(lever);

    Cue& cue = *m_console.cue;
    const Point aim = cue.spos + (cue.epos_orig - cue.spos).RotateXY(degrees * DEG2RAD);
    cue.UpdateCue(aim, false);
    m_console.TestBall(aim);
    ScreenDisplay().SetAimPoint(aim);
}

bool DrawAimFineTuner::ProcessEnterFrame() {
    if (bMouseOver || finetuner.bMouseDown) {
        if (alpha < 1)
            alpha += 0.1;
        else
            _fadeDelay = HOLD_FRAMES;
    } else if (_fadeDelay > 0) {
        --_fadeDelay;
    } else if (alpha > 0) {
        alpha -= 0.05;
    } else {
        return false;
    }
    return true;
}

} // namespace brisq
