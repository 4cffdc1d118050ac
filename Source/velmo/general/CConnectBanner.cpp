#include "velmo/general/CConnectBanner.h"

#include "platform/Geometry.h"

namespace brisq {

namespace {

constexpr int FRAMES_PER_TICK = 30, GIVE_UP_TICK = 8, MOST_DOTS = 5;
constexpr int LAYER = 6;
constexpr double COVERED_WIDTH = 760, COVERED_HEIGHT = 600;
constexpr Point LABEL{260, 200};

} // namespace

CConnectBanner::CConnectBanner() : m_background("chatbg.png", 20, 20, LAYER) {
    m_background.SetSize(COVERED_WIDTH, COVERED_HEIGHT);
}

void CConnectBanner::SetMessage(const std::string& message) {
    m_message = message;
    m_background.AddToRender();
    m_label.Create(message, LABEL.x, LABEL.y, LAYER + 1);
}

bool CConnectBanner::Covers(double x, double y) const {
    return Rect{m_background.x, m_background.y, m_background.width, m_background.height}.Contains(x, y);
}

bool CConnectBanner::Process() {
    const int ticks = ++m_frames / FRAMES_PER_TICK;
    if (m_frames % FRAMES_PER_TICK == 0)
        m_label.Update(m_message + std::string(ticks % (MOST_DOTS + 1), '.'));
    return ticks < GIVE_UP_TICK;
}

} // namespace brisq
