#include "velmo/display/hud/RotationBallStrip.h"

#include "Main.h"
#include "velmo/util/Numbers.h"

namespace brisq {

void RotationBallStrip::OnBuilt() {
    const Bitmap& first = *pottedBalls_bmp.front();
    if (!target_spr) {
        target_spr = std::make_shared<Sprite>();
        target_spr->graphics.BeginFill(0xFFFFFF, 0.7);
        target_spr->graphics.DrawRect(0, 0, ToInt(first.Width()), 1);
        target_spr->graphics.EndFill();
    }
    AddChild(target_spr);
    MarkTarget(first);
}

void RotationBallStrip::ShowStatus() {
    target_spr->visible = false;
    for (size_t i = 0; i < m_status.size(); ++i) {
        pottedBalls_bmp[i]->SetAlpha(m_status[i]);
        if (m_status[i] > 0 && !target_spr->visible)
            MarkTarget(*pottedBalls_bmp[i]);
    }
}

void RotationBallStrip::MarkTarget(const Bitmap& picture) {
    target_spr->MoveTo(picture.x, picture.y + picture.Height() + 4 * Main::gameScaleY);
    target_spr->SetAlpha(picture.Alpha());
    target_spr->visible = true;
}

} // namespace brisq
