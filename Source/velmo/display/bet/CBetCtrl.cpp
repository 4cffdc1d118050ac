#include "velmo/display/bet/CBetCtrl.h"

#include "Main.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetSetDlg.h"
#include "velmo/display/bet/CVCashBox.h"
#include "velmo/general/CGameCtrl.h"

namespace brisq {

CBetCtrl::CBetCtrl(int accessLevel) : _betDisp(std::make_unique<CBet>(accessLevel)) {}

CBetCtrl::~CBetCtrl() = default;

void CBetCtrl::CreateBetSetDlg() {
    DestroyBetSetDlg();
    _betSetDlg = Main::_contentLayer->Add<CBetSetDlg>();
    _betSetDlg->MoveTo(Main::gameCtrl->x + 80, Main::gameCtrl->y + 80);
    // Its parts are sized for the stage's scale. Made again, it keeps the amount chosen and the place of a resize.
    _betSetDlg->reopen = [this](Panel& old) -> Panel* {
        const int amount = static_cast<CBetSetDlg&>(old).betNumBox->Value();
        CreateBetSetDlg();
        _betSetDlg->betNumBox->Reset(amount);
        PlaceBetSetDlg();
        return _betSetDlg.get();
    };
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
    PlaceBetSetDlg();
    _betDisp->Resize();
}

void CBetCtrl::PlaceBetSetDlg() {
    if (_betSetDlg)
        _betSetDlg->MoveTo(Main::gameCtrl->x + 100 * Main::gameScaleY, Main::gameCtrl->y + 200 * Main::gameScaleY);
}

} // namespace brisq
