#pragma once

#include "velmo/display/dialogs/Dialog.h"

#include <functional>

namespace brisq {

/// After the opponent's foul stroke: put the opponent in play, have the stroke played again, or close and play on.
/// Each of the three first calls `close`.
class CFoulMissDlg : public Dialog {
public:
    explicit CFoulMissDlg(std::function<void()> close);
};

} // namespace brisq
