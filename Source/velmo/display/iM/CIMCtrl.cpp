#include "velmo/display/iM/CIMCtrl.h"

#include "Main.h"
#include "platform/Sound.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/iM/CIMBarObj.h"
#include "velmo/display/iM/CIMObj.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"
#include "velmo/general/PopUpStack.h"
#include "velmo/gui/CSendEdit.h"
#include "velmo/util/Numbers.h"

#include <algorithm>

namespace brisq {

namespace {

constexpr int WINDOW_WIDTH = 550, WINDOW_HEIGHT = 380;

double BarWidth() {
    if (common::InLobby())
        return Main::_screenWidth;
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        return Main::_tableWidth - common::PlayerList()->m_width;
    return Main::_tableWidth - 300 - game::TheConsole()->drawMiniCam->_width;
}

/// The windows are white, so a chat colour that is too pale to read there is darkened.
uint32_t Legible(uint32_t color) {
    constexpr double BRIGHTEST = 150, DARKENED = 90;
    const double red = (color >> 16) & 0xFF, green = (color >> 8) & 0xFF, blue = color & 0xFF;
    const double brightness = 0.299 * red + 0.587 * green + 0.114 * blue;
    const double factor = brightness > BRIGHTEST ? DARKENED / brightness : 1;
    return ToInt(red * factor) << 16 | ToInt(green * factor) << 8 | ToInt(blue * factor);
}

} // namespace

CIMCtrl::CIMCtrl() : m_barHeight(30 * Main::gameScaleY), height(m_barHeight) {}

CIMCtrl::~CIMCtrl() = default;

CIMObj* CIMCtrl::Window(int slot) const {
    return slot >= 0 && slot < MAX_IMS ? imObj[slot].get() : nullptr;
}

int CIMCtrl::GetIdx(std::string_view uid) const {
    for (const auto& window : imObj)
        if (window && window->im_uid == uid)
            return window->idx;
    return -1;
}

std::optional<std::string> CIMCtrl::GetUID(int slot) const {
    const CIMObj* window = Window(slot);
    return window ? std::optional(window->im_uid) : std::nullopt;
}

int CIMCtrl::CreateIM(const std::string& uid, bool show) {
    if (GetIdx(uid) != -1) {
        ShowIM(uid);
        SetNewMessageAlert(uid, false);
        return -1;
    }
    const int slot = static_cast<int>(std::ranges::find(imObj, nullptr) - imObj.begin());
    if (slot == MAX_IMS)
        return -1;

    const std::string name = server::Registry().GetUserFromUID(uid);
    imBarObj[slot] = std::make_unique<CIMBarObj>(name, m_barHeight);
    imObj[slot] = std::make_shared<CIMObj>(slot, uid, WINDOW_WIDTH, WINDOW_HEIGHT);
    common::PopUps().Raise(imObj[slot]);
    imObj[slot]->SetTitle(name);
    imObj[slot]->visible = show;
    Cascade(slot);
    if (show) {
        Message(slot, server::TimeStr(), "666666", 16);
        Message(slot, "You are chatting with " + name, "990000", 18);
    }
    UpdateTextColor();
    SortIMBarObjects();
    return slot;
}

void CIMCtrl::RemoveIM(std::string_view uid) {
    const int slot = GetIdx(uid);
    if (slot == -1)
        return;
    imObj[slot]->Hide();
    Retire(imObj[slot]);
    imBarObj[slot].reset();
    SortIMBarObjects();
}

void CIMCtrl::Message(int slot, std::string_view text, std::string_view color, int size, bool bold,
                      const std::optional<std::string>& senderUid, const std::optional<std::string>& senderName) {
    CIMObj* window = Window(slot);
    if (!window)
        return;
    TextFormat format = Font("Segoe UI", size, Legible(ParseInt(std::string("0x").append(color)).value_or(0)));
    format.bold = bold;
    window->AddLine(text, format, senderUid, senderName);
}

void CIMCtrl::ClearIMText(int slot) {
    if (CIMObj* window = Window(slot))
        window->Clear();
}

void CIMCtrl::SetNewMessageAlert(std::string_view uid, bool on) {
    const int slot = GetIdx(uid);
    if (slot == -1)
        return;
    imBarObj[slot]->bNewMessageAlert = on;
    if (on)
        Sound::Play("sfx/im_new.ogg");
}

void CIMCtrl::UpdateTextColor() {
    for (const auto& window : imObj)
        if (window)
            window->sendEdit->SetTextColor(Legible(common::ColorPicker()->color));
}

void CIMCtrl::ShowIM(std::string_view uid) {
    if (CIMObj* window = Window(GetIdx(uid))) {
        window->visible = true;
        SetIMObjTop(window->idx);
    }
}

void CIMCtrl::HideIM(std::string_view uid) {
    if (CIMObj* window = Window(GetIdx(uid)))
        window->Hide();
}

void CIMCtrl::HideAllIM() {
    for (const auto& window : imObj)
        if (window)
            window->Hide();
}

void CIMCtrl::SetIMObjTop(int slot) {
    const CIMObj* chosen = Window(slot);
    if (!chosen)
        return;
    int highest = 0;
    for (const auto& window : imObj)
        highest = std::max(highest, Main::_contentLayer->GetChildIndex(window.get()));
    Main::_contentLayer->SetChildIndex(chosen, highest + 1);
}

int CIMCtrl::GetIMObjIdxTop() const {
    int top = -1, highest = -1;
    for (const auto& window : imObj) {
        const int position = window && window->visible ? Main::_contentLayer->GetChildIndex(window.get()) : -1;
        if (position > highest) {
            highest = position;
            top = window->idx;
        }
    }
    return top;
}

bool CIMCtrl::OverIM() const {
    return std::ranges::any_of(imObj,
                               [](const auto& window) { return window && window->visible && window->bMouseOver; });
}

void CIMCtrl::Cascade(int slot) {
    const double step = 20 * Main::gameScaleBaseY * slot;
    CIMObj& window = *imObj[slot];
    window.MoveTo(Main::_screenWidth / 3 - WINDOW_WIDTH / 2.0 + step, 15 * Main::gameScaleBaseY + step);
    // A third of a window narrower than 825 leaves the first windows' left edges outside it: they move in.
    KeepInsideWindow(window);
}

void CIMCtrl::SortIMPositions() {
    for (const auto& window : imObj)
        if (window)
            Cascade(window->idx);
}

void CIMCtrl::AddToRender() {
    for (const auto& tab : imBarObj)
        if (tab)
            tab->AddToRender();
}

void CIMCtrl::RemoveFromRender() {
    background.reset();
    for (const auto& tab : imBarObj)
        if (tab)
            tab->RemoveFromRender();
}

void CIMCtrl::Resize() {
    // The tabs share the strip's layer, so they must be added after it.
    RemoveFromRender();
    width = std::max(BarWidth(), 0.0);
    background.emplace("scrollbar_mo.png", 50, 50, CIMBarObj::LAYER);
    background->AddToRender();
    background->SetSize(width, height);
    background->SetPosition(x, y);
    AddToRender();
    SortIMBarObjects();
}

void CIMCtrl::FollowScale() {
    for (const auto& window : imObj)
        if (window)
            window->FollowScale();
    m_barHeight = height = 30 * Main::gameScaleBaseY;
    for (const auto& tab : imBarObj)
        if (tab)
            tab->height = m_barHeight;
}

void CIMCtrl::SortIMBarObjects() {
    // The tabs narrow rather than run under the lobby's profile panel or off the bar.
    const double room = BarWidth() - (common::InLobby() ? lobby_ctrl::lobbyProfileDispWidth : 0);
    const double tabs = static_cast<double>(MAX_IMS - std::ranges::count(imObj, nullptr));
    double left = x + 1;
    for (const auto& tab : imBarObj) {
        if (!tab)
            continue;
        tab->width = std::max(std::min(150 * Main::gameScaleBaseY, room / tabs), 2 * m_barHeight);
        tab->x = left;
        tab->y = y + 1;
        tab->Invalidate();
        left += tab->width;
    }
}

void CIMCtrl::MouseDown(double px, double py) {
    for (int slot = 0; slot < MAX_IMS; ++slot) {
        const auto hit = imBarObj[slot] ? imBarObj[slot]->MouseDown(px, py) : CIMBarObj::Hit::NONE;
        if (hit == CIMBarObj::Hit::CROSS) {
            // The next tab slides under the pointer, and must not get this press too.
            RemoveIM(imObj[slot]->im_uid);
            return;
        }
        if (hit == CIMBarObj::Hit::PLATE) {
            ShowIM(imObj[slot]->im_uid);
            imBarObj[slot]->bNewMessageAlert = false;
        }
    }
}

void CIMCtrl::MouseMove(double px, double py) {
    for (const auto& tab : imBarObj)
        if (tab)
            tab->MouseMove(px, py);
}

void CIMCtrl::Process() {
    for (const auto& window : imObj)
        if (window)
            window->Process();
}

void CIMCtrl::ProcessSecond() {
    for (const auto& tab : imBarObj)
        if (tab)
            tab->Process();
}

} // namespace brisq
