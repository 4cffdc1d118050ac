#pragma once

#include "platform/Sprite.h"

#include <optional>

namespace brisq {

/// Base of the display-list dialogs: their backing, dragging, and keeping presses from what lies beneath.
class Panel : public Sprite {
public:
    ~Panel() override;

    bool bMouseOver = false; ///< Kept once ShieldPointer has been called.

    /// The place and scale that a window too small for the panel left it at, and its own, to be given back when the
    /// window grows again.
    struct WindowFit {
        Point ownPlace, fittedPlace;
        double ownScaleX = 1, ownScaleY = 1, fittedScaleX = 1, fittedScaleY = 1;
    };
    std::optional<WindowFit> windowFit;

    /// The dialogs' common backing: translucent black with rounded corners, from the origin.
    void DrawBacking(double width, double height, double alpha = 0.75);

    /// While the pointer is over the panel, Main::mouseOverSpriteLayer is `layer`, so that engine-drawn controls
    /// beneath ignore it. It is freed when the pointer leaves, and when the panel leaves the stage or is destroyed.
    void ShieldPointer(int layer = 100);
    /// For a panel that is hidden under the pointer.
    void ReleasePointer();

    /// A press on `handle`, or anywhere on the panel, drags the panel until the button is released anywhere.
    void MakeDraggable(Sprite* handle = nullptr);

private:
    void EndDrag();

    int m_shieldLayer = -1;
};

} // namespace brisq
