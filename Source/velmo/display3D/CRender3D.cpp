#include "velmo/display3D/CRender3D.h"

#include "Main.h"
#include "velmo/display/table/Console.h"
#include "velmo/display3D/CSphere.h"
#include "velmo/general/CGameCtrl.h"

namespace brisq {

CSphere::~CSphere() = default;

CRender3D::CRender3D() = default;
CRender3D::~CRender3D() = default;

CSphere* CRender3D::Sphere(int slot) const {
    return slot >= 0 && slot < MAX_OBJECTS ? m_balls[slot].get() : nullptr;
}

void CRender3D::JoinTable() {
    bReady = true;
}

void CRender3D::UpdateDisplaySize(double, double) {}
void CRender3D::ShowView(bool) {}
void CRender3D::Clear() {}
void CRender3D::CreateBall(double, double, double, int) {}
void CRender3D::UpdateBalls() {}
void CRender3D::SetAntiAlias(bool) {}

void CRender3D::SetDetail(int detail, bool) {
    m_detail = detail;
}

void CRender3D::UpdateShadowMode(int mode) {
    Main::g_shadowType = mode;
    if (!Main::bTextures)
        Main::gameCtrl->console->SetTextures(false);
}

} // namespace brisq
