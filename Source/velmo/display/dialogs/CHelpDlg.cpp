#include "velmo/display/dialogs/CHelpDlg.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "velmo/display/widgets/CButtonImage.h"

#include <utility>

namespace brisq {

CHelpDlg::CHelpDlg(std::function<void()> onClose) : m_onClose(std::move(onClose)) {
    const double width = Add<Bitmap>("img/help/3_step_help.png")->Width();
    const double margin = 4 * Main::gameScale;

    cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", [this] { Destroy(); });
    cross->SetScale(Main::gameScaleBaseY);
    cross->MoveTo(width - cross->Width() - margin, margin);
}

void CHelpDlg::Destroy() {
    if (m_onClose)
        m_onClose();
}

void CHelpDlg::AddEventListeners() {
    cross->AddEventListeners();
}

void CHelpDlg::RemoveEventListeners() {
    cross->RemoveEventListenres();
}

void CHelpDlg::statusHandler(std::string_view code) {
    if (code == "NetStream.Buffer.Full")
        visible = true;
}

} // namespace brisq
