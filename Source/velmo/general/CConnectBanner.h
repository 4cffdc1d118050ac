#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/FontEngineEx.h"

#include <string>

namespace brisq {

/// Covers the top-left 760 x 600 pixels of the screen, says what the client is connecting to, with growing dots, and
/// times the wait. It keeps its place when the window changes size.
class CConnectBanner {
public:
    CConnectBanner();

    /// The wait goes on from where it was.
    void SetMessage(const std::string& message);
    /// Once a frame. False when the wait has been too long.
    bool Process();

    /// Whether the point, in stage pixels, lies on the banner, where nothing beneath takes the pointer.
    bool Covers(double x, double y) const;

    /// The message with its dots.
    const std::string& Text() const { return m_label.Text()->str; }

private:
    CRenderSprite m_background;
    FontEngineEx m_label;
    std::string m_message;
    int m_frames = 0;
};

} // namespace brisq
