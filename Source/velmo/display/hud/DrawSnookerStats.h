#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <array>
#include <optional>

namespace brisq {

/// The "Next Ball:" strip on the top rail: the ball on, or all six colours when the player may choose.
class DrawSnookerStats {
public:
    DrawSnookerStats();

    CRenderText text;
    std::array<std::optional<CRenderSprite>, 8> ballsRSprite; ///< By colour code; made on first need.

    void UpdateStats();
    void Resize() { UpdateStats(); }
    /// Where the strip is drawn on the stage: its label and the balls beside it.
    Rect Bounds() const;

private:
    void ShowLabel();
    void ShowIcon(int colour, double x);
};

} // namespace brisq
