#include "velmo/display/bet/CBetCtrl.h"

#include "Main.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetSetDlg.h"
#include "velmo/general/CGameCtrl.h"

namespace brisq {

CBetCtrl::CBetCtrl(int accessLevel) : _betDisp(std::make_unique<CBet>(accessLevel)) {}

CBetCtrl::~CBetCtrl() = default;

void CBetCtrl::CreateBetSetDlg() {
    DestroyBetSetDlg();
    _betSetDlg = Main::_contentLayer->Add<CBetSetDlg>();
    _betSetDlg->MoveTo(Main::gameCtrl->x + 80, Main::gameCtrl->y + 80);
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
    if (_betSetDlg)
        _betSetDlg->MoveTo(Main::gameCtrl->x + 100 * Main::gameScaleY, Main::gameCtrl->y + 200 * Main::gameScaleY);
    _betDisp->Resize();
}

} // namespace brisq
