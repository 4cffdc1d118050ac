#pragma once

#include "platform/TextField.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/widgets/ScrollGrip.h"

namespace brisq {

/// A chat history in a text field, as the conversation windows use it. It can carry an engine-drawn scroll bar, to
/// which its owner forwards the pointer.
class CChatEdit : public TextField {
public:
    CChatEdit(double left, double top, double width, double height);

    bool bOverlay = false;

    double GetNumberOfVisibleLines() const;
    void MouseEnable(bool enable) { mouseEnabled = enable; }
    /// Only at a table can the history lie over the screen.
    void SetOverlay(bool overlay);
    void SetChatHistoryColor(uint32_t color) { SetTextColor(color); }
    /// Takes the place of the main chat history on the current screen.
    void Resize();

    void AddScrollBar();
    void RemoveScrollBar();
    void UpdateScrollBar(bool toEnd = false);
    /// Scrolls the text to where the grip is.
    void UpdateChatPosition();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp();

private:
    void Place(const Rect& area);

    double _widthOrig;
    CRenderSprite scrollBarBG;
    ScrollGrip scrollBar;
    bool bAddedScrollBar = false;
};

} // namespace brisq
