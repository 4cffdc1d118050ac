#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"

namespace brisq {

/// The engine-drawn grip of a vertical scroll bar. Its owner forwards the pointer and scrolls to Position.
class ScrollGrip {
public:
    ScrollGrip(std::string image, double imageSize, std::string mouseOverImage = {});

    /// Draws the grip in `track`. `share` is the part of the track that it covers.
    void Show(const Rect& track, double share, int layer);
    void Hide();
    const CRenderSprite& Tile() const { return m_tile; }

    /// From 0 at the top to 1 at the bottom.
    double Position() const { return m_position; }
    void SetPosition(double position);

    bool Held() const { return m_tile.bMouseDown; }
    void MouseDown(double px, double py);
    /// Returns whether the grip was dragged.
    bool MouseMove(double px, double py);
    void MouseUp() { m_tile.MouseUp(); }

private:
    double Travel() const { return m_track.height - m_tile.height; }

    CRenderSprite m_tile;
    Rect m_track;
    int m_layer = 0;
    double m_position = 0;
    double m_grabOffset = 0; ///< From the grip's top to the pointer that holds it.
};

} // namespace brisq
