#include "velmo/display/hud/CHelperMessage.h"

#include "Main.h"
#include "velmo/display/widgets/Label.h"

#include <cmath>

namespace brisq {
namespace {

TextFormat Format() {
    return {.font = "Arial Black", .size = std::trunc(18 * Main::gameScaleBaseY), .color = 0xEEEEEE};
}

} // namespace

CHelperMessage::CHelperMessage(std::string_view message) {
    access_tf = Add<Label>(message, Format());
    Layout(Main::gameScaleBaseY);
}

void CHelperMessage::Resize() {
    access_tf->SetTextFormat(Format());
    Layout(Main::gameScaleY);
}

void CHelperMessage::Layout(double verticalScale) {
    const Point margin{10 * Main::gameScaleBaseY, 4 * verticalScale};
    access_tf->MoveTo(margin.x, margin.y);
    graphics.Clear();
    graphics.BeginFill(0x000000, 0.6);
    graphics.DrawRoundRect(0, 0, access_tf->Width() + 2 * margin.x, access_tf->Height() + 2 * margin.y,
                           10 * Main::gameScaleBaseY);
    graphics.EndFill();
}

} // namespace brisq
