#include "velmo/display/widgets/CNewFeatureSprite.h"

namespace brisq {

CNewFeatureSprite::CNewFeatureSprite()
    : new_bmp(std::make_shared<Bitmap>("img/new.png")), newon_bmp(std::make_shared<Bitmap>("img/newon.png")),
      secondTimer(1000, [this] { OnSecondTimer(); }) {
    mouseEnabled = false;
    buttonMode = true;
    AddChild(new_bmp);
    secondTimer.Start();
}

void CNewFeatureSprite::Delete() {
    secondTimer.Stop();
    RemoveChildren();
}

void CNewFeatureSprite::OnSecondTimer() {
    ShowOnly(Contains(new_bmp) ? newon_bmp : new_bmp);
}

} // namespace brisq
