#include "velmo/general/ShopView.h"

#include "velmo/display/clothChanger/CClothChanger.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/general/Game.h"

#include "Main.h"

namespace brisq::shop_view {

int ClothCount() {
    return CClothChanger::MAX_CLOTHS;
}

std::string_view ClothName(int cloth) {
    return CClothChanger::cloth_names[cloth];
}

int ClothPrice(int cloth) {
    return CClothChanger::cloth_prices[cloth];
}

void SetDefaultCloth(int cloth) {
    game::ShopDlg()->_clothChanger->SetDefaultCloth(cloth);
}

void SelectCloth(int cloth) {
    game::ShopDlg()->_clothChanger->SetSelected(cloth);
}

std::string CueName(int cue) {
    return CCueChangerEx::GetCueName(cue);
}

int CuePrice(int cue) {
    return CCueChangerEx::GetCuePrice(cue);
}

void SelectCue(int cue) {
    game::CueChangerEx()->SetCueIndex(cue);
}

} // namespace brisq::shop_view
