#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

namespace brisq {

class Console;

/// The bar beside the table that shows the power of the shot, and sets it when it is dragged. Power and aim point are
/// tied: whoever changes `powerPercent` calls UpdatePower to move the aim point and UpdatePowerBar to redraw.
class CPowerBar {
public:
    /// An aim point this many table units from the ball, or more, gives full power.
    static constexpr double FULL_POWER_DISTANCE = 400 / 0.11;
    /// What a power of 0 becomes, so that the aim point never falls on the ball.
    static constexpr double MIN_POWER = 0.3;

    explicit CPowerBar(Console& console);

    double powerPercent = 0;         ///< From 0 to MAX_POWER_AVAILABLE.
    double MAX_POWER_AVAILABLE = 90; ///< The most that the player's cue gives.
    CRenderSprite PowerBarBg, PowerBarImg;
    CRenderText pbarText;
    bool g_mouseDown = false; ///< The bar is being dragged.
    bool bMouseOver = false;  ///< The pointer is near enough to leave the aim alone.

    /// Shows the bar, with the scale of the player's cue.
    void Init(bool resetPower = false);
    void Destroy();
    void Enable(bool enabled) { bEnabled = enabled; }
    void Resize();
    void SetPositionLeft(bool left);

    void MouseDown(double x, double y);
    /// A pointer move on the player's turn.
    void ProcessTriggered(double y);
    /// The hover test, which reaches a little beyond the bar.
    void MouseMove(double x, double y);
    void MouseUp() { g_mouseDown = bMouseOver = false; }

    void UpdatePower();
    void UpdatePowerBar();

private:
    void UpdateBorderWidth();
    bool Adjustable() const;
    void SetPowerAt(double y);

    Console& m_console;
    bool bLeft = false, bEnabled = true;
    double borderWidth = 0; ///< How far towards the table the hover reaches.
    int m_captionPower = 0;
};

} // namespace brisq
