#pragma once

#include "velmo/display/dialogs/Dialog.h"

#include <functional>

namespace brisq {

/// After the opponent's time foul: asks whether to put the opponent in play. Either answer first calls `close`.
class CFoulDlg : public Dialog {
public:
    explicit CFoulDlg(std::function<void()> close);
};

} // namespace brisq
