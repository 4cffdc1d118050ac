#include "velmo/display/clothChanger/CClothChanger.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/render/HueColorMatrixFilter.h"
#include "velmo/display/widgets/CLevelRequired.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"

#include <algorithm>
#include <utility>

namespace brisq {

namespace {

constexpr Rect TINTED_AREA{8, 8, 504, 248};

std::vector<ItemChooser::Item> Cloths() {
    const auto plain = AssetLibrary::GetBitmapData("img/table512x256.png");

    std::vector<ItemChooser::Item> cloths;
    for (int cloth = 0; cloth < CClothChanger::MAX_CLOTHS; ++cloth) {
        ItemChooser::Item item{CClothChanger::cloth_names[cloth], CClothChanger::cloth_prices[cloth], 1,
                               cloth == 0 ? plain : nullptr};
        if (cloth > 0) {
            // Most players never look at most cloths, so each swatch is tinted when first shown.
            common::SetClothType(cloth, false);
            item.paint = [plain, filter = common::ClothFilter().get_Filter(), tint = common::ClothColorTransform()] {
                // In the order in which the table's cloth is tinted, or the swatch would show another colour.
                const auto swatch = plain->Crop(plain->Bounds());
                swatch->ApplyColorTransform(TINTED_AREA, tint);
                swatch->ApplyFilter(TINTED_AREA, filter);
                return std::shared_ptr<const BitmapData>(swatch);
            };
        }
        cloths.push_back(std::move(item));
    }
    // The first table is drawn with whatever tint was worked out last.
    common::SetClothType(0, false);
    return cloths;
}

} // namespace

CClothChanger::CClothChanger() : CClothChanger(Choice{Cloths()}) {}

CClothChanger::CClothChanger(Choice choice)
    : ItemChooser(std::move(choice), "cloth", 15 * Main::gameScale, Main::gameScaleBaseY) {
    // Both by the stage's height, which the table's height scale in a narrow window is not: a chooser made at a table
    // is laid out as one made at start-up.
    const double baseScale = Main::gameScaleBaseY, scaleY = baseScale;
    m_slide = {.rest = 10 * Main::gameScale, .above = -10, .below = 50};
    m_picture->SetScale(0.75 * baseScale);
    m_picture->y = m_slide.rest;
    const double width = m_picture->Width(), height = m_picture->Height();

    // The arrows and the button are placed from the swatch at the top of the chooser, before it first slides in.
    upArrow_spr->SetScale(1.5 * baseScale);
    upArrow_spr->MoveTo(width + 35 * Main::gameScale, 40 * scaleY);
    downArrow_spr->SetScale(1.5 * baseScale);
    downArrow_spr->MoveTo(upArrow_spr->x, upArrow_spr->y + upArrow_spr->Height() + 20 * scaleY);

    info_tf->CentreOn(width / 2);
    // The label's 50 does not grow with the window, so in a large one its name would be written over the swatch's
    // foot. There it comes down until its box reaches over the swatch by no more than its gutter and a sixteenth of
    // the line's ascent: the tallest sign, the dollar, starts an eighth down.
    const double emptyTop = (info_tf->Height() - info_tf->TextHeight()) / 2 + info_tf->GetLineMetrics(0).ascent / 16;
    info_tf->y = std::max(50 + height - info_tf->Height() - 15 * scaleY, m_slide.rest + height - emptyTop);
    button_spr->SetScale(0.5 * baseScale);
    button_spr->MoveTo(ButtonX(), height - button_spr->Height() - 5 * scaleY);
    m_levelRequired->MoveTo(button_spr->x - (button_spr->Width() + m_levelRequired->Width()) / 2,
                            button_spr->y + button_spr->Height() + 17);
}

/// Beside the swatch, by the window's width now.
double CClothChanger::ButtonX() const {
    return m_picture->x + m_picture->Width() + 20 * Main::gameScaleX;
}

bool CClothChanger::Owns(int index) const {
    return index == 0 || server::Registry().PurchasedCloth(0, index);
}

bool CClothChanger::CanSelect() const {
    return Main::tableCtrl->CheckHostOurself();
}

void CClothChanger::OnButtonClick() {
    if (Main::tableCtrl->GameStarted(common::MyTableIdx())) {
        Refuse("Table cloth cannot be changed once the game has started");
    } else if (!Owns(ShownIndex())) {
        if (CheckFunds())
            server::Send().SendServerChangeCloth(ShownIndex(), Shown().price);
    } else if (CanSelect()) {
        server::Send().SendServerChangeCloth(ShownIndex(), 0);
    } else {
        Refuse("Only the Table Host can change the table type");
    }
}

} // namespace brisq
