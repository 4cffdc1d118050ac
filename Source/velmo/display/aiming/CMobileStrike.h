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

    bool bActive = false;           ///< Armed.
    bool bStrikeInProgress = false; ///< A strike went out and its shot has not come to rest.

    void Show() { ballStrike.AddToRender(); }
    void Hide();
    bool IsShowing() const { return ballStrike.IsDrawn(); }
    Point Centre() const { return m_centre; }
    void Resize();
    /// Shows the disc on the player's turn under the mobile type, and hides it otherwise.
    void Process();

    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp();
    /// The shot of the last strike has come to rest.
    void SimEnd() { bStrikeInProgress = false; }

private:
    void Disarm();
    void LayOutDisc();

    Console& m_console;
    CRenderSprite ballStrike, ballStrikeGhost, beetleRSprite;
    Point m_centre;
    bool bInsideStrikeRadius = false; ///< Lifting the finger now would strike.
};

} // namespace brisq
