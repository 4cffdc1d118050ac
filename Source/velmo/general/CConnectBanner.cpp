#include "velmo/general/CConnectBanner.h"

#include "Main.h"

namespace brisq {

namespace {

constexpr int FRAMES_PER_TICK = 30, GIVE_UP_TICK = 8, MOST_DOTS = 5;
constexpr int LAYER = 6;

} // namespace

CConnectBanner::CConnectBanner() : m_background("chatbg.png", 20, 20, LAYER) {}

void CConnectBanner::SetMessage(const std::string& message) {
    m_message = message;
    m_background.AddToRender();
    m_label.Create(message, 0, 0, LAYER + 1);
    m_messageWidth = m_label.Text()->tw;
    Resize();
}

void CConnectBanner::Resize() {
    m_background.SetSize(Main::_screenWidth, Main::_screenHeight);
    // Centred without the dots, so that the words stand still.
    m_label.SetPosition((Main::_screenWidth - m_messageWidth) / 2, 0.3 * Main::_screenHeight);
}

bool CConnectBanner::Process() {
    const int ticks = ++m_frames / FRAMES_PER_TICK;
    if (m_frames % FRAMES_PER_TICK == 0)
        m_label.Update(m_message + std::string(ticks % (MOST_DOTS + 1), '.'));
    return ticks < GIVE_UP_TICK;
}

} // namespace brisq
