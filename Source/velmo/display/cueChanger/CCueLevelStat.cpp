#include "velmo/display/cueChanger/CCueLevelStat.h"

#include "Main.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"

#include <fmt/format.h>

namespace brisq {

namespace {

constexpr std::array<const char*, 3> TITLES{"Power", "Side Accuracy", "Aim Accuracy"};

std::string ValueText(CueStat stat, int level) {
    constexpr std::array<const char*, CueLevels::TOP + 1> SIDE{"90%", "93%", "96%", "100% + Raise Cue"};
    if (stat == CUE_SPIN_LEVEL)
        return SIDE.at(level);
    const double errorSaved = CueLevels::ErrorMultiplier(0) - CueLevels::ErrorMultiplier(level);
    return fmt::format("{:.2f}%", stat == CUE_POWER_LEVEL ? CueLevels::PowerMax(level) : 90 + 25 * errorSaved);
}

} // namespace

CCueLevelStat::CCueLevelStat(CueStat stat, int level, const UpgradeHandler& onUpgrade) {
    const double s = Main::gameScaleY;
    const auto titleText = Add<Label>(TITLES.at(stat), Font("Arial Bold", 20 * s), 0, 4 * s);
    // The side row writes its value in the italics of the offer beside it, as long as there is an offer.
    TextFormat infoFormat = Font("Arial", 18 * s);
    infoFormat.italic = stat == CUE_SPIN_LEVEL && level < CueLevels::TOP;
    info = Add<Label>(ValueText(stat, level), infoFormat, 0, titleText->y + titleText->Height() - 2 * s);

    Rect box{0, 0, 30 * s, 30 * s};
    for (int i = 0; i <= CueLevels::TOP; ++i) {
        box.x = (230 + 40 * i) * s;
        FillRoundRect(graphics, box, 5 * s, 0xFFFFFF, i <= level ? 1 : 0.2);
    }
    if (level == CueLevels::TOP)
        return;

    TextFormat nextFormat = Font("Arial", 16 * s);
    nextFormat.italic = true;
    Add<Label>("(Upgrade: " + ValueText(stat, level + 1) + ")", nextFormat, info->Width() + 5 * s, info->y);

    const int price = CueLevels::UpgradePrice(stat, level);
    upgradeBtn = Add<CButton>("Upgrade", 90, 30, 16);
    upgradeBtn->MoveTo(box.Right() + 20 * s, (box.height - upgradeBtn->Height()) / 2);
    upgradeBtn->AddEventListener(Event::CLICK, this, [onUpgrade, stat, price] { onUpgrade(stat, price); });
    const auto priceText = Add<Label>(common::VCashFormat(price, false) + " vCash", Font("Arial", 20 * s));
    priceText->MoveTo(upgradeBtn->x + upgradeBtn->Width() + 10 * s, (box.height - priceText->Height()) / 2);
}

} // namespace brisq
