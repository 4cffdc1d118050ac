#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"

namespace brisq {

class Console;

/// The strike disc of the mobile control type. A press arms it, sliding across it chooses the spin, and lifting the
/// finger inside it plays the shot. A copy in the stage's corner shows where the tip will meet the ball.
class CMobileStrike {
public:
    explicit CMobileStrike(Console& console);

    bool bActive = false; ///< Armed.

    void Show();
    void Hide();
    bool IsShowing() const { return ballStrike.IsDrawn(); }
    Point Centre() const { return m_centre; }
    void Resize();
    void Process();
    void SimEnd() { bStrikeInProgress = false; }

    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp();

private:
    void Disarm();
    void LayOutDisc();
    void FollowFinger();

    Console& m_console;
    CRenderSprite ballStrike, ballStrikeGhost, beetleRSprite;
    Point m_centre, m_finger;
    bool bStrikeInProgress = false;
    bool bInsideStrikeRadius = false; ///< At the last frame, lifting the finger would have struck.
};

} // namespace brisq
