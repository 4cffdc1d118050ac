#pragma once

#include "platform/TextField.h"

namespace brisq {

/// A chat input in an editable text field, as the conversation windows use it. Enter sends the text.
class CSendEdit : public TextField {
public:
    enum class Target { NONE, LOBBY, IM };
    static constexpr int MAX_CHARACTERS = 196;

    CSendEdit(double left, double top, double width, double height, bool editable = true);

    void Init(Target target, int roomIdx, int imIdx);
    bool HasFocus() const;

    void EnterText() { EnterTextMsg(Text()); }
    /// Sends `text` in place of what was typed, and empties the field.
    void EnterTextMsg(const std::string& text);
    /// Takes the place of the main chat input on the current screen.
    void Resize();

private:
    Target _type = Target::NONE;
    int _room_idx = 0, _im_idx = 0;
};

} // namespace brisq
