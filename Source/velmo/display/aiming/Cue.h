#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/util/CVector.h"

namespace brisq {

class Console;

/// The cue and the state of the shot being made. It shows the player's own aim and reports it to the others at the
/// table, or shows theirs. The aim point lies on the cue's side of the ball, which travels directly away from it.
class Cue {
public:
    enum State {
        AIMING,     ///< No aim has been chosen.
        AIM_CHOSEN, ///< Angle and power follow the pointer.
        SHOT_SET,   ///< The power bar, wheel, fine tuner and close-up adjust the shot.
        STRUCK,     ///< Input is ignored until the next reset.
    };
    static constexpr int NO_BALL = -1;

    explicit Cue(Console& console);

    State select = AIMING;
    int ball_select = NO_BALL;
    double cuePower = 0;    ///< From 0 to `CPowerBar::MAX_POWER_AVAILABLE`.
    double cueAngle = 3.14; ///< Degrees, clockwise from the right, from the ball towards the aim point.
    double _x = 0, _y = 0;  ///< The selected ball, in pixels of the table area.
    Point spos, epos;       ///< The selected ball and the aim point at the last aim update, on the stage.
    Point epos_orig;        ///< The aim point that the pointer chose; the fine tuner turns from it.
    CVector vectd;          ///< The unit vector from `spos` to `epos`.

    void Process();
    /// Takes the aim from the screen layout's aim point.
    void ProcessTriggered();
    /// Aims from a point on the stage. Its distance from the ball is the power, if `updatePower`.
    void UpdateCue(Point aim, bool updatePower = true);
    void UpdateXY();
    void HideCuePowerText() { cuePowerText.RemoveFromRender(); }

    void ShowCue();
    void HideCue();
    bool IsShowing() const { return cueRSprite.IsDrawn(); }
    int ShownCue() const { return m_cueidx; }

    /// Shows another player's cue, turning smoothly unless `force`. Ignored when a value makes no sense.
    void ServerUpdateCue(double angle, double power, double tipX, int ballIdx, bool force = false);
    /// Plays the forward stroke of a shot along `direction`.
    void ShowStrike(const CVector& direction, double power, double tipX, int ballIdx);

    /// Back to aiming, with no ball selected; the others at the table are told.
    void ResetClick();
    void ResetCueTip() { cueTipX = 0; }
    void ResetTimerCueUpdate();
    /// False, and no change, unless the state is AIMING.
    bool SetBallSelect(int ballIdx);
    /// Takes the picture of the cue that belongs to the player whose turn it is.
    void UpdatePlayersCue();
    void Resize();

    /// The angle at which the cue lies for a shot along `direction`.
    static double GetAngleDeg(const CVector& direction);
    /// The signed shortest turn between two angles, in degrees.
    static double GetShortAngle(double from, double to);

private:
    void UpdatePowerStr();
    void ProcessCue();
    void ProcessCueFromServer();
    void ShowCueStrike();
    void PlaceTip(double back, double side);
    void SendServerCue();
    double Signature() const;

    Console& m_console;
    int m_cueidx = 0; ///< The cue that is shown.
    int cueType = 0;  ///< The player's own cue.
    CRenderSprite cueRSprite;
    // Above the cue: for shots sent up and to the left the cue lies across the read-out's place, and under it the
    // first figures of the power could not be read.
    static constexpr int POWER_TEXT_LAYER = 8;
    CRenderText cuePowerText{"", 0, 0, 1, 1, POWER_TEXT_LAYER, ALIGN_LEFT, FONT_SET_SMALL};

    double cuePowerOld = 0; ///< What the read-out shows; -1 forces a rewrite.
    double cueTipX = 0;
    double cueAngleTarget = 3.14;
    double cueingTimer = 0; ///< The phase of the practice strokes.

    int cueStrikeTimer = 0; ///< Frames left of the forward stroke.
    double cueing_strikedist = 0, cueing_strikedist_vel = 0;

    int ServerUpdateTimer = 0;  ///< Frames since the last cue update.
    bool bUpdateServer = false; ///< The aim has moved since then.
    bool bDoOnce = false;       ///< An update is due as soon as the shot is set.
    double lastCueUpdateID = 0;
};

} // namespace brisq
