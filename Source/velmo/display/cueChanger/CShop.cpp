#include "velmo/display/cueChanger/CShop.h"

#include "Main.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/clothChanger/CClothChanger.h"
#include "velmo/display/purchasePacks/CPurchasePacks.h"
#include "velmo/display/widgets/CNewFeature.h"
#include "velmo/display/widgets/CNewFeatureSprite.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CGameCtrl.h"

#include <algorithm>
#include <cmath>

namespace brisq {

CShop::CShop(int accessLevel) : access_level(accessLevel), _width(760 * Main::gameScale) {
    surface = Add<Sprite>();
    surface->y = -Main::_screenHeight;
    _clothChanger = surface->Add<CClothChanger>();
    _clothChanger->x = (_width - _clothChanger->Width()) / 2;
    _purchasePacks = surface->Add<CPurchasePacks>();

    DrawSheet();

    // No ShieldPointer: the SHOP button, which closes the sheet, lies under it.
    AddEventListener(Event::MOUSE_OVER, this, [this] { _bMouseOver = true; });
    AddEventListener(Event::MOUSE_OUT, this, [this] { _bMouseOver = false; });
}

void CShop::Init() {
    _clothChanger->y = 32 * Main::gameScaleY; // Below the SHOP button.
    _purchasePacks->Init();
    _purchasePacks->y = _clothChanger->y + _clothChanger->Height() + 22;
    // The packs keep clear of the chat, where purchases are reported.
    const double room = Main::_tableHeight - _purchasePacks->y - 10;
    _purchasePacks->SetScale(std::clamp(room / _purchasePacks->LocalBounds().height, 0.6, 1.0));
    _purchasePacks->x = (_width - _purchasePacks->Width()) / 2;

    const bool closed = surface->y <= -surface->Height();
    DrawSheet();
    if (closed)
        surface->y = -surface->Height();
}

/// Darker over the table, so that its buttons do not show through the pages.
void CShop::DrawSheet() {
    const double top = _clothChanger->y;

    surface->graphics.Clear();
    FillRoundRect(surface->graphics, {0, 0, _width, Main::_screenHeight}, 0, 0x000000, 0.7);
    FillRoundRect(surface->graphics, {0, top, _width, std::max(Main::_tableHeight - top, 0.0)}, 0, 0x000000, 0.7);
}

void CShop::Show(bool show) {
    bShow = show;
    if (show) {
        _clothChanger->AddEventListeners();
        Init();
        Main::gameCtrl->ShowSetupDlg(false);
        MarkSeen();
    } else {
        _purchasePacks->ItemClicked(false);
        _clothChanger->RemoveEventListeners();
    }
}

void CShop::MarkSeen() {
    if (!newFeature)
        return;
    newFeature->Delete();
    Retire(newFeature);
    Main::clientShell->m_users.UpdateFeature(CNewFeature::NEW_FEATURE_SHOPITEM, false);
    Main::clientShell->SendServerNewFeaturesData();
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
