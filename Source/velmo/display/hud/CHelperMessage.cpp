#include "velmo/display/hud/CHelperMessage.h"

#include "Main.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"

namespace brisq {
namespace {

TextFormat Format() {
    return Font("Arial Black", 18 * Main::gameScaleBaseY, 0xEEEEEE);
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
    FillRoundRect(graphics, {0, 0, access_tf->Width() + 2 * margin.x, access_tf->Height() + 2 * margin.y},
                  10 * Main::gameScaleBaseY, 0x000000, 0.6);
}

} // namespace brisq
