#include "velmo/gui/CSendField.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/CChatField.h"

#include <cmath>
#include <utility>

namespace brisq {

namespace {

constexpr const char* PROMPT = "Say: ";
constexpr int LAYER = 6;
constexpr double TEXT_SCALE = 1.2, TEXT_INSET = 3, CURSOR_ROOM = 6;
constexpr double CHAT_SCROLL_BAR_WIDTH = 40;

} // namespace

CSendField::CSendField(double x, double y, double width, double height)
    : x(x), y(y), width(width), height(height), sendBG("greybox.png", 20, 20, LAYER, "greybox_mo2.png"),
      cursorRSprite("cursor.png", 2, 24, LAYER + 1),
      sendLineRSprite(PROMPT, 0, 0, TEXT_SCALE, TEXT_SCALE, LAYER + 1, ALIGN_LEFT, FONT_SET_CHAT) {
    sendBG.AddToRender();
    sendLineRSprite.AddToRenderEx();
    Redraw();
}

void CSendField::Init(std::string type, int roomIdx, int imIdx) {
    _type = std::move(type);
    _room_idx = roomIdx;
    _im_idx = imIdx;
}

void CSendField::Resize() {
    if (m_destroyed)
        return;
    if (Main::_bOverlayChatMode) {
        x = game::OffsetX();
        y = Main::_tableHeight + game::OffsetY();
        width = Main::_tableWidth - common::PlayerList()->m_width;
    } else {
        const CChatField& history = *common::ChatEdit();
        x = history.x;
        y = std::trunc(history.y + history.height);
        width = history.width + CHAT_SCROLL_BAR_WIDTH;
    }
    height = std::trunc(common::ColorPicker()->button_spr->Height());
    Redraw();
}

void CSendField::Redraw() {
    sendBG.SetSize(width, height);
    sendBG.SetPosition(x, y);

    // A line that has outgrown the box shows its end, where the typing goes on.
    const CRenderEngine& engine = *Main::renderEngine;
    double room = (width - TEXT_INSET - CURSOR_ROOM) / TEXT_SCALE - engine.GetCharWidth(PROMPT);
    size_t first = m_typed.size();
    while (first > 0 && (room -= engine.GetCharWidth({&m_typed[first - 1], 1})) >= 0)
        --first;
    CRenderText& text = sendLineRSprite;
    text.UpdateText(PROMPT + m_typed.substr(first));
    text.SetPosition(x + TEXT_INSET, y + height - text.th);
    cursorRSprite.SetPosition(text.x + text.tw + 1, text.y + (text.th - cursorRSprite.height) / 2);
}

void CSendField::Destroy() {
    sendBG.RemoveFromRender();
    sendLineRSprite.RemoveFromRender();
    cursorRSprite.RemoveFromRender();
    bHasFocus = false;
    m_destroyed = true;
}

void CSendField::ProcessOneSecond() {
    cursorRSprite.SetDrawn(bHasFocus && !cursorRSprite.IsDrawn());
}

void CSendField::KeyDown(int keyCode, int charCode) {
    if (!bHasFocus)
        return;
    if (keyCode == KEY_ENTER)
        EnterText();
    else if (keyCode == KEY_BACKSPACE && !m_typed.empty())
        m_typed.pop_back();
    else if (charCode >= ' ' && charCode <= '~')
        m_typed += static_cast<char>(charCode);
    Redraw();
}

void CSendField::EnterText() {
    const std::string line = std::exchange(m_typed, {});
    if (line.empty())
        return;
    const std::string& colour = common::ColorPicker()->hexColor;
    if (_type == "Lobby")
        server::Send().SendServerMsgRoom(line, _room_idx, colour);
    else if (const auto partner = common::IMCtrl()->GetUID(_im_idx); partner && _type == "IM")
        server::Send().SendServerMsgIM(line, *partner, colour);
}

void CSendField::MouseDown(double px, double py) {
    // A touch screen has no hover of its own, so the press lights the box up.
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        sendBG.MouseMove(px, py);
    bHasFocus = sendBG.MouseDown(px, py);
}

void CSendField::MouseMove(double px, double py) {
    sendBG.MouseMove(px, py);
}

void CSendField::MouseUp() {
    sendBG.MouseUp();
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        sendBG.MouseMove(-1, -1);
}

} // namespace brisq
