#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/FontEngineEx.h"

#include <string>

namespace brisq {

/// Dims the screen, says what the client is connecting to, with growing dots, and times the wait.
class CConnectBanner {
public:
    CConnectBanner();

    /// The wait goes on from where it was.
    void SetMessage(const std::string& message);
    void Resize();
    /// Once a frame. False when the wait has been too long.
    bool Process();

    /// The message with its dots.
    const std::string& Text() const { return m_label.Text()->str; }

private:
    CRenderSprite m_background;
    FontEngineEx m_label;
    std::string m_message;
    double m_messageWidth = 0;
    int m_frames = 0;
};

} // namespace brisq
