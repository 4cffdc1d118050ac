#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <array>
#include <memory>
#include <optional>

namespace brisq {

class CButtonRender;
class CCallShots;
class CChalkLines;
class CMobileStrike;
class Console;
class CScoreStats;
class CTutorial;
class CueBallMarker;
class DrawSnookerStats;
class FeatureBadge;
class Sprite;

/// The 2D table around the balls: its picture, the seats' names, buttons and turn arrows, the icons, the score panel
/// and the layers over the cloth. Positions are stage pixels.
class DrawTable {
public:
    explicit DrawTable(Console& console);
    ~DrawTable();

    // Never null.
    std::shared_ptr<CChalkLines> chalkLines;
    std::shared_ptr<CCallShots> callShotsCtrl;
    std::unique_ptr<CMobileStrike> mobileBallStrike;
    std::unique_ptr<CueBallMarker> marker;
    /// Holds a pool game's ball strip; snooker shows its balls on the "Next Ball:" strip, so it stays empty here.
    std::shared_ptr<Sprite> drawBallStats;

    // Null before the first table.
    std::unique_ptr<CScoreStats> _scoreStats;
    std::unique_ptr<DrawSnookerStats> drawSnookerStats;
    // Null away from a table.
    std::unique_ptr<CButtonRender> sit1PButton, sit2PButton, standButton;
    /// Null unless someone puts a tutorial here; snooker has none.
    std::shared_ptr<CTutorial> tutorialCtrl;

    CRenderSprite cross_spr, options_spr, imgTurnP1, imgTurnP2;
    std::array<std::optional<CRenderText>, 2> playerNames;
    double _namePlayer1Xpos = 175, _namePlayer1Ypos = 383, _namePlayer2Xpos = 480, _namePlayer2Ypos = 383;

    /// Draws the table; the game's atlas must be loaded.
    void InitRenderEngine();
    void DestroyRender();
    void CreateSitStandButtons();
    void DestroySitStandButtons();
    /// Takes the table's picture away when the 3D view draws the table.
    void InitTableSpr();
    /// Tints the cloth as the common controller has it.
    void SetTableColour();
    void Resize();
    /// Where the second seat's "SIT" and "STAND" end towards the table's right edge, on the stage.
    static double SecondSeatButtonsRight();
    /// The hole of the top middle pocket, its leather included, as the table's picture draws it on the stage.
    static Rect TopMiddlePocket();
    void Process();

    /// Places the shot clock and shows the arrow of the player whose turn it is.
    void ProcessTurnArrows();
    /// Shows the names, and the buttons that fit the player's seat.
    void UpdateTableButtons();
    void UpdateDrawBallStats();
    /// Empties the ball-strip holder for a table of this game type.
    void SetDrawBallStats(int gameType);
    /// Takes the ball-strip holder off the stage.
    void DestroyStats();
    /// Refreshes the "Next Ball:" strip once the balls are at rest.
    void UpdateStatsTimerReset() { _updateStatsTimer = 2; }

    /// Gives the striker the cue ball in hand, or takes it away when `off`.
    void ToggleBallInHand(bool off);
    /// Also lets go of the ball, and leaves `Console::bBallInHandPrev` alone.
    void BallInHandOff();
    /// Until an aim is chosen, shows the cue ball's marker as the arrow (0) or the hand.
    void SetArrowType(int type);

    /// Returns whether a button or an icon took the press.
    bool MouseDown(double x, double y);
    void MouseMove(double x, double y);
    /// Lifting the finger off the strike disc plays the shot.
    void MouseUp(double x, double y);
    void OnCrossClick();
    void OnOptionsClick();

private:
    void LayOutSurround();
    void LayOutIcons();
    void ShowSeatButton(CButtonRender& button, bool show, int seat, double inset);
    void UpdateTableName(int seat, const std::optional<std::string>& uid);
    void Hop();
    void PlaceTurnArrows();
    void ClickSit(int seat);
    void ClickStand();

    Console& m_console;
    CRenderSprite tableRSprite;
    CRenderSprite m_leftSurround, m_rightSurround; ///< What lies beside a table that is narrower than the stage.
    std::unique_ptr<FeatureBadge> newFeature;

    double mx = 0, my = 0; ///< The pointer, for a button that appears under it.
    int ticker = 0;        ///< Frames since the turn arrows last hopped.
    double bounce_x = 0, bounce_vx = 0;
    int _updateStatsTimer = 60;
    int _gameType = 0; ///< Of the ball strip.
};

} // namespace brisq
