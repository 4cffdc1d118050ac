#include "velmo/display/dialogs/CHelpDlg.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "velmo/display/widgets/CButtonImage.h"

#include <utility>

namespace brisq {

CHelpDlg::CHelpDlg(std::function<void()> onClose) {
    const double width = Add<Bitmap>("img/help/3_step_help.png")->Width();
    const double margin = 4 * Main::gameScale;

    auto cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", std::move(onClose));
    cross->SetScale(Main::gameScaleBaseY);
    cross->MoveTo(width - cross->Width() - margin, margin);
}

void CHelpDlg::statusHandler(std::string_view code) {
    if (code == "NetStream.Buffer.Full")
        visible = true;
}

} // namespace brisq
