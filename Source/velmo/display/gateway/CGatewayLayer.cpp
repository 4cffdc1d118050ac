#include "velmo/display/gateway/CGatewayLayer.h"

#include "Main.h"
#include "velmo/display/gateway/CGateway.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/util/Numbers.h"

#include <cmath>
#include <utility>

namespace brisq {

CGatewayLayer::CGatewayLayer(bool bForce, std::function<void()> close) : m_bForce(bForce) {
    const double scale = Main::gameScaleY;
    const double width = 600 * scale, titleHeight = 50 * scale;
    MoveTo(290 * Main::gameScaleY, 100 * Main::gameScaleX);
    ShieldPointer();

    // The list comes first, so that a row scrolled partly out slides under the title bar.
    gateway = Add<CGateway>(ToInt(width), ToInt(450 * scale));
    gateway->y = titleHeight;

    const auto titleBar = Add<Sprite>();
    titleBar->graphics.BeginFill(0x2233AA);
    titleBar->graphics.DrawRect(0, 0, width, titleHeight);
    titleBar->graphics.EndFill();
    const TextFormat titleFormat{.font = "Arial Black", .size = std::trunc(24 * Main::gameScale), .color = 0xFFFFFF};
    const auto title = Add<Label>("Select Lobby", titleFormat);
    title->MoveTo(20 * scale, 1);

    if (bForce)
        return;
    const auto cross = Add<CButtonImage>("img/cross_mo.png", "img/cross.png", std::move(close));
    cross->SetScale(scale);
    const double margin = (titleHeight - cross->Height()) / 2;
    cross->MoveTo(width - margin - cross->Width(), margin);
}

void CGatewayLayer::Process() {
    gateway->Process();
}

} // namespace brisq
