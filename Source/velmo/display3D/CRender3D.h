#pragma once

#include "platform/Sprite.h"

#include <array>
#include <memory>
#include <vector>

namespace brisq {

class BitmapData;
class CSphere;
struct CVector;
class Stage3D;
class View3D;
struct Mesh;
struct PointLight;

/// The optional 3D view of the table: a lit sphere for every ball. While `Main::b3D` is off its operations only
/// store the graphics options. The view is drawn on every frame, so nobody has to ask for a redraw.
class CRender3D : public Sprite {
public:
    static constexpr int MAX_OBJECTS = 22;

    CRender3D();
    ~CRender3D() override;

    bool bSupports3D = false;     ///< A hardware context can be had.
    bool bReady = false;          ///< The set-up is over, or none is needed. A table join waits for it.
    std::shared_ptr<View3D> view; ///< Null until the engine starts.

    /// Null for an empty slot or a bad index.
    CSphere* Sphere(int slot) const;

    /// Starts the engine if 3D is supported and not yet on.
    void JoinTable();
    void ExitTable();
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
    void Click(int ballIdx);

private:
    std::array<std::unique_ptr<CSphere>, MAX_OBJECTS> m_balls;
    int m_detail = 2;
};

} // namespace brisq
