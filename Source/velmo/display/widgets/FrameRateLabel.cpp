#include "velmo/display/widgets/FrameRateLabel.h"

#include <fmt/format.h>

namespace brisq {

FrameRateLabel::FrameRateLabel() : Label("FPS: ", {.color = 0xFFFFFF}) {
    AddEventListener(Event::ENTER_FRAME, this, &FrameRateLabel::OnEnterFrame);
}

void FrameRateLabel::OnEnterFrame() {
    ++m_frames;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - m_since).count();
    if (seconds < 1)
        return;
    SetText(fmt::format("FPS: {:.0f}", m_frames / seconds));
    m_since = now;
    m_frames = 0;
}

} // namespace brisq
