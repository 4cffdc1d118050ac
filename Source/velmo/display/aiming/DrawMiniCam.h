#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/util/CVector.h"

namespace brisq {

class Console;

/// The close-up of the cue ball below the table, where the player chooses spin and raises the cue. It also sends the
/// strike request, for every control type. Positions are stage pixels.
class DrawMiniCam {
public:
    explicit DrawMiniCam(Console& console);

    CRenderSprite minicamRSprite, raiseCueRSprite; ///< The picture and the slider on its right edge.
    double _width = 256, _height = 256;
    bool bMouseOver = false; ///< The pointer is over the close-up and may choose spin.
    bool bMouseDown = false; ///< The current press began on the close-up.

    void InitRenderEngine();
    /// Lays the close-up out in this box, of stage pixels. The mobile type shows the strike disc instead.
    void Init(double x, double y, double width, double height);
    void Process();
    Point Centre() const;
    /// Tints the close-up's cloth.
    void SetTableColour();
    /// The room that the chat leaves for the close-up.
    double GetMiniCamWidthAtChat() const;

    void MouseDown(double x, double y);
    /// Only on the player's turn.
    void MouseMove(double x, double y);
    void MouseUp(double x, double y);

    /// x is side (right positive) and y top, as shares of the radius; z is the raise, from 0 to 0.8.
    const CVector& GetSpin() const { return m_cuetip; }
    /// The share by which side spin adds to the aim error.
    double SideError() const { return m_sideError; }
    /// Sets the spin from an offset from the centre of a picture of the ball that is `w` by `h`.
    void UpdateCueTip(double dx, double dy, double w, double h);
    void ResetSpin();
    void ResetRaiseCue();

    void InitStrike(bool resetSpin = true);
    void SetStrikeCueBallTextState(bool on) { strikeCueBallTextOn = on; }

    /// Asks the server for the shot. Nothing moves until its echo arrives.
    void StrikeBall();

private:
    void AddMiniCam();
    void RemoveMiniCam();
    void LayOutStrikeLabel();
    void ProcessStrikeCueBallText(bool mayShow);
    /// Puts the marker on the chosen point.
    void ProcessBeetle();
    void PlaceSlider();
    void MouseOver();
    void MouseOut();
    void SliderMouseDown(double y);
    void SliderMouseUp() { m_raiseCueSliderDown = false; }
    void UpdateNoZone();
    void ChooseSpin(double x, double y);
    void ProcessRaisedCue(double y);
    void ShowRaiseText(std::string text, int frames);
    void SendStrike(bool fromHand);

    Console& m_console;
    CRenderSprite beetleRSprite, arrowRSprite; ///< The marker of the chosen point, and the hint that points here.
    CRenderText raiseCueText, strikeBallText;

    CVector m_cuetip;
    double m_sideError = 0;
    double noZoneY = 0; ///< Below this, a cushion behind the ball hides it from the cue.

    bool m_raiseCueSliderDown = false;
    double relY = 0; ///< The slider's top less the pointer's y.
    int oldRaiseCueAng = 0;

    bool bArrowWhiteOn = false, strikeCueBallTextOn = false;
    double counter = 0; ///< The phase of the arrow's bob.
};

} // namespace brisq
