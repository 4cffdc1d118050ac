#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/FontEngineEx.h"
#include "velmo/util/CVector.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brisq {

class Ball;
class CControlsHelper;
class CGameButtons;
class CPowerBar;
class CRender3D;
class Cue;
class DrawAimFineTuner;
class DrawMiniCam;
class DrawSightLine;
class DrawTable;
class MouseCtrl;

/// The table screen: it owns the balls and every part around them, runs the table's frame, routes the pointer and
/// predicts the aim. One object serves every table that the player joins.
class Console {
public:
    static constexpr int MAX_TOTALBALLS = 22;

    enum Stage {
        SIM_IDLE,    ///< The players aim.
        SIM_RUNNING, ///< From the strike until the balls stop.
        SIM_ENDED,   ///< The balls have stopped, and the shot is yet to be judged.
    };

    /// A strike, as every client at the table plays it. Points are in table units.
    struct Shot {
        int ballIdx = 0;
        CVector aim, ballPosition, tip;
        double error = 0; ///< Degrees, with the server's factor applied.
        double power = 0;
        double rollOff = 0;
        int calledPocket = -1;
    };

    Console();
    ~Console();

    // The parts. Those that are not marked exist from Init on.
    std::unique_ptr<MouseCtrl> mouseCtrl;
    std::unique_ptr<DrawTable> drawTable;
    std::unique_ptr<Cue> cue;
    std::unique_ptr<DrawMiniCam> drawMiniCam;
    std::unique_ptr<CPowerBar> powerBar;
    std::unique_ptr<DrawSightLine> drawSightLineCueBall, drawSightLineObjectBall;
    std::shared_ptr<CControlsHelper> controlsHelper;
    std::unique_ptr<DrawAimFineTuner> drawAimFineTuner; ///< Null while hidden.
    std::unique_ptr<CGameButtons> gameButtons;          ///< Null while absent.
    std::shared_ptr<CRender3D> render3D;                ///< From Setup3D on.
    CRenderSprite gameEndpracticeRSprite;
    CRenderSprite ghostBall_spr, ghostBallNo_spr; ///< The cue ball as it meets a legal target, and an illegal one.
    FontEngineEx TableInfoText, TableInfoTextSub;

    /// The cue ball is the first. Empty before the first table and made anew for each: keep no pointer to a ball.
    std::vector<std::unique_ptr<Ball>> balls;
    int ball_count = 0; ///< How many of them the rack uses.

    // The shot.
    Stage SimStage = SIM_IDLE;
    bool bActiveSim = false; ///< The frame's last sub-step still moved a ball.
    bool bBallInHand = false, bBallInHandPrev = false;
    int m_dominoHit1st = 0; ///< The colour that the cue ball touched first; -1 for none.

    // The aim.
    double m_cueError = 0;   ///< Degrees.
    double cushionErr = 0;   ///< How much a cushion hampers the cue, from 0 to 0.6.
    double m_strikeDist = 0; ///< Table units to the ball that is aimed at; 0 when there is none.

    // Setting up.
    /// Makes the parts.
    void Init();
    /// Gives the balls their spheres again, for a new graphics context.
    void Setup();
    void Setup3D();
    /// Makes a fresh set of balls, and gives the rules the table's game type.
    void InitTable();
    /// Makes a fresh set of balls.
    void InitBalls();
    void InitRenderEngineGame();
    void ReSize();

    void ProcessEnterFrame();

    // The pointer, in stage pixels.
    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp(double x, double y);

    // Frames and shots.
    /// Lays out a frame. `rval` picks the jitter, and is the same on every client.
    void ReRack(bool bTurn1P, int rval, int gameType);
    /// Sets the balls going and shows the stroke: the cue, the power bar, the sight lines, the chalk mark and the end
    /// of ball in hand. False, and no change, when the ball does not exist, a number is not finite or a shot runs.
    bool StartShot(const Shot& shot);
    void ResetSimStage() { SimStage = SIM_IDLE; }
    void HitCushionBallsInit();

    // The balls.
    bool HasBall(int ballIdx) const;
    bool ColideWithObjectBall(int ballIdx) const;
    bool CueBallColideWithObjectBall() const { return ColideWithObjectBall(0); }
    /// Whether a ball lies within the squared radius `r2` of a point, both in pixels of the table area.
    bool BallDetect(int ballIdx, double x, double y, double r2) const;
    /// Takes every ball but the cue ball off the table.
    void RemoveBalls();
    void HideBalls();
    /// Puts the cue ball on a point of the stage.
    void SetCueBall(double x, double y);

    // Predicting the aim.
    /// Shows what a shot from this aim point of the stage would hit.
    void TestBall(Point aim);
    /// Redraws the last prediction's line for a new power.
    void TestBallQuick();
    void CalculateError();
    /// Where a ball that moves from `start` first touches one at `target`; nothing if it never does, or has already.
    static std::optional<CVector> DetectLineTraget(const CVector& start, const CVector& direction,
                                                   const CVector& target, double radius);
    /// The roots of a t^2 + b t + c, the smaller first when `a` is positive.
    static std::optional<std::pair<double, double>> SolveQuadratic(double a, double b, double c);
    /// Brings the prediction and the cue up to date with the aim point.
    void ResetCueUpdate();
    /// Draws a shown aim again after a layout.
    void RedrawAim();
    void HideGhostBall();
    void HideSightLines();

    // Between table units and pixels of the table area.
    static double S2Vx(double x);
    static double S2Vy(double y);
    static double V2Sx(double x);
    static double V2Sy(double y);

    // The 3D view.
    void Enable3D(bool on);
    void Show3D(bool show);
    void SetTextures(bool on);
    /// Lets every ball be drawn as a sphere.
    void Set2DActive();

    // Parts that come and go.
    void ShowFineTuner(bool show);
    void ResetFineTuner();
    void ShowEndPracticeButton(bool show) { gameEndpracticeRSprite.SetDrawn(show); }
    void AddControlsHelper();
    void RemoveControlsHelper();
    void CreateButtonsDlg();
    void DestroyButtonsDlg();
    bool CreatedButtons() const { return gameButtons != nullptr; }

    static void PlaySFX_CueStrike(double volume);
    static void PlaySFX_Ball2Pocket(double volume);
    /// Silent when many clicks have just been played.
    void PlaySFX_Ball2Ball(double volume);

private:
    void CreateBalls();
    void DestroyBalls();
    void Init3DBalls();
    void ProcessBalls();
    void DrawBalls();
    void SimEndReceive();
    void ApplyGraphicsOptions();
    void ShowGhostBall(bool legal);
    bool MayEndPractice() const;
    void OnGameEndpracticeClick();

    int playRateSFX = 0; ///< What recent clicks have spent of their budget.

    // The last prediction, in table units.
    CVector StartPos, EndPos; ///< The centres of the cued ball and of the ball that it hits.
    CVector m_departure;      ///< The unit vector along which that ball leaves.
};

} // namespace brisq
