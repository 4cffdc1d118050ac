#include "velmo/display/cueChanger/CCueChanger.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "platform/Bitmap.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/cueChanger/CueCatalogue.h"
#include "velmo/display/widgets/CLevelRequired.h"
#include "velmo/display/widgets/Label.h"

#include <algorithm>

namespace brisq {

namespace {

std::vector<ItemChooser::Item> Cues() {
    // This chooser has its own pictures of the first two cues, and its own price for the last.
    auto models = CUES;
    models[0].picture = "img/cues/cue_house_b.png";
    models[1].picture = "img/cues/cue_blackwhite.png";
    models.back().price = 5000;

    std::vector<ItemChooser::Item> cues;
    cues.reserve(models.size());
    for (const CueModel& model : models)
        cues.push_back({model.name, model.price, cues.empty() ? 1 : 3, AssetLibrary::GetBitmapData(model.picture)});
    return cues;
}

} // namespace

CCueChanger::CCueChanger(double width) : ItemChooser({Cues()}, "cue", 17 * Main::gameScale, Main::gameScaleY) {
    const double s = Main::gameScale;
    double top = 10 * s;
    const auto stack = [&](DisplayObject& part, double gapBelow) {
        part.MoveTo((width - part.Width()) / 2, top);
        top += part.Height() + gapBelow * s;
    };
    upArrow_spr->SetScale(2 * s);
    stack(*upArrow_spr, 5);
    m_slide = {.rest = top, .above = top - 40 * s, .below = top + 40 * s};
    m_picture->SetScale(std::min(s, width / m_picture->Width()));
    stack(*m_picture, 10);
    stack(*info_tf, 10);
    downArrow_spr->SetScale(2 * s);
    stack(*downArrow_spr, 0);

    button_spr->SetScale(0.5 * s);
    button_spr->MoveTo(width - button_spr->Width() - 40 * Main::gameScaleX, info_tf->y);
    m_levelRequired->MoveTo(button_spr->x - button_spr->Width() / 2, button_spr->y + button_spr->Height() + 17);
}

bool CCueChanger::Owns(int index) const {
    return server::Registry().PurchasedCue(0, index);
}

void CCueChanger::OnButtonClick() {
    if (Owns(ShownIndex()))
        server::Send().SendServerChangeCue(ShownIndex(), 0);
    else if (CheckFunds())
        server::Send().SendServerChangeCue(ShownIndex(), Shown().price);
}

} // namespace brisq
