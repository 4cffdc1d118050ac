#pragma once

#include "velmo/display/render/CRenderSprite.h"

#include <array>

namespace brisq {

/// The stack of large buttons that a seated player sees over the table before a game, and the Challenge button at
/// the top edge. Drawn from construction on; the table screen forwards the pointer.
class CGameButtons {
public:
    CGameButtons();

    CRenderSprite gameStartRSprite, gamePracticeRSprite, gameHowToPlayRSprite, gameSearchRSprite, gameChallengeRSprite;

    /// Takes the buttons off the screen.
    void Destroy();
    void Resize();
    /// The box around the stacked buttons on screen, Start to Find Match; empty when none is.
    Rect StackBounds() const;

    /// True when the press must not go on to the table.
    bool MouseDown(double x, double y);
    void MouseMove(double x, double y);

    /// Switches Find Match on or off; it stays off at a full table.
    void ShowGameSearch(bool show);
    /// Follows the seats, start presses and match search. For a watcher it has the table screen drop this object.
    void UpdateButtons();

    // The buttons' actions. The stack has no button for the options; the table's own icon opens them.
    static void OnGameStartClick();
    static void OnGamePracticeClick();
    static void OnGameChallengeClick();
    static void OnGameOptionsClick();
    void OnGameSearchClick();

private:
    std::array<CRenderSprite*, 5> Buttons();
    void Layout(double gap);
};

} // namespace brisq
