#include "velmo/display/dialogs/CExitTableDlg.h"

#include "Main.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/util/Numbers.h"

namespace brisq {
namespace {

constexpr int CONTROLS_LAYER = 6;

double Scaled(double length) {
    return length * Main::gameScaleBaseY;
}

const char* Question() {
    return Main::tableCtrl->GameStarted(Main::commonCtrl->myTableIdx) ? "Concede and Exit Table" : "Exit Table";
}

} // namespace

CExitTableDlg::CExitTableDlg(double left, double top, int layer)
    : width(Scaled(350)), height(Scaled(160)), _backgroundRSprite("blackbox.png", 50, 50, layer),
      _label(Question(), 0, 0, 1, 1, CONTROLS_LAYER, ALIGN_CENTER, FONT_SET_SMALL),
      _yes_btn("Yes", Scaled(90), Scaled(50), ToInt(Scaled(28)), CONTROLS_LAYER),
      _no_btn("No", Scaled(90), Scaled(50), ToInt(Scaled(28)), CONTROLS_LAYER) {
    _backgroundRSprite.AddToRender();
    _backgroundRSprite.SetAlpha(0.8);
    _backgroundRSprite.SetSize(width, height);
    _label.AddToRender();
    SetPosition(left, top);
}

void CExitTableDlg::SetPosition(double left, double top) {
    x = left;
    y = top;
    const double centre = x + width / 2, gap = Scaled(40);
    _backgroundRSprite.SetPosition(x, y);
    _label.SetPosition(centre, y + 0.1 * height);
    _yes_btn.SetPosition(centre - gap - _yes_btn.width, y + height / 2);
    _no_btn.SetPosition(centre + gap, y + height / 2);
}

void CExitTableDlg::Destroy() {
    _yes_btn.Destroy();
    _no_btn.Destroy();
    _backgroundRSprite.RemoveFromRender();
    _label.RemoveFromRender();
}

void CExitTableDlg::MouseDown(double px, double py) {
    if (_yes_btn.MouseDown(px, py))
        ExitTableOk();
    else if (_no_btn.MouseDown(px, py))
        ExitTableCancel();
}

void CExitTableDlg::ExitTableOk() {
    Main::commonCtrl->DestroyExitTableDlg();
    Main::gameCtrl->OnTableExitPressed();
}

void CExitTableDlg::ExitTableCancel() {
    Main::commonCtrl->DestroyExitTableDlg();
}

void CExitTableDlg::MouseMove(double px, double py) {
    _yes_btn.MouseMove(px, py);
    _no_btn.MouseMove(px, py);
}

void CExitTableDlg::MouseUp() {
    _yes_btn.MouseUp();
    _no_btn.MouseUp();
}

} // namespace brisq
