#pragma once

#include "velmo/display/dialogs/Dialog.h"

namespace brisq {

/// After the opponent's time foul: asks whether to put the opponent in play.
class CFoulDlg : public Dialog {
public:
    CFoulDlg();
};

} // namespace brisq
