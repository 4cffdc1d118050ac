#pragma once

#include "velmo/display/dialogs/Dialog.h"

namespace brisq {

/// Has the player confirm a seat at a table with a high bet or a long match, then sends the request held back.
class CJoinTableDlg : public Dialog {
public:
    enum JoinType { JOIN, SIT };

    CJoinTableDlg(int tableIdx, int seatIdx, std::string_view text, int joinType);
};

} // namespace brisq
