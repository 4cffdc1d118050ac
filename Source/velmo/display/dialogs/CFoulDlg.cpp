#include "velmo/display/dialogs/CFoulDlg.h"

#include "Main.h"
#include "velmo/general/CCommonCtrl.h"

namespace brisq {

CFoulDlg::CFoulDlg() : Dialog(300, 120, Main::gameScaleBaseY) {
    AddCaption("Put Opponent In Play?", 20, 6);
    AddButton("Yes", {80, 85, 60, 30}, 20, [] {
        Main::commonCtrl->DestroyFoulDlg();
        PutOpponentInPlay();
    });
    AddButton("No", {160, 85, 60, 30}, 20, [] {
        Main::commonCtrl->DestroyFoulDlg();
        PlayOn();
    });
}

} // namespace brisq
