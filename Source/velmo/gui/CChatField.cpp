#include "velmo/gui/CChatField.h"

#include "Main.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"
#include "velmo/gui/ChatText.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <algorithm>
#include <cmath>

namespace brisq {

namespace {

constexpr double LINE_HEIGHT = 20, TEXT_INSET = 3, TEXT_SCALE = 1;
// A line's letters sit low in its pitch, their brackets and descenders reaching just past it. The area's last pixel is
// left under the lines, and where less than DESCENT_ROOM lies under the last line's pitch, the lines stand a pixel
// higher, so that no letter touches the area's upper or lower edge.
constexpr double BOTTOM_ROOM = 1, DESCENT_ROOM = 2;
constexpr double SCROLL_BAR_WIDTH = 40, SHORTEST_GRIP = 0.2;
constexpr int LOBBY_LAYER = 3, TABLE_LAYER = 2, OVERLAY_LAYER = 5;

} // namespace

std::optional<CChatField::Link> CChatField::IsURL(std::string_view text, int start, std::string_view tag) {
    const auto address = ChatText::FindAddress(text, utf8::Left(text, start).size());
    if (!address)
        return std::nullopt;
    const std::string_view before = text.substr(0, address->begin), shown = tag.empty() ? address->Of(text) : tag;
    Link link;
    link.url = address->Of(text);
    link.sidx = utf8::Length(before);
    link.eidx = link.sidx + utf8::Length(shown);
    link.str.append(before).append(shown).append(text.substr(address->end));
    return link;
}

CChatField::CChatField(double x, double y, double width, double height)
    : x(x), y(y), width(width), height(height), layer(common::InLobby() ? LOBBY_LAYER : TABLE_LAYER),
      chatBG("greybox_mo.png", 20, 20, layer), scrollBarBG("scrollbartrans_bg.png", 20, 20, layer + 1),
      scrollBar("scrollbartrans_bg.png", 20) {
    PlaceBackground();
}

void CChatField::AddLine(std::string_view text, uint32_t colour, const ChatOptions& options) {
    if (m_destroyed)
        return;
    if (m_messages.size() == MAX_LINES)
        m_messages.pop_front();
    m_messages.push_back({std::string(text), colour, options.fontType, options.tag});
    AddLineEx(m_messages.back(), options.bFindLinks, options.bScrollToEnd);
    UpdateRender();
    showTime = SHOWTIME_TOTAL;
}

std::string CChatField::RemoveHTML(std::string_view text) {
    return ChatText::WithoutMarkup(text, bSkip);
}

void CChatField::AddLineEx(const Message& message, bool findLinks, bool scrollToEnd) {
    const auto measure = [](std::string_view text) { return TEXT_SCALE * Main::renderEngine->GetCharWidth(text); };
    // The lines keep the inset at both ends.
    for (ChatText::Line& line : ChatText::Wrap(message.text, findLinks, message.tag, width - 2 * TEXT_INSET, measure))
        Add({std::move(line.text), message.fontType, std::move(line.links)}, scrollToEnd);
}

void CChatField::Add(Line line, bool scrollToEnd) {
    if (m_lines.size() == MAX_LINES) {
        m_lines.pop_front();
        textLineRSprite.pop_front();
    }
    const bool follow = scrollToEnd || StartLine() >= HiddenLines();
    textLineRSprite.emplace_back(line.text, x, y, TEXT_SCALE, TEXT_SCALE, layer + 1, ALIGN_LEFT, FONT_SET_CHAT, 0, -1,
                                 line.links);
    m_lines.push_back(std::move(line));
    if (follow)
        m_scroll = HiddenLines();
}

int CChatField::VisibleLines() const {
    return std::max(ToInt((height - BOTTOM_ROOM) / LINE_HEIGHT), 0);
}

int CChatField::HiddenLines() const {
    return std::max(static_cast<int>(m_lines.size()) - VisibleLines(), 0);
}

void CChatField::PlaceBackground() {
    chatBG.SetSize(width, height);
    chatBG.SetPosition(x, y);
    chatBG.AddToRender();
}

void CChatField::UpdateRender() {
    PlaceBackground();

    // One line more than fits is drawn, for the part of it that shows while the history is scrolled. It and the
    // first are cut at the edges, which they would cross into the lists and the input; so is a word wider than the
    // area, which has a line to itself.
    const Rect clip{x, y, width, height};
    const double rise = height - VisibleLines() * LINE_HEIGHT < DESCENT_ROOM ? 1 : 0;
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        CRenderText& text = textLineRSprite[i];
        if (i < StartLine() || i > StartLine() + VisibleLines()) {
            text.RemoveFromRender();
            continue;
        }
        text.SetPosition(x + TEXT_INSET, y + LINE_HEIGHT * (i - m_scroll) - rise);
        text.SetClip(clip);
        text.AddToRenderEx(m_lines[i].fontType);
    }

    const Rect track{x + width, y, SCROLL_BAR_WIDTH, height};
    scrollBarBG.SetSize(track.width, track.height);
    scrollBarBG.SetPosition(track.x, track.y);
    scrollBarBG.SetLayer(layer + 1);
    scrollBarBG.AddToRender();
    const int hidden = HiddenLines();
    const double share = hidden > 0 ? static_cast<double>(VisibleLines()) / static_cast<double>(m_lines.size()) : 1;
    scrollBar.Show(track, std::max(share, SHORTEST_GRIP), layer + 2);
    scrollBar.SetPosition(hidden > 0 ? m_scroll / hidden : 0);
}

void CChatField::TakePlace() {
    const double bottom = Main::_screenHeight - common::IMCtrl()->m_barHeight;
    if (common::InLobby()) {
        const CTableList& tables = *lobby_ctrl::TableList();
        x = 0;
        y = std::trunc(tables.y) + tables.m_height + CTableList::FooterHeight();
        width = common::PlayerList()->x - SCROLL_BAR_WIDTH;
        height = std::trunc(bottom - y - common::ColorPicker()->button_spr->Height());
        layer = LOBBY_LAYER;
    } else if (Main::_bOverlayChatMode) {
        x = 100 * Main::gameScaleY + game::OffsetX();
        y = 100 * Main::gameScaleY;
        width = 800;
        height = 0.2 * Main::_tableHeight;
        layer = OVERLAY_LAYER;
    } else {
        const double closeUpWidth = game::TheConsole()->drawMiniCam->GetMiniCamWidthAtChat();
        x = game::OffsetX() + closeUpWidth;
        y = std::trunc(Main::_tableHeight + game::OffsetY());
        width = Main::_tableWidth - common::PlayerList()->m_width - closeUpWidth - (SCROLL_BAR_WIDTH - 1);
        // The input is as high as the swatch once it has been laid out, which happens after this.
        height = std::trunc(bottom - y - common::ColorPicker()->button_spr->Height());
        layer = TABLE_LAYER;
    }
    width = std::max(width, 0.0);
    height = std::max(height, 0.0);
}

void CChatField::Resize() {
    if (m_destroyed)
        return;
    TakePlace();
    RemoveScrollBar();
    m_lines.clear();
    textLineRSprite.clear();
    m_scroll = 0;
    for (const Message& message : m_messages)
        AddLineEx(message, true, true);
    UpdateRender();
}

void CChatField::Process() {
    if (scrollBar.Held())
        showTime = SHOWTIME_TOTAL;
    else if (showTime > 0)
        --showTime;
    else
        HideLines();
}

void CChatField::HideLines() {
    for (CRenderText& text : textLineRSprite)
        text.RemoveFromRender();
    RemoveScrollBar();
}

void CChatField::RemoveScrollBar() {
    scrollBarBG.RemoveFromRender();
    scrollBar.Hide();
}

void CChatField::Destroy() {
    HideLines();
    chatBG.RemoveFromRender();
    m_destroyed = true;
}

void CChatField::MouseDown(double px, double py) {
    if (Main::mouseOverSpriteLayer != -1)
        return;
    // The lines are a little higher than their pitch, so a press can lie on two.
    if (Rect{x, y, width, height}.Contains(px, py))
        for (CRenderText& text : textLineRSprite)
            if (text.MouseDown(px, py))
                break;
    scrollBar.MouseDown(px, py);
}

void CChatField::MouseMove(double px, double py) {
    for (CRenderText& text : textLineRSprite)
        text.MouseMove(px, py);
    if (scrollBar.MouseMove(px, py)) {
        m_scroll = scrollBar.Position() * HiddenLines();
        UpdateRender();
    }
}

void CChatField::MouseUp() {
    scrollBar.MouseUp();
}

} // namespace brisq
