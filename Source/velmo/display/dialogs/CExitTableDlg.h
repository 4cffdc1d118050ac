#pragma once

#include "velmo/display/dialogs/Dialog.h"

#include <functional>
#include <string>

namespace brisq {

/// Has a seated player confirm leaving, which concedes a running game. A dialog of the display list, so that it is
/// drawn above every pop-up opened before it. Either answer first calls `close`.
class CExitTableDlg : public Dialog {
public:
    explicit CExitTableDlg(std::function<void()> close);

    const std::string& Title() const { return m_title; }

private:
    std::string m_title;
};

} // namespace brisq
