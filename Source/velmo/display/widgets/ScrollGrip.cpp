#include "velmo/display/widgets/ScrollGrip.h"

#include <algorithm>

namespace brisq {

ScrollGrip::ScrollGrip(std::string image, double imageSize, std::string mouseOverImage)
    : m_tile(std::move(image), imageSize, imageSize, 0, std::move(mouseOverImage)) {}

void ScrollGrip::Show(const Rect& track, double share, int layer) {
    if (layer != m_layer) {
        m_tile.RemoveFromRender();
        m_tile.SetLayer(m_layer = layer);
    }
    m_track = {track.x, track.y, track.width, std::max(track.height, 0.0)};
    m_tile.SetSize(m_track.width, m_track.height * std::min(share, 1.0));
    SetPosition(m_position);
    m_tile.AddToRender();
}

void ScrollGrip::Hide() {
    m_tile.MouseUp();
    m_tile.RemoveFromRender();
}

void ScrollGrip::SetPosition(double position) {
    m_position = std::clamp(position, 0.0, 1.0);
    m_tile.SetPosition(m_track.x, m_track.y + m_position * Travel());
}

void ScrollGrip::MouseDown(double px, double py) {
    m_tile.MouseDown(px, py);
    m_grabOffset = py - m_tile.y;
}

bool ScrollGrip::MouseMove(double px, double py) {
    m_tile.MouseMove(px, py);
    if (!Held() || Travel() < 1)
        return false;
    // A quick drag past an end must still reach that end.
    const double pointerY = std::clamp(py, m_track.y, m_track.Bottom());
    SetPosition((pointerY - m_grabOffset - m_track.y) / Travel());
    m_grabOffset = pointerY - m_tile.y;
    return true;
}

} // namespace brisq
