#pragma once

#include "velmo/display/widgets/Panel.h"

namespace brisq {

class CButtonImage;
class CVCashBox;

/// Lets the player choose an amount, up to all of the player's vCash, and propose it as the table's bet.
class CBetSetDlg : public Panel {
public:
    CBetSetDlg();

    std::shared_ptr<CVCashBox> betNumBox;
    std::shared_ptr<CButtonImage> okBtn, cross;

    void ReleaseMouse();

private:
    void OnOkClick();
};

} // namespace brisq
