#include "velmo/display/dialogs/CExitTableDlg.h"

#include "Main.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CTableCtrl.h"

namespace brisq {
namespace {

constexpr double WIDTH = 350, HEIGHT = 160, ALPHA = 0.8;
constexpr double TITLE_SIZE = 20, TITLE_TOP = 0.1 * HEIGHT;

const char* Question() {
    return Main::tableCtrl->GameStarted(Main::commonCtrl->myTableIdx) ? "Concede and Exit Table" : "Exit Table";
}

} // namespace

CExitTableDlg::CExitTableDlg() : Dialog(WIDTH, HEIGHT, Main::gameScaleBaseY, ALPHA), m_title(Question()) {
    AddCaption(m_title, TITLE_SIZE, TITLE_TOP);
    AddYesNo(HEIGHT / 2, &CExitTableDlg::ExitTableOk, &CExitTableDlg::ExitTableCancel);
}

void CExitTableDlg::ExitTableOk() {
    Main::commonCtrl->DestroyExitTableDlg();
    Main::gameCtrl->OnTableExitPressed();
}

void CExitTableDlg::ExitTableCancel() {
    Main::commonCtrl->DestroyExitTableDlg();
}

} // namespace brisq
