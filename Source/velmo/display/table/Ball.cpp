#include "velmo/display/table/Ball.h"

#include "Main.h"
#include "velmo/display/table/Console.h"
#include "velmo/display3D/CRender3D.h"
#include "velmo/display3D/CSphere.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/Game.h"
#include "velmo/physics/Simulation.h"

#include <algorithm>

namespace brisq {

namespace {

constexpr int SHADOW_LAYER = 4, BALL_LAYER = 5; ///< The table is the first tile of layer 4.
constexpr double SHADOW_ALPHA = 0.2;
constexpr double SHADOW_SIZE = 1.25, SHADOW_OFFSET = 0.12; ///< In diameters.
constexpr double SINK_PER_FRAME = 1.0 / 14;
constexpr double SUNK_SIZE = 0.6; ///< Of a ball at the bottom of a pocket.
constexpr int MAX_SPHERE_COLOUR = 22;

const char* PictureOf(int colour) {
    constexpr const char* PICTURES[] = {"3ball.png", "1ball.png", "6ball.png", "7ball.png",
                                        "2ball.png", "4ball.png", "8ball.png"};
    return colour >= physics::RED && colour <= physics::BLACK ? PICTURES[colour - physics::RED] : "cueballEx.png";
}

bool IsPocket(int pocketIdx) {
    return pocketIdx >= 0 && pocketIdx < std::ssize(physics::POCKETS);
}

void CentreOn(CRenderSprite& sprite, double centreX, double centreY, double size) {
    sprite.SetSize(size, size);
    sprite.SetPosition(centreX - size / 2, centreY - size / 2);
}

} // namespace

Ball::Ball(double tableX, double tableY, double tableZ, int colour, int idx)
    : BallState{.m_P = {tableX, tableY, tableZ}, .m_colour = colour, .m_flags = Flg_BALL_ACTIVE}, m_idx(idx),
      m_placed(m_P) {}

void Ball::Init(double tableX, double tableY, double tableZ, int colour, int flags, int hitCushion, double offset,
                int pocketIdx) {
    Init({.m_P = {tableX + offset, tableY + offset, tableZ},
          .m_colour = colour,
          .m_flags = flags,
          .m_hitCushion = hitCushion,
          .m_InsidePocketIdx = pocketIdx});
}

void Ball::Init(const physics::BallState& state) {
    // The verdict on a shot can come while its last ball is still sinking.
    const bool goesOnSinking = m_presence < 1 && IsPocket(state.m_InsidePocketIdx);

    static_cast<BallState&>(*this) = state;
    Stop();
    m_placed = m_P;
    if (OnTable())
        m_presence = 1;
    else if (!goesOnSinking)
        m_presence = 0;

    MakePictures();
    Resize();
}

void Ball::PotBall() {
    m_flags &= ~Flg_BALL_ACTIVE;
    m_presence = 0;
    PlacePictures();
}

void Ball::Strike(const CVector& aimPoint, const CVector& from, const CVector& tip, double aimError, double power,
                  double rollOff) {
    CancelGrab();
    physics::ApplyStrike(*this, {from, aimPoint, power, tip, aimError});
    _rollOff = rollOff;

    Console& console = *game::TheConsole();
    console.SimStage = Console::SIM_RUNNING;
    console.m_dominoHit1st = physics::NO_BALL;
    game::ShotTimer()->Stop();
    Console::PlaySFX_CueStrike(std::clamp(power / 100 * 0.5, 0.0, 1.0));
}

void Ball::Draw() {
    if (!OnTable())
        m_presence = IsPocket(m_InsidePocketIdx) ? std::max(0.0, m_presence - SINK_PER_FRAME) : 0;
    bForceDraw = !OnTable() && m_presence > 0;
    PlacePictures();
}

void Ball::Resize() {
    PlacePictures();
}

void Ball::Init3D() {
    if (m_colour < 0 || m_colour > MAX_SPHERE_COLOUR)
        return;
    game::TheConsole()->render3D->CreateBall(m_P.x, m_P.y, m_P.z, m_colour);
    SetTextures(Main::bTextures);
}

void Ball::Set2DActive(bool active) {
    m_b2DActive = active;
    PlacePictures();
}

void Ball::SetTextures(bool textures) {
    m_bTextures = textures;
    PlacePictures();
}

void Ball::MakePictures() {
    const char* image = PictureOf(m_colour);
    if (m_picture && m_picture->image == image)
        return;
    m_shadow.emplace("shadowb.png", 1, 1, SHADOW_LAYER);
    m_picture.emplace(image, 1, 1, BALL_LAYER, m_colour == physics::CUE_BALL ? "cueballEx_mo.png" : "");
}

void Ball::PlacePictures() {
    // A ball that has dropped slides to the middle of its pocket, shrinking and fading.
    const double sunk = 1 - m_presence;
    const double scale = 1 - sunk * (1 - SUNK_SIZE), opacity = alpha * (1 - sunk * sunk);
    CVector centre = m_P;
    if (!OnTable() && IsPocket(m_InsidePocketIdx))
        centre += (physics::POCKETS[m_InsidePocketIdx].m_pos - m_P) * (1 - m_presence * m_presence);
    x = Console::V2Sx(centre.x);
    y = Console::V2Sy(centre.y);

    CSphere* sphere = Sphere();
    const bool asSphere = sphere && m_bTextures && !m_b2DActive;
    if (sphere) {
        CRender3D& view = *game::TheConsole()->render3D;
        view.SetScale(m_idx, scale);
        view.SetAlpha(m_idx, opacity);
        sphere->UpdateTransform(centre);
        sphere->Show(asSphere && m_presence > 0);
    }
    if (!m_picture)
        return;

    const bool asPicture = visible && !asSphere && m_presence > 0;
    const double stageX = game::OffsetX() + x, stageY = game::OffsetY() + y;
    const double size = Console::V2Sx(physics::BALL_DIAMETER) * scale;
    m_picture->SetDrawn(asPicture);
    m_picture->SetAlpha(opacity);
    CentreOn(*m_picture, stageX, stageY, size);
    m_shadow->SetDrawn(asPicture && OnTable());
    m_shadow->SetAlpha(opacity * SHADOW_ALPHA);
    CentreOn(*m_shadow, stageX + size * SHADOW_OFFSET, stageY + size * SHADOW_OFFSET, size * SHADOW_SIZE);
}

CSphere* Ball::Sphere() const {
    const auto& view = game::TheConsole()->render3D;
    return Main::b3D && view ? view->Sphere(m_idx) : nullptr;
}

} // namespace brisq
