#include "velmo/debug/DebugConsole.h"

#include "platform/Bitmap.h"
#include "platform/Stage.h"
#include "velmo/debug/Debugger.h"
#include "velmo/util/Numbers.h"

namespace brisq {

DebugConsole::DebugConsole(bool enabled, bool takesPointer, int flags, uint32_t color, double width, double height)
    : enabled(enabled), _flags(enabled ? flags : 0) {
    mouseEnabled = mouseChildren = takesPointer;
    visible = false;

    Add<Bitmap>(std::make_shared<BitmapData>(ToInt(width), ToInt(height), 0x66222222));
    _textField = Add<TextField>(TextFormat{.font = "Arial", .size = 12, .color = color, .bold = true});
    _textField->multiline = true;
    _textField->SetWordWrap(true);
    _textField->SetWidth(width);
    _textField->SetHeight(height);

    AddEventListener(Event::ADDED_TO_STAGE, this, &DebugConsole::onAddedToStage);
}

void DebugConsole::send(std::string_view text, int flags) {
    if ((flags & _flags) == 0)
        return;
    if (_lines++ > 0)
        _textField->AppendText("\n");
    _textField->AppendText(text);
    _textField->SetScrollV(_textField->MaxScrollV());
}

void DebugConsole::feed(std::string_view text) {
    send(text, Debugger::FLAGS_TRACE);
}

void DebugConsole::clear() {
    _textField->SetText("");
    _textField->SetScrollV(0);
    _lines = 0;
}

void DebugConsole::onAddedToStage() {
    RemoveEventListener(Event::ADDED_TO_STAGE, this, &DebugConsole::onAddedToStage);
    Stage::Current().AddEventListener(Event::KEY_UP, this, &DebugConsole::onKeyboardUp);
}

void DebugConsole::onKeyboardUp(const Event& event) {
    if (enabled && event.keyCode == KEY_HOME)
        SetDebugVisibleToggle();
}

} // namespace brisq
