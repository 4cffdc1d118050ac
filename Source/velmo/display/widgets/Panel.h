#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <optional>

namespace brisq {

/// Base of the display-list dialogs: their backing, dragging, and keeping presses from what lies beneath.
class Panel : public Sprite {
public:
    Panel();
    ~Panel() override;

    bool bMouseOver = false; ///< Kept once ShieldPointer has been called.

    /// The dialogs' common backing: translucent black with rounded corners, from the origin.
    void DrawBacking(double width, double height, double alpha = 0.75);

    /// While the pointer is over the panel, WidgetHost::mouseOverSpriteLayer is `layer`, so that engine-drawn controls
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

    /// Where its owner means it to stand in the window, and how large, for a pop-up whose place follows the window:
    /// a resize places it so again (CCommonCtrl::KeepInWindow), until the player drags it.
    std::function<void(Panel&)> placeInWindow;
    /// For a pop-up that is laid out for the stage's scale: opens it again, as its owner first opened it and with
    /// what the player has set in the old one (the argument), and returns the new one, if any. It opens that pop-up
    /// alone and closes no other. A resize does so (CCommonCtrl::ReopenPopUps), and keeps it where it was dragged.
    std::function<Panel*(Panel& old)> reopen;
    /// The player has moved it.
    bool dragged = false;
    /// The stage's size when it was made.
    const Point madeOnStage;

private:
    void EndDrag();

    Point m_dragStart;

    int m_shieldLayer = -1;
};

} // namespace brisq
