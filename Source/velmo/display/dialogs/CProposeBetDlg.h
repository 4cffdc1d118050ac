#pragma once

#include "velmo/display/dialogs/Dialog.h"

#include <functional>
#include <string_view>

namespace brisq {

/// Shows the opponent's bet, in cents, and sends the player's answer once it has called `close`.
class CProposeBetDlg : public Dialog {
public:
    CProposeBetDlg(std::string_view name, int bet, std::function<void()> close);
};

} // namespace brisq
