#include "velmo/display/widgets/FeatureBadge.h"

#include "velmo/display/widgets/WidgetHost.h"

namespace brisq {

void FeatureBadge::ShowOn(const CRenderSprite& icon) {
    Hide();
    if (!WidgetHost::services.IsNewFeature(m_feature))
        return;
    m_badge.emplace();
    m_badge->x = icon.x + icon.width - CNewFeature::width;
    m_badge->y = icon.y + 2 * WidgetHost::gameScale;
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
    WidgetHost::services.FeatureUsed(m_feature);
}

} // namespace brisq
