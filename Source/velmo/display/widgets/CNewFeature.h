#pragma once

#include "velmo/display/render/CRenderSprite.h"

namespace brisq {

/// The engine-drawn "new" badge beside a control that the player has not used yet. It is drawn from construction on,
/// lit ("newon.png") until its first blink.
class CNewFeature {
public:
    /// Bit numbers in a user's `newfeatures`.
    enum Feature {
        NEW_FEATURE_SHOPITEM,
        NEW_FEATURE_OPTIONS,
        NEW_FEATURE_TABLETYPE,
        NEW_FEATURE_CONTROL_TYPE,
        NEW_FEATURE_BET,
        NEW_FEATURE_COLORPICKER,
        NEW_FEATURE_FULLSCREEN,
        NEW_FEATURE_TABLESECURITY,
        NEW_FEATURE_GAMETYPE,
        NEW_FEATURE_MESSAGE_RESTRICTION,
    };

    static constexpr double width = 48, height = 25; ///< Whatever scale an owner asks for.

    CNewFeature() { newFeatureRSprite.AddToRender(); }

    double x = 0, y = 0;           ///< Writing them takes effect with Invalidate.
    double scaleX = 1, scaleY = 1; ///< Kept for the owner only: the badge is always drawn at its own size.

    void Invalidate() { newFeatureRSprite.SetPosition(x, y); }
    /// One step of the blink.
    void ProcessSecondTimer() { newFeatureRSprite.SetOn(!newFeatureRSprite.IsOn()); }
    void Delete() { newFeatureRSprite.RemoveFromRender(); }

private:
    CRenderSprite newFeatureRSprite{"newon.png", width, height, 7, "newon.png", "new.png"};
};

} // namespace brisq
