#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/widgets/ScrollGrip.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

/// An engine-drawn scrolling view of plain text, wrapped by a count of characters. No screen uses it at present.
class CTextFieldEx {
public:
    /// The scroll bar, which comes with the first line, takes its room from the width.
    CTextFieldEx(double x, double y, double width, double height);

    /// Scrolls to the new text.
    void AddLine(std::string_view text, bool stripMarkup = false);
    /// Drops everything in angle brackets. A tag that is left open goes on in the next text.
    std::string RemoveHTML(std::string_view text);
    void Resize(double width, double height);
    /// Takes the view off the screen and empties it.
    void Destroy();

    void MouseDown(double px, double py) { scrollBar.MouseDown(px, py); }
    void MouseMove(double px, double py);
    void MouseUp() { scrollBar.MouseUp(); }

    const std::vector<std::string>& Lines() const { return textLine; }

private:
    void AddLineEx(std::string_view text);
    int VisibleLines() const;
    int HiddenLines() const;
    void UpdateRender();

    Rect m_area;
    CRenderSprite chatBG, scrollBarBG;
    ScrollGrip scrollBar;
    std::vector<std::string> textLineOrig, textLine;
    std::deque<CRenderText> textLineRSprite;
    bool bSkip = false;
};

} // namespace brisq
