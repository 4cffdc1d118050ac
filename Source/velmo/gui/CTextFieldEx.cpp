#include "velmo/gui/CTextFieldEx.h"

#include "velmo/gui/ChatText.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <algorithm>
#include <utility>

namespace brisq {

namespace {

constexpr int LAYER = 5;
constexpr double LINE_HEIGHT = 26, CHARACTER_WIDTH = 26, SCROLL_BAR_WIDTH = 40;

} // namespace

CTextFieldEx::CTextFieldEx(double x, double y, double width, double height)
    : m_area{x, y, width, height}, chatBG("chatbg.png", 20, 20, LAYER),
      scrollBarBG("scrollbartrans_bg.png", 20, 20, LAYER + 1),
      scrollBar("scrollbartrans.png", 20, "scrollbartrans_mo.png") {
    UpdateRender();
}

void CTextFieldEx::AddLine(std::string_view text, bool stripMarkup) {
    AddLineEx(textLineOrig.emplace_back(stripMarkup ? RemoveHTML(text) : std::string(text)));
    scrollBar.SetPosition(1);
    UpdateRender();
}

std::string CTextFieldEx::RemoveHTML(std::string_view text) {
    return ChatText::WithoutMarkup(text, bSkip);
}

/// A line ends with the first space after its characters have filled the width.
void CTextFieldEx::AddLineEx(std::string_view text) {
    const double limit = m_area.width - SCROLL_BAR_WIDTH;
    std::string line;
    for (int characters = 0; !text.empty(); ++characters) {
        const char32_t character = utf8::Next(text);
        line += utf8::Encode(character);
        const double barRoom = textLine.empty() ? 0 : SCROLL_BAR_WIDTH;
        if (character == ' ' && characters * CHARACTER_WIDTH >= limit - barRoom) {
            textLine.push_back(std::exchange(line, {}));
            characters = 0;
        }
    }
    textLine.push_back(line);
}

int CTextFieldEx::VisibleLines() const {
    return std::max(ToInt(m_area.height / LINE_HEIGHT), 0);
}

int CTextFieldEx::HiddenLines() const {
    return std::max(static_cast<int>(textLine.size()) - VisibleLines(), 0);
}

void CTextFieldEx::UpdateRender() {
    chatBG.SetSize(m_area.width, m_area.height);
    chatBG.SetPosition(m_area.x, m_area.y);
    chatBG.AddToRender();
    if (textLine.empty())
        return;

    const int total = static_cast<int>(textLine.size()), shown = total - HiddenLines();
    const Rect track{m_area.Right() - SCROLL_BAR_WIDTH, m_area.y, SCROLL_BAR_WIDTH, m_area.height};
    scrollBarBG.SetSize(track.width, track.height);
    scrollBarBG.SetPosition(track.x, track.y);
    scrollBarBG.AddToRender();
    scrollBar.Show(track, static_cast<double>(shown) / total, LAYER + 2);

    const int startLine = ToInt(scrollBar.Position() * HiddenLines());
    textLineRSprite.clear();
    for (int i = 0; i < shown; ++i)
        textLineRSprite
            .emplace_back(textLine[startLine + i], m_area.x, m_area.y + i * LINE_HEIGHT, 1, 1, LAYER + 1, ALIGN_LEFT,
                          FONT_SET_SMALL)
            .AddToRenderEx();
}

void CTextFieldEx::Resize(double width, double height) {
    m_area.width = width;
    m_area.height = height;
    textLine.clear();
    for (const std::string& text : textLineOrig)
        AddLineEx(text);
    scrollBar.SetPosition(1);
    UpdateRender();
}

void CTextFieldEx::Destroy() {
    textLineOrig.clear();
    textLine.clear();
    textLineRSprite.clear();
    chatBG.RemoveFromRender();
    scrollBarBG.RemoveFromRender();
    scrollBar.Hide();
}

void CTextFieldEx::MouseMove(double px, double py) {
    if (scrollBar.MouseMove(px, py))
        UpdateRender();
}

} // namespace brisq
