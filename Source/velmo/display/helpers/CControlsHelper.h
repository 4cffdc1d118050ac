#pragma once

#include "platform/Sprite.h"

namespace brisq {

class FingerHelp;
class Label;

/// Shows how to play a shot when the player has waited for a while: a mouse that presses and drags, or a finger.
class CControlsHelper : public Sprite {
public:
    CControlsHelper();

    int g_myShotCount = 0; ///< The more strikes the player has sent, the longer the help waits.

    void Process();
    void Resize();
    /// Hides the help and restarts its wait.
    void ResetHelpDelay();
    /// Brings the help back soon, after a drag too short to strike.
    void StartHelpSequenceBasic();
    void OnMouseMove();
    /// Holds the mouse picture; its place and alpha are the picture's.
    const Sprite& MouseIcon() const { return *mouseIconSpr; }

private:
    /// The mouse icon's animation goes through these in order; the basic type has no second pause.
    enum class HelpState { WAIT, APPEAR, PAUSE, SLIDE, SECOND_PAUSE, VANISH };

    void ProcessBasic();
    void ProcessBasicDrag();
    void ProcessAdvanced();
    void ProcessAdvancedAim();
    void ProcessAdvancedCancel();
    void ProcessMobile();

    void Enter(HelpState state);
    /// Counts one frame of the current state.
    bool After(int frames) { return ++m_AimShotTimer > frames; }
    void Hide();
    void Begin();
    bool Appear(int frames);
    bool Slide();
    void Vanish(int frames);
    void StepAlphaMul();
    void PlaceIcon(double along, double aside);

    std::shared_ptr<Sprite> mouseIconSpr;
    std::shared_ptr<DisplayObject> mouseIcon, mouseIconLB, mouseIconRB;
    std::shared_ptr<Label> cancelShotText;
    std::shared_ptr<FingerHelp> fingerSpr;

    HelpState helpState = HelpState::WAIT;
    int m_AimShotTimer = 0;
    int helpDelay = 120;
    Point m_anchor{500, 300};
    double angle = 0; ///< Of the aim, in degrees.
    double m_aim_x = 0, m_aim_vx = 0;
    double basicSlideDistanceHelper = 140;
    bool bShow = true;
    double alphaMul = 1;
};

} // namespace brisq
