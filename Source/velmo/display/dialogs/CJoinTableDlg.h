#pragma once

#include "velmo/display/dialogs/Dialog.h"

#include <functional>
#include <string_view>

namespace brisq {

/// Has the player confirm a seat at a table with a high bet or a long match, then sends the request held back.
/// Either answer first calls `close`.
class CJoinTableDlg : public Dialog {
public:
    enum JoinType { JOIN, SIT };

    CJoinTableDlg(int tableIdx, int seatIdx, std::string_view text, int joinType, std::function<void()> close);
};

} // namespace brisq
