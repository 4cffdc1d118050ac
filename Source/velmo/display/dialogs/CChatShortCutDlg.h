#pragma once

#include "platform/Sprite.h"
#include "velmo/display/widgets/CButtonRender.h"

#include <deque>
#include <string>

namespace brisq {

/// Rows of engine-drawn buttons that each send a prepared line to the chat room.
class CChatShortCutDlg : public Sprite {
public:
    void Create(const std::string& label, std::string text);
    /// A button that ends past `maxWidth` is the last of its row.
    void ShowButtons(int left, int top, int maxWidth);
    void HideButtons();
    /// Sends the line of the button under the event's place on the stage.
    void OnClick(const Event& event);

private:
    struct ShortCut {
        ShortCut(const std::string& label, std::string text);

        CButtonRender button;
        std::string line;
    };

    std::deque<ShortCut> _buttons;
    bool _bShowButtons = false;
};

} // namespace brisq
