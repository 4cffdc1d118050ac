#pragma once

#include "velmo/display/dialogs/Dialog.h"

namespace brisq {

/// After the opponent's foul stroke: put the opponent in play, have the stroke played again, or close and play on.
class CFoulMissDlg : public Dialog {
public:
    CFoulMissDlg();
};

} // namespace brisq
