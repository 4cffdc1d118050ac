#include "velmo/display/dialogs/CJoinTableDlg.h"

#include "Main.h"
#include "velmo/comms/Server.h"

#include <utility>

namespace brisq {

CJoinTableDlg::CJoinTableDlg(int tableIdx, int seatIdx, std::string_view text, int joinType,
                             std::function<void()> close)
    : Dialog(400, 160, 1) {
    auto confirm = [=] {
        close();
        if (joinType == JOIN)
            server::Send().SendServerTableJoin(tableIdx, seatIdx, false);
        else if (joinType == SIT)
            server::Send().SendServerTableSit(seatIdx, tableIdx, false);
    };

    AddCaption(text, 20, 20);
    AddCaption("Sit at Table?", 30, 40);
    AddYesNo(80, std::move(confirm), std::move(close));
    ReportPointer();
}

} // namespace brisq
