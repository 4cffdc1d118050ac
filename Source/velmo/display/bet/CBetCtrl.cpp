#include "velmo/display/bet/CBetCtrl.h"

#include "Main.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetSetDlg.h"
#include "velmo/display/bet/CVCashBox.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/PopUpStack.h"

namespace brisq {

CBetCtrl::CBetCtrl(int accessLevel) : _betDisp(std::make_unique<CBet>(accessLevel)) {}

CBetCtrl::~CBetCtrl() = default;

void CBetCtrl::CreateBetSetDlg() {
    DestroyBetSetDlg();
    _betSetDlg = std::make_shared<CBetSetDlg>();
    // Where the dialog first opens in the table of the default layout, 760 x 414, as an offset from the table's
    // centre: it stays by the middle of the table in any window, and in the same place through a resize.
    constexpr double DEFAULT_TABLE_WIDTH = 760, DEFAULT_TABLE_HEIGHT = 414, OPENS_AT = 80;
    _betSetDlg->placeInWindow = [](Panel& dialog) {
        const Rect box = dialog.LocalBounds();
        const double fromCentreX = OPENS_AT + box.width / 2 - DEFAULT_TABLE_WIDTH / 2;
        const double fromCentreY = OPENS_AT + box.height / 2 - DEFAULT_TABLE_HEIGHT / 2;
        dialog.MoveTo(game::OffsetX() + Main::_tableWidth / 2 + fromCentreX - box.width / 2,
                      game::OffsetY() + Main::_tableHeight / 2 + fromCentreY - box.height / 2);
    };
    common::KeepInWindow(*_betSetDlg);
    // Its parts are sized for the stage's scale. Made again, it keeps the amount chosen.
    _betSetDlg->reopen = [this](Panel& old) -> Panel* {
        const int amount = static_cast<CBetSetDlg&>(old).betNumBox->Value();
        CreateBetSetDlg();
        _betSetDlg->betNumBox->Reset(amount);
        return _betSetDlg.get();
    };
    common::PopUps().Ask(_betSetDlg, common::AtTable(common::Players()), [this] { DestroyBetSetDlg(); });
}

void CBetCtrl::DestroyBetSetDlg() {
    Retire(_betSetDlg);
}

void CBetCtrl::MouseDown(double px, double py) {
    _betDisp->MouseDown(px, py);
}

void CBetCtrl::MouseMove(double px, double py) {
    _betDisp->MouseMove(px, py);
}

void CBetCtrl::ReleaseMouse() {
    if (_betSetDlg)
        _betSetDlg->ReleaseMouse();
}

void CBetCtrl::Process() {
    _betDisp->Process();
}

void CBetCtrl::Resize() {
    // The dialog follows the window with the other pop-ups (common::KeepInWindow).
    _betDisp->Resize();
}

} // namespace brisq
