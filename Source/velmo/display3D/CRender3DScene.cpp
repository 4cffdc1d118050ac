#include "velmo/display3D/CRender3D.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "platform/BitmapData.h"
#include "platform/View3D.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display3D/CSphere.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisq {
namespace {

constexpr double SPHERE_RADIUS = 27.5;
constexpr int HIGH_DETAIL = 4, HIGHEST_DETAIL = 5;

/// By the ball's colour code.
constexpr std::array<uint32_t, 8> BALL_COLOURS{0xFFFFFF, 0xDD0000, 0xF9D71D, 0x0A6700,
                                               0x8A3606, 0x0332E3, 0xFF63BF, 0x000000};

std::shared_ptr<const MeshGeometry> StartingGeometry() {
    return MeshGeometry::Sphere(SPHERE_RADIUS, 10, 10);
}

std::shared_ptr<const MeshGeometry> GeometryFor(int detail) {
    const int level = detail >= 1 && detail <= HIGHEST_DETAIL ? detail : HIGHEST_DETAIL;
    return MeshGeometry::Sphere(SPHERE_RADIUS, 6 + 2 * level, 4 + 2 * level);
}

Material BallMaterial(int detail) {
    const auto lightAt = [](double x) {
        return PointLight{.position = {x, 0, -3000}, .diffuse = 0.6, .specular = 0.85};
    };
    return {.texture = AssetLibrary::GetBitmapData(detail >= HIGH_DETAIL ? "img/ball_textures/high/wball.png"
                                                                         : "img/ball_textures/low/wball.png"),
            .lights = {lightAt(5000), lightAt(-5000), lightAt(0)},
            .gloss = 60,
            .specular = 0.8,
            .ambient = 0.9,
            .specularColor = 0xDDDDDD};
}

std::shared_ptr<BitmapData> TablePicture(int detail, const ColorTransform& clothTint) {
    const bool large = detail == HIGHEST_DETAIL;
    auto table =
        AssetLibrary::LoadBitmapData(large ? "img/tables/snookerstd/tablehd.jpg" : "img/tables/snookerstd/table.jpg");
    const auto cloth =
        AssetLibrary::LoadBitmapData(large ? "img/tables/snookerstd/clothhd.png" : "img/tables/snookerstd/cloth.png");
    cloth->ApplyColorTransform(cloth->Bounds(), clothTint);
    table->Draw(*cloth);
    return table;
}

} // namespace

CSphere* CRender3D::Sphere(int slot) const {
    return slot >= 0 && slot < MAX_OBJECTS ? m_balls[slot].get() : nullptr;
}

void CRender3D::CreateBall(double ballX, double ballY, double ballZ, int colour) {
    const auto slot = std::find(m_balls.begin(), m_balls.end(), nullptr);
    if (!view || slot == m_balls.end())
        return;
    *slot = std::make_unique<CSphere>(Mesh{StartingGeometry(), BallMaterial(m_detail)}, view->scene, Main::g_shadowType,
                                      colour);
    (*slot)->InitAdjustOrientation();
    (*slot)->UpdateTransform({ballX, ballY, ballZ});
}

void CRender3D::SetAlpha(int slot, double alpha) {
    if (CSphere* sphere = Sphere(slot))
        sphere->Alpha(alpha);
}

void CRender3D::SetScale(int slot, double scale) {
    if (CSphere* sphere = Sphere(slot))
        sphere->Scale(scale);
}

void CRender3D::UpdateBalls() {
    for (const auto& sphere : m_balls)
        if (sphere)
            sphere->obj->geometry = StartingGeometry();
}

void CRender3D::SetDetail(int detail, bool onlyIfChanged) {
    if (onlyIfChanged && detail == m_detail)
        return;
    m_detail = detail;
    if (!view || common::InLobby())
        return;
    const auto geometry = GeometryFor(detail);
    for (const auto& sphere : m_balls) {
        if (!sphere)
            continue;
        Mesh& mesh = *sphere->obj;
        mesh.geometry = geometry;
        mesh.material.texture = nullptr;
        if (sphere->m_colour >= 0 && sphere->m_colour < std::ssize(BALL_COLOURS))
            mesh.material.diffuseColor = BALL_COLOURS[sphere->m_colour];
    }
}

void CRender3D::SetAntiAlias(bool on) {
    if (view)
        Main::g_antiAlias = view->antiAlias = !on ? 0 : m_detail >= HIGH_DETAIL ? 3 : 1;
}

void CRender3D::UpdateShadowMode(int mode) {
    Main::g_shadowType = mode;
    if (!Main::bTextures)
        game::TheConsole()->SetTextures(false);
    for (const auto& sphere : m_balls)
        if (sphere && sphere->obj->visible)
            sphere->UpdateShadowsOptions(mode);
}

void CRender3D::SetTableType() {
    if (!view || !Main::bTextures)
        return;
    view->background = TablePicture(m_detail, common::ClothColorTransform());
    ShowView(true);
}

void CRender3D::SetTableColor() {
    if (view && view->background)
        SetTableType();
}

void CRender3D::Click(int ballIdx) {
    Console& console = *game::TheConsole();
    if (console.bBallInHand || !console.HasBall(ballIdx) || !console.balls[ballIdx]->Motionless())
        return;
    const CTableCtrl& tables = *Main::tableCtrl;
    const int tableIdx = server::Registry().Me().tableIdx;
    const CTable* table = tables.Table(tableIdx);
    if (table && (table->IsPractice() ? tables.MyTurnPractice() : tables.MyTurn()) && tables.GetSimEnd(tableIdx))
        console.cue->SetBallSelect(ballIdx);
}

double CRender3D::SignedAngle(const CVector& v) {
    const double degrees = std::acos(std::clamp(v.Normalized().x, -1.0, 1.0)) * 180 / std::numbers::pi;
    return v.y < 0 ? -degrees : degrees;
}

} // namespace brisq
