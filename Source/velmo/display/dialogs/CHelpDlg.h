#pragma once

#include "platform/Sprite.h"

#include <string_view>

namespace brisq {

/// The three-step help picture with a close cross.
class CHelpDlg : public Sprite {
public:
    CHelpDlg();

    /// Asks the common controller to close the panel.
    void Destroy();
    /// For a help video: takes the code of the stream's status event.
    void statusHandler(std::string_view code);
};

} // namespace brisq
