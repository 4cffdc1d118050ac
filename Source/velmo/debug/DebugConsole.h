#pragma once

#include "platform/Sprite.h"
#include "platform/TextField.h"

namespace brisq {

/// An on-screen console for the trace lines of chosen severities. It starts hidden; the Home key shows and hides it.
class DebugConsole : public Sprite {
public:
    DebugConsole(bool enabled, bool takesPointer, int flags, uint32_t color = 0xFFFFFF, double width = 700,
                 double height = 700);

    bool enabled;

    /// Appends a line if the console accepts one of its Debugger::Flags.
    void send(std::string_view text, int flags);
    void feed(std::string_view text);
    void clear();
    void SetDebugVisibleToggle() { visible = !visible; }
    const std::string& Text() const { return _textField->Text(); }

private:
    void onAddedToStage();
    void onKeyboardUp(const Event& event);

    std::shared_ptr<TextField> _textField;
    int _flags;
    int _lines = 0;
};

} // namespace brisq
