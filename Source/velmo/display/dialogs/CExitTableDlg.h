#pragma once

#include "velmo/display/dialogs/Dialog.h"

#include <string>

namespace brisq {

/// Has a seated player confirm leaving, which concedes a running game. A dialog of the display list, so that it is
/// drawn above every pop-up opened before it.
class CExitTableDlg : public Dialog {
public:
    CExitTableDlg();

    const std::string& Title() const { return m_title; }

private:
    static void ExitTableOk();
    static void ExitTableCancel();

    std::string m_title;
};

} // namespace brisq
