#include "velmo/gui/CSendEdit.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/CChatField.h"

#include <cmath>

namespace brisq {

CSendEdit::CSendEdit(double left, double top, double width, double height, bool editable)
    : TextField(Font("Segoe UI", 20)) {
    MoveTo(left, top);
    SetWidth(width);
    SetHeight(height);
    backgroundColor = 0xFFFFFF;
    maxChars = MAX_CHARACTERS;
    input = editable;
    SetWordWrap(true);
    AddEventListener(Event::KEY_DOWN, this, [this](const Event& event) {
        if (event.keyCode == KEY_ENTER)
            EnterText();
    });
}

void CSendEdit::Init(Target target, int roomIdx, int imIdx) {
    _type = target;
    _room_idx = roomIdx;
    _im_idx = imIdx;
}

bool CSendEdit::HasFocus() const {
    return Stage::Current().Focus() == this;
}

void CSendEdit::EnterTextMsg(const std::string& text) {
    if (text.empty())
        return;
    const std::string& colour = common::ColorPicker()->hexColor;
    if (_type == Target::LOBBY) {
        server::Send().SendServerMsgRoom(text, _room_idx, colour);
    } else if (_type == Target::IM) {
        if (const auto partner = common::IMCtrl()->GetUID(_im_idx))
            server::Send().SendServerMsgIM(text, *partner, colour);
    }
    SetText("");
    SetSelection(0, 0);
}

void CSendEdit::Resize() {
    borderColor = 0x444444;
    mouseEnabled = visible = true;
    if (Main::_bOverlayChatMode && !common::InLobby()) {
        MoveTo(game::OffsetX(), Main::_tableHeight);
        SetWidth(Main::_tableWidth - common::PlayerList()->m_width - 1);
        SetHeight(40 * Main::gameScaleY);
    } else {
        const CChatField& history = *common::ChatEdit();
        MoveTo(history.x, std::trunc(history.y + history.height));
        SetWidth(history.width + 38);
        SetHeight(std::trunc(common::ColorPicker()->button_spr->Height()));
    }
    SetDefaultTextFormat(Font("Segoe UI", 24 * Main::gameScaleBaseY));
    SetTextColor(common::ColorPicker()->color);
}

} // namespace brisq
