#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <string_view>

namespace brisq {

class CButtonImage;

/// The three-step help picture with a close cross.
class CHelpDlg : public Sprite {
public:
    explicit CHelpDlg(std::function<void()> onClose = {});

    /// Asks the owner to close the panel, as the cross does.
    void Destroy();
    /// These switch the cross on and off; it starts on.
    void AddEventListeners();
    void RemoveEventListeners();

    // For an owner that lets the panel be dragged.
    void OnMouseDown() { StartDrag(); }
    void OnMouseUp() { StopDrag(); }

    /// For a help video: takes the code of the stream's status event, and shows the panel once the video is ready.
    void statusHandler(std::string_view code);

private:
    std::function<void()> m_onClose;
    std::shared_ptr<CButtonImage> cross;
};

} // namespace brisq
