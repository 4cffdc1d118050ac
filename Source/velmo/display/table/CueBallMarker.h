#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/util/CVector.h"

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
    /// The arrow's offset from the ball, and its picture, mirrored where it would leave the table.
    CVector ArrowInTable(Point ball, CVector offset);

    double counter; ///< The phase of the bob.
};

} // namespace brisq
