#include "velmo/display/cueChanger/CShop.h"

#include "Main.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/clothChanger/CClothChanger.h"
#include "velmo/display/purchasePacks/CPurchasePacks.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CGameCtrl.h"

#include <algorithm>
#include <cmath>

namespace brisq {

CShop::CShop(int accessLevel) : access_level(accessLevel), _width(760 * Main::gameScale) {
    surface = Add<Sprite>();
    FillRoundRect(surface->graphics, {0, 0, _width, Main::_screenHeight}, 0, 0x000000, 0.7);
    surface->y = -surface->Height();
    _clothChanger = surface->Add<CClothChanger>();
    _clothChanger->x = (_width - _clothChanger->Width()) / 2;
    _purchasePacks = surface->Add<CPurchasePacks>();

    // No ShieldPointer: the SHOP button, which closes the sheet, lies under it.
    AddEventListener(Event::MOUSE_OVER, this, [this] { _bMouseOver = true; });
    AddEventListener(Event::MOUSE_OUT, this, [this] { _bMouseOver = false; });
}

void CShop::Init() {
    _clothChanger->y = 15 * Main::gameScale;
    _purchasePacks->Init();
    _purchasePacks->MoveTo((_width - _purchasePacks->Width()) / 2, _clothChanger->y + _clothChanger->Height() + 30);
}

void CShop::Show(bool show) {
    bShow = show;
    if (show) {
        _clothChanger->AddEventListeners();
        Init();
        Main::gameCtrl->ShowSetupDlg(false);
    } else {
        _purchasePacks->ItemClicked(false);
        _clothChanger->RemoveEventListeners();
    }
}

bool CShop::IsShowing() const {
    return bShow && surface->y == 0;
}

void CShop::Process() {
    if (!Main::clientShell->m_users.HasAccess(0, access_level))
        return;
    _clothChanger->Process();

    // Pulled by the distance still to go, and damped.
    const double height = surface->Height();
    const double target = bShow ? 0 : -height;
    const double distance = bShow ? -surface->y : surface->y + height;
    if (distance <= 0) {
        surface->y = target;
        pos_vy = 0;
        return;
    }
    pos_vy = (4.5 * Main::gameScaleY * distance / height + pos_vy) * 0.96;
    surface->y = bShow ? std::min(surface->y + pos_vy, 0.0) : surface->y - pos_vy;
}

} // namespace brisq
