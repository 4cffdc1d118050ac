#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <string>

namespace brisq {

/// The engine-drawn input line under the chat history.
class CSendField {
public:
    CSendField(double x, double y, double width, double height);

    double x, y, width, height;
    int _room_idx = 0;

    /// Where Enter sends the line: "Lobby" with a room, or "IM" with a conversation's slot.
    void Init(std::string type, int roomIdx, int imIdx);
    void Resize();
    /// Safe to repeat. A destroyed input ignores everything.
    void Destroy();
    /// One step of the cursor's blink.
    void ProcessOneSecond();

    void SetFocus(bool focus) { bHasFocus = focus && !m_destroyed; }
    void KeyDown(int keyCode, int charCode);
    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp();

    /// What has been typed after the prompt.
    const std::string& Text() const { return m_typed; }

private:
    void EnterText();
    void Redraw();

    CRenderSprite sendBG, cursorRSprite;
    CRenderText sendLineRSprite;
    std::string m_typed;
    std::string _type;
    int _im_idx = -1;
    bool bHasFocus = false;
    bool m_destroyed = false;
};

} // namespace brisq
