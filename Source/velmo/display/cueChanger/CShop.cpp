#include "velmo/display/cueChanger/CShop.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/clothChanger/CClothChanger.h"
#include "velmo/display/purchasePacks/CPurchasePacks.h"
#include "velmo/display/widgets/CNewFeature.h"
#include "velmo/display/widgets/CNewFeatureSprite.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Game.h"

#include <algorithm>

namespace brisq {

namespace {

double SheetWidth() {
    return 760 * Main::gameScale;
}

} // namespace

CShop::CShop(int accessLevel) : CShop(accessLevel, {}) {}

CShop::CShop(int accessLevel, ItemChooser::Choice cloths)
    : access_level(accessLevel), _width(SheetWidth()), _height(Main::_screenHeight) {
    surface = Add<Sprite>();
    FillRoundRect(surface->graphics, {0, 0, _width, _height}, 0, 0x000000, 0.7);
    _clothChanger =
        cloths.items.empty() ? surface->Add<CClothChanger>() : surface->Add<CClothChanger>(std::move(cloths));
    // The swatch grows with the window's height and the sheet with its width, so in a tall, narrow window the chooser
    // would reach out of the sheet on both sides: there it is drawn smaller, to fill the sheet's width.
    _clothChanger->SetScale(std::min(1.0, _width / _clothChanger->Width()));
    _clothChanger->MoveTo((_width - _clothChanger->Width()) / 2, 10 * Main::gameScaleBaseY);
    _purchasePacks = surface->Add<CPurchasePacks>();
    PlacePacks();
    surface->y = -surface->Height();

    // No ShieldPointer: the SHOP button, which closes the sheet, lies under it.
    AddEventListener(Event::MOUSE_OVER, this, [this] { _bMouseOver = true; });
    AddEventListener(Event::MOUSE_OUT, this, [this] { _bMouseOver = false; });
}

void CShop::Init() {
    const bool closed = surface->y <= -surface->Height();
    _clothChanger->y = 15 * Main::gameScale;
    _purchasePacks->Init();
    PlacePacks();
    if (closed)
        surface->y = -surface->Height();
}

void CShop::PlacePacks() {
    _purchasePacks->y = _clothChanger->y + _clothChanger->Height() + 30;
    // In a low window the packs would hide the chat's lines, where purchases are reported: there they are drawn
    // smaller, to end above it.
    const double room = Main::_tableHeight - _purchasePacks->y - 10, height = _purchasePacks->LocalBounds().height;
    _purchasePacks->SetScale(height > 0 ? std::clamp(room / height, 0.6, 1.0) : 1);
    _purchasePacks->x = (_width - _purchasePacks->Width()) / 2;
}

void CShop::Show(bool show) {
    bShow = show;
    if (show) {
        _clothChanger->AddEventListeners();
        Init();
        game::ShowSetupDlg(false);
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
    server::Registry().UpdateFeature(CNewFeature::NEW_FEATURE_SHOPITEM, false);
    server::Send().SendServerNewFeaturesData();
}

bool CShop::LaidOutForAnotherStage() const {
    return _width != SheetWidth() || _height != Main::_screenHeight;
}

std::shared_ptr<CShop> CShop::LaidOutAgain() const {
    auto again = std::shared_ptr<CShop>(new CShop(access_level, _clothChanger->CurrentChoice()));
    again->x = x;
    again->bShow = bShow;
    again->_bMouseOver = _bMouseOver;
    const double height = surface->Height();
    if (surface->y > -height) // Open, or on its way: laid out as Show lays it out.
        again->Init();
    again->_purchasePacks->WaitOnFrom(*_purchasePacks);
    // As far on its way, as a share of its height.
    const double share = height > 0 ? surface->y / height : -1, newHeight = again->surface->Height();
    again->surface->y = share * newHeight;
    again->pos_vy = height > 0 ? pos_vy * newHeight / height : 0;
    if (Sprite* parent = Parent())
        parent->AddChildAt(again, parent->GetChildIndex(this));
    return again;
}

bool CShop::IsShowing() const {
    return bShow && surface->y == 0;
}

void CShop::Process() {
    if (!server::Registry().HasAccess(0, access_level))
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
