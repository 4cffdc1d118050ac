#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <string_view>

namespace brisq {

/// The three-step help picture with a close cross.
class CHelpDlg : public Sprite {
public:
    /// Closing is up to the owner, which the cross asks for it.
    explicit CHelpDlg(std::function<void()> onClose = {});

    /// For a help video: takes the code of the stream's status event, and shows the panel once the video is ready.
    void statusHandler(std::string_view code);
};

} // namespace brisq
