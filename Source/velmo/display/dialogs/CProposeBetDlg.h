#pragma once

#include "velmo/display/dialogs/Dialog.h"

namespace brisq {

/// Shows the opponent's bet, in cents, and sends the player's answer.
class CProposeBetDlg : public Dialog {
public:
    CProposeBetDlg(std::string_view name, int bet);
};

} // namespace brisq
