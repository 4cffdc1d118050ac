#include "velmo/display/dialogs/CJoinTableDlg.h"

#include "Main.h"
#include "velmo/comms/Shell.h"
#include "velmo/general/CCommonCtrl.h"

namespace brisq {

CJoinTableDlg::CJoinTableDlg(int tableIdx, int seatIdx, std::string_view text, int joinType) : Dialog(400, 160, 1) {
    const auto close = [] { Main::commonCtrl->DestroyJoinTableDlg(); };
    const auto confirm = [=] {
        close();
        if (joinType == JOIN)
            Main::clientShell->SendServerTableJoin(tableIdx, seatIdx, false);
        else if (joinType == SIT)
            Main::clientShell->SendServerTableSit(seatIdx, tableIdx, false);
    };

    AddCaption(text, 20, 20);
    AddCaption("Sit at Table?", 30, 40);
    AddYesNo(80, confirm, close);
    ReportPointer();
}

} // namespace brisq
