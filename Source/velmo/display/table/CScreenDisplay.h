#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/widgets/FeatureBadge.h"

#include <optional>

namespace brisq {

/// Sizes the table area and lays the table screen out around it, switches full screen, and turns the pointer into
/// the point that the cue aims from, in the way of each control type. Positions are stage pixels.
class CScreenDisplay {
public:
    enum ShareType { SHARE_NONE, SHARE_WIN_STREAK, SHARE_BREAK_AND_STREAK, SHARE_HIGH_BREAK, SHARE_LEVEL_UP };

    CScreenDisplay();

    // Layout.

    double _screenWidth = 0, _screenHeight = 0;
    double _tableViewWidth = 0, _tableViewHeight = 0;
    double scaleFactor = 1;
    CRenderSprite _fullScreenSpr;
    /// The chat's backdrop, carried on under a close-up that leaves room below it.
    CRenderSprite m_underCloseUp;
    bool _bFullScreenMode = false;
    bool bOverlay = false; ///< The chat lies over the table.
    /// What a share that SetFullScreen has put off will post, and its win streak or level.
    ShareType _shareType = SHARE_NONE;
    int _shareData = 0;

    /// Lays everything out for the stage's size, then does what SetFullScreen has put off.
    void Resize();
    void CalculateDimensions();
    /// Lays the table screen out again for the stage size last seen.
    void UpdateScreenSizes();
    /// The last three are things to do once the window has changed.
    void SetFullScreen(bool on, bool exitTable = false, bool inviteAll = false, bool share = false);
    /// Where the close-up goes at a table: the room under the table's left end, or a square over the bottom of the
    /// cloth while the chat lies over the table.
    Rect CloseUpBox() const;
    static void ToggleFullScreen();
    void ShowFullScreenIcon(bool show);

    // Aiming.

    double _lMouseX = 0, _lMouseY = 0; ///< The aim point.

    Point AimPoint() const { return {_lMouseX, _lMouseY}; }
    void SetAimPoint(Point aim) { _lMouseX = aim.x, _lMouseY = aim.y; }

    void OnMouseDown(double x, double y);
    void MouseMove(double x, double y);
    /// The basic type's move. Unless `mayReset`, leaving the cloth does not put the cue down.
    void MouseMoveControlCEx(double x, double y, bool mayReset = true) { MouseMoveControlC({x, y}, mayReset); }
    void MouseUp(double x, double y);
    void Process();

    /// Whether the pointer is within the cushions, or nearly.
    bool GetActiveCue() const;
    /// Keeps the power for the mobile type's next move, and puts `Cue::epos` on the line of the cue.
    void SetPowerDistance(double power);
    /// Starts the mobile type's aim from the selected ball, at full power.
    void InitMouseMove();
    /// Shows the mobile type's strike disc.
    static void UpdateMobileStrike();
    /// Works the basic type's aim out again, from where the pointer is.
    void Refresh();
    void Reset() { bMouseDown = false; }

private:
    void AspectSetup();
    void ReSizeObjectsTable();
    double FittingTableWidth() const;
    void FillUnderCloseUp(const Rect& closeUp);
    void LayOutChat();
    void PlaceFullScreenIcon();
    void OnFullScreenClick();
    void RunWaitingActions();
    void PostShare();

    void MouseMoveControlA(Point pointer);
    void MouseMoveControlB(Point pointer);
    void MouseMoveControlC(Point pointer, bool mayReset = true);
    void FollowBasicAim(Point pointer);
    void DragPower(Point pointer);
    void WatchPlayingArea(bool mayReset);
    void MoveFollower(Point pointer, std::optional<int> dampingExponent);
    bool AcceptAimingMove(Point pointer);

    double _tableWidthToHeight = 0.556;
    FeatureBadge newFeature{CNewFeature::NEW_FEATURE_FULLSCREEN};
    bool _bExitTableOnSizeChange = false, _bInviteFriendsOnSizeChange = false, _bShareOnSizeChange = false;
    int frames = 0;

    Point m_previous{-1, -1}; ///< The pointer at the last aiming move.
    Point m_follower{-1, -1}; ///< The damped copy of the pointer that the mouse types aim with.
    Point m_reference;        ///< The last press or accepted aiming move.
    Point m_zone;             ///< The centre of the precision zone, which eases towards the reference.
    bool bMouseDown = false;
    double dist = 1400;  ///< The mobile type's power, 400 being full.
    double angleRad = 0; ///< The mobile type's aim.
};

} // namespace brisq
