#pragma once

#include "platform/Sprite.h"

#include <optional>

namespace brisq {

/// Base of the display-list dialogs: their backing, dragging, and keeping presses from what lies beneath.
class Panel : public Sprite {
public:
    ~Panel() override;

    bool bMouseOver = false; ///< Kept once ShieldPointer has been called.

    /// The dialogs' common backing: translucent black with rounded corners, from the origin.
    void DrawBacking(double width, double height, double alpha = 0.75);

    /// While the pointer is over the panel, Main::mouseOverSpriteLayer is `layer`, so that engine-drawn controls
    /// beneath ignore it. It is freed when the pointer leaves, and when the panel leaves the stage or is destroyed.
    void ShieldPointer(int layer = 100);
    /// For a panel that is hidden under the pointer.
    void ReleasePointer();

    /// A press on `handle`, or anywhere on the panel, drags the panel until the button is released anywhere.
    void MakeDraggable(Sprite* handle = nullptr);

    /// A place and a scale of the panel.
    struct Placement {
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
    };
    /// As its owner last set them, and as the window's fit then left them (CCommonCtrl::KeepInWindow).
    struct WindowFit {
        Placement own, fitted;
    };
    std::optional<WindowFit> windowFit;

private:
    void EndDrag();

    int m_shieldLayer = -1;
};

} // namespace brisq
