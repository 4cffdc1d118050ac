#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/physics/BallState.h"

#include <optional>

namespace brisq {

class CSphere;

/// One ball of the table screen: its physical state with its picture, shadow, 3D sphere and pointer handling.
/// What concerns all the balls at once (sub-step, racking, aim prediction) is in BallSet.h.
class Ball : public physics::BallState {
public:
    /// On the table, but not drawn before the first Init. Destroying a ball takes its pictures away.
    Ball(double tableX, double tableY, double tableZ, int colour, int idx);

    const int m_idx;     ///< Its slot in Console::balls.
    double x = 0, y = 0; ///< The centre as drawn, in pixels of the table area.
    bool visible = true; ///< Of the 2D picture. Takes effect with the next Draw, like `alpha`.
    double alpha = 1;
    bool bForceDraw = false;    ///< Needs a Draw although it is at rest: it has just stopped, or fades in a pocket.
    bool g_CubBallGrab = false; ///< Held in hand.
    bool m_bMouseOver = false;
    double _rollOff = 0; ///< From the last strike; it has no effect.

    /// Puts the ball at rest at (tableX + offset, tableY + offset), and shows or hides it as `flags` say.
    void Init(double tableX, double tableY, double tableZ, int colour, int flags = Flg_BALL_ACTIVE, int hitCushion = 0,
              double offset = 0, int pocketIdx = -1);
    void Init(const physics::BallState& state);
    /// Takes the ball off the table at once.
    void PotBall();

    /// Starts the shot that the server has echoed: sets Console::SimStage and m_dominoHit1st, and plays the sound.
    /// `aimError` is in degrees.
    void Strike(const CVector& aimPoint, const CVector& from, const CVector& tip, double aimError, double power,
                double rollOff);

    /// Once a frame for a ball that moves, is held or has bForceDraw. It keeps bForceDraw up to date itself.
    void Draw();
    /// After a change of the screen scale or the table's offset.
    void Resize();

    void Init3D();
    /// With the 3D view on, choose between the 2D picture and the sphere; with it off they hide nothing.
    void Set2DActive(bool active);
    void SetTextures(bool textures);

    // The pointer, in stage pixels.
    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp();

    // Ball in hand.
    /// Centres the ball on a pixel of the table area, or as near as the cushions allow; -1 keeps a coordinate.
    /// The ball remembers by itself where it last lay.
    void SetPosition(int areaX, int areaY);
    void CueBallGrab();
    /// A held ball follows the pointer.
    void ProcessTriggered();
    /// Puts a held ball down and tells the server, or refuses the place and returns it to where it last lay.
    void CueBallRelease();
    /// Returns a held ball to where it last lay and clears every grab flag: for when ball in hand ends.
    void CancelGrab();

private:
    void MakePictures();
    void PlacePictures();
    void Click(double px, double py);
    bool Under(double px, double py) const;
    /// Null while the 3D view is off or has no sphere for this ball.
    CSphere* Sphere() const;

    std::optional<CRenderSprite> m_picture, m_shadow;
    CVector m_placed;      ///< Where it lay before it was picked up.
    double m_presence = 1; ///< Falls from 1 to 0 as the ball sinks into a pocket.
    bool m_b2DActive = false, m_bTextures = true;
};

} // namespace brisq
