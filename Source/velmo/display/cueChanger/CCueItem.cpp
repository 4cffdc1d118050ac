#include "velmo/display/cueChanger/CCueItem.h"

#include "Main.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"

#include <fmt/format.h>

namespace brisq {

CCueItem::CCueItem(int cueIdx, std::function<void()> onBuy) {
    const double scale = Main::gameScaleY;
    const auto bmp = Add<Bitmap>(CUES.at(cueIdx).picture);
    bmp->SetScale(0.8 * Main::_tableWidth / bmp->Width());

    TextFormat format = Font("Arial Bold", 20 * scale);
    format.italic = true;
    levelStatsText = Add<Label>("1-1-1", format);
    levelStatsText->visible = false;
    buynow_spr = Add<CButtonImage>("img/buybutton.png", "img/buybutton_mo.png", std::move(onBuy));
    buynow_spr->SetScale(0.35 * scale);
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{levelStatsText.get(), buynow_spr.get()})
        part->MoveTo(bmp->Width() + 15 * scale, (bmp->Height() - part->Height()) / 2);
}

void CCueItem::ShowOwned(const CueLevels& levels) {
    levelStatsText->SetText(fmt::format("{}-{}-{}", levels.power + 1, levels.side + 1, levels.accuracy + 1));
    levelStatsText->visible = buttonMode = true;
    buynow_spr->visible = false;
}

} // namespace brisq
