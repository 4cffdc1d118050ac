#pragma once

#include "velmo/display/render/CRenderSprite.h"

namespace brisq {

class Console;

/// Points at the cue ball until the player starts the shot: a bobbing arrow, or a hand while the ball is in hand.
class CueBallMarker {
public:
    CueBallMarker();

    CRenderSprite imgArrow; ///< On for the arrow, off for the hand.

    void Process(const Console& console);
    void Show(bool asHand);

private:
    double counter; ///< The phase of the bob.
};

} // namespace brisq
