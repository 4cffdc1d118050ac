#include "velmo/gui/CChatEdit.h"

#include "Main.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <cmath>

namespace brisq {

namespace {

constexpr double SCROLL_BAR_WIDTH = 40;
constexpr int TRACK_LAYER = 5;

Rect LobbyArea() {
    const CTableList& tables = *lobby_ctrl::TableList();
    const double top = std::trunc(tables.y) + tables.m_height;
    const double below = common::ColorPicker()->button_spr->Height() + common::IMCtrl()->m_barHeight;
    return {0, top, common::PlayerList()->x - SCROLL_BAR_WIDTH, std::trunc(Main::_screenHeight - top - below)};
}

Rect OverlayArea() {
    const double height = 170 * Main::gameScaleY;
    return {90 * Main::gameScaleX, 300 * Main::gameScaleY - height, 0.6 * Main::_tableWidth - SCROLL_BAR_WIDTH, height};
}

Rect TableArea() {
    const double miniCamWidth = game::TheConsole()->drawMiniCam->_width;
    const double top = std::trunc(Main::_tableHeight + game::OffsetY());
    return {game::OffsetX() + miniCamWidth, top, Main::_tableWidth - 350 - miniCamWidth - SCROLL_BAR_WIDTH,
            std::trunc(Main::_screenHeight - top - std::trunc(70 * Main::gameScaleBaseY))};
}

} // namespace

CChatEdit::CChatEdit(double left, double top, double width, double height)
    : _widthOrig(width), scrollBarBG("box.png", 50, 50, TRACK_LAYER),
      scrollBar("scrollbar.png", 50, "scrollbar_mo.png") {
    Place({left, top, width, height});
    multiline = true;
    backgroundColor = 0xFFFFFF;
    SetWordWrap(true);
}

void CChatEdit::Place(const Rect& area) {
    MoveTo(area.x, area.y);
    SetWidth(area.width);
    SetHeight(area.height);
}

double CChatEdit::GetNumberOfVisibleLines() const {
    return Height() / std::max(GetLineMetrics(0).height, 1.0);
}

void CChatEdit::SetOverlay(bool overlay) {
    bOverlay = overlay && !common::InLobby();
}

void CChatEdit::Resize() {
    backgroundColor = 0xFFFFFF;
    borderColor = 0x000000;
    visible = true;
    if (common::InLobby()) {
        Place(LobbyArea());
        mouseEnabled = true;
    } else if (bOverlay) {
        Place(OverlayArea());
        backgroundColor = borderColor = std::nullopt;
        mouseEnabled = false;
    } else {
        Place(TableArea());
        SetAlpha(1);
    }
    UpdateScrollBar(true);
}

void CChatEdit::AddScrollBar() {
    if (std::exchange(bAddedScrollBar, true))
        return;
    SetWidth(_widthOrig - SCROLL_BAR_WIDTH);
    scrollBarBG.AddToRender();
    UpdateScrollBar();
}

void CChatEdit::RemoveScrollBar() {
    if (!std::exchange(bAddedScrollBar, false))
        return;
    SetWidth(_widthOrig);
    scrollBarBG.RemoveFromRender();
    scrollBar.Hide();
}

void CChatEdit::UpdateScrollBar(bool toEnd) {
    if (!bAddedScrollBar)
        return;
    const Rect track{x + Width(), y, SCROLL_BAR_WIDTH, Height()};
    scrollBarBG.SetSize(track.width, track.height);
    scrollBarBG.SetPosition(track.x, track.y);
    // The history ends with a line break, and so with an empty line.
    scrollBar.Show(track, GetNumberOfVisibleLines() / std::max(NumLines() - 1, 1), TRACK_LAYER + 1);
    if (toEnd)
        scrollBar.SetPosition(1);
}

void CChatEdit::UpdateChatPosition() {
    SetScrollV(ToInt((NumLines() + 1 - GetNumberOfVisibleLines()) * scrollBar.Position()));
}

void CChatEdit::MouseDown(double px, double py) {
    if (bAddedScrollBar)
        scrollBar.MouseDown(px, py);
}

void CChatEdit::MouseMove(double px, double py) {
    if (bAddedScrollBar && scrollBar.MouseMove(px, py))
        UpdateChatPosition();
}

void CChatEdit::MouseUp() {
    scrollBar.MouseUp();
}

} // namespace brisq
