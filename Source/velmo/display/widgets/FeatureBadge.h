#pragma once

#include "velmo/display/widgets/CNewFeature.h"

#include <optional>

namespace brisq {

/// The "new" badge on the corner of an icon, for as long as the player has not used that feature.
class FeatureBadge {
public:
    explicit FeatureBadge(CNewFeature::Feature feature) : m_feature(feature) {}

    /// Shows the badge, if it is due, at the icon's present place.
    void ShowOn(const CRenderSprite& icon);
    void Hide() { m_badge.reset(); }
    bool IsShown() const { return m_badge.has_value(); }
    void Blink();
    /// Takes a shown badge away for good, and tells the server.
    void MarkSeen();

private:
    CNewFeature::Feature m_feature;
    std::optional<CNewFeature> m_badge;
};

} // namespace brisq
