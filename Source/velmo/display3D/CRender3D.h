#pragma once

#include "platform/Sprite.h"

#include <array>
#include <memory>

namespace brisq {

class CSphere;
class View3D;
struct Context3D;
struct CVector;

/// The optional 3D view of the table: a lit sphere for every ball. While `Main::b3D` is off its operations only
/// store the graphics options. The view is drawn on every frame, so nobody has to ask for a redraw.
class CRender3D : public Sprite {
public:
    static constexpr int MAX_OBJECTS = 22;

    CRender3D();
    ~CRender3D() override;

    bool bSupports3D = false;     ///< A hardware context can be had.
    bool bReady = false;          ///< The set-up is over, or none is needed. A table join waits for it.
    std::shared_ptr<View3D> view; ///< Null while 3D is off.

    /// Null for an empty slot or a bad index.
    CSphere* Sphere(int slot) const;

    /// Starts the engine if 3D is supported and not yet on.
    void JoinTable();
    void ExitTable();
    /// Drops the view and its scene and nothing else: the spheres stay unseen until the engine starts again.
    void DeInitEngine();
    /// In screen pixels.
    void UpdateDisplaySize(double width, double height);
    /// Does nothing without a view.
    void ShowView(bool show);
    /// Hides every sphere and the view.
    void Clear();

    /// Makes a sphere in the first free slot. The position is in table units.
    void CreateBall(double ballX, double ballY, double ballZ, int colour);
    using Sprite::SetAlpha;
    using Sprite::SetScale;
    void SetAlpha(int slot, double alpha);
    void SetScale(int slot, double scale);
    /// Gives every sphere the starting geometry again.
    void UpdateBalls();

    void SetDetail(int detail, bool onlyIfChanged = false);
    void SetAntiAlias(bool on);
    void UpdateShadowMode(int mode);

    /// Makes the table, with the player's cloth colour, the view's background.
    void SetTableType();
    void SetTableColor();

    /// Selects a resting ball for the cue when it is the player's turn.
    static void Click(int ballIdx);
    /// Degrees from the x axis to `v`, negative when `v` points below it.
    static double SignedAngle(const CVector& v);

private:
    void InitEngine();
    void OnContext3DCreate(std::shared_ptr<const Context3D> context);
    void FallBackTo2D();
    void FinishSetup();
    void OnAddedToStage();
    void OnEnterFrame();
    void Destroy();

    std::shared_ptr<const Context3D> m_context;
    int m_contextSlot = 0; ///< Only ever goes up: a slot that failed is not asked again.
    bool m_asking = false;

    std::array<std::unique_ptr<CSphere>, MAX_OBJECTS> m_balls;
    int m_detail = 2;
};

} // namespace brisq
