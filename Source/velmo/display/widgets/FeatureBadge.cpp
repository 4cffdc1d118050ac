#include "velmo/display/widgets/FeatureBadge.h"

#include "Main.h"
#include "velmo/comms/Shell.h"

namespace brisq {

void FeatureBadge::ShowOn(const CRenderSprite& icon) {
    Hide();
    if (!Main::clientShell->m_users.NewFeature(m_feature))
        return;
    m_badge.emplace();
    m_badge->x = icon.x + icon.width - CNewFeature::width;
    m_badge->y = icon.y + 2 * Main::gameScale;
    m_badge->Invalidate();
}

void FeatureBadge::Blink() {
    if (m_badge)
        m_badge->ProcessSecondTimer();
}

void FeatureBadge::MarkSeen() {
    if (!m_badge)
        return;
    Hide();
    Main::clientShell->m_users.UpdateFeature(m_feature, false);
    Main::clientShell->SendServerNewFeaturesData();
}

} // namespace brisq
