#include "velmo/display/helpers/FingerHelp.h"

#include "Main.h"

namespace brisq {

FingerHelp::FingerHelp() : pressringsBmp(Add<Bitmap>("img/help/pressrings.png")) {
    Add<Bitmap>("img/help/finger.png");
    SetAlpha(0);
    Restart();
}

void FingerHelp::Restart() {
    Enter(MotionStage::APPEAR);
    m_vertical = true;
    m_velocity = {};
    SetScale(Main::gameScale);
    pressringsBmp->visible = false;
}

void FingerHelp::Process(bool animate) {
    if (animate)
        ProcessMotion();
    MoveTo(x + m_velocity.x, y + m_velocity.y);
}

void FingerHelp::Enter(MotionStage stage, int frames) {
    fingerMotionStage = stage;
    fingerDelay = frames;
}

void FingerHelp::ProcessMotion() {
    const double scale = Main::gameScale;
    switch (fingerMotionStage) {
    case MotionStage::APPEAR:
        MoveTo(Main::gameScaleX * (m_vertical ? 530 : 300), m_vertical ? Main::gameScaleY * 320 : 0);
        SetAlpha(Alpha() + 0.05);
        if (Alpha() >= 1) {
            Enter(MotionStage::PRESS, 30);
            f_scale = -0.015 * scale;
            pressringsBmp->SetAlpha(0);
            pressringsBmp->visible = true;
        }
        break;
    case MotionStage::PRESS:
        f_scale *= 0.9;
        SetScale(scaleX + f_scale);
        if (fingerDelay < 15)
            pressringsBmp->SetAlpha(pressringsBmp->Alpha() + 0.1);
        if (Elapsed())
            Enter(MotionStage::HOLD, 30);
        break;
    case MotionStage::HOLD:
        if (Elapsed())
            Enter(MotionStage::SWIPE, m_vertical ? 40 : 45);
        break;
    case MotionStage::SWIPE:
        if (m_vertical)
            m_velocity.y -= 0.2 * scale;
        else
            m_velocity.x += 0.2 * scale;
        if (Elapsed())
            Enter(MotionStage::LIFT);
        break;
    case MotionStage::LIFT:
        m_velocity = {m_velocity.x * 0.95, m_velocity.y * 0.95};
        SetAlpha(Alpha() - 0.05);
        if (Alpha() <= 0)
            Enter(MotionStage::PAUSE, 10);
        break;
    case MotionStage::PAUSE:
        if (Elapsed()) {
            const bool wasVertical = m_vertical;
            Restart();
            m_vertical = !wasVertical;
        }
        break;
    }
}

} // namespace brisq
