#pragma once

#include "velmo/display/render/CRenderText.h"

#include <optional>

namespace brisq {

class Console;

/// Turns the player's presses, releases and wheel turns into the steps of a shot: it moves `Cue::select` from aiming
/// to struck, and switches the parts of each step on and off. Positions are stage pixels.
class MouseCtrl {
public:
    explicit MouseCtrl(Console& console) : m_console(console) {}

    /// The basic type's shot has been released, and waits for a pocket to be called.
    bool m_bShotLocked = false;

    /// The first click chooses the aim, the second sets the shot.
    void Click(double x, double y);
    /// The basic type's press, which sets the shot.
    void MouseDown();
    /// The release of the basic and mobile types, and the second click of the advance type.
    void MouseUp(double x, double y);
    /// Steps the power by one.
    void MouseWheel(int delta);

    /// Takes the shot input back to aiming. `reselect` lets the basic type pick the cue ball up again at once, and
    /// `hideAtPractice` hides the cue at a practice table.
    void ResetClick(bool reselect = true, bool hideAtPractice = false, bool resetSpin = true);
    void SelectCueBall();
    /// Put the cue down and take it up again as the pointer crosses the cue ball, unless the shot is set.
    void MouseOverCueBall();
    void MouseOutCueBall();
    /// Plays the set shot, once.
    void StrikeBall();
    void StrikeDone();
    void SetStrikeState(bool on) { bStrike = on; }

    void Process();
    /// Uses up one of the shots for which the hints are shown.
    void UpdateHelpCount();
    /// Takes "Adjust Shot" off the screen; it keeps its fade, so a later shot may show it for good.
    void RemoveFineTunerInfoText();
    /// Keeps "Adjust Shot" beside the tuner, and on the stage, when the tuner has this centre.
    void PlaceFineTunerInfo(Point tuner);
    /// After a resize: the aiming hint above the cue ball again, where the table has put it.
    void PlaceCueInfo();

private:
    void ChooseAim();
    void SetShot(double x, double y);
    void ReleaseBasicShot();
    void ResetMobile();
    void ResetBasic(bool reselect, bool resetSpin);
    void TakeUpCue();
    /// "Click again to Set Shot" or "Right Click to Cancel", above the cue ball.
    void ShowCueInfo(const char* text);
    /// "Adjust Shot", up and to the right of the click that set the shot.
    void ShowFineTunerInfo(Point click);
    bool CallShotsApply() const;

    Console& m_console;
    std::optional<CRenderText> cueInfoText, fineTunerInfoText;
    int gHelpCount = 2;
    bool bStrike = false; ///< A strike is being made.
};

} // namespace brisq
