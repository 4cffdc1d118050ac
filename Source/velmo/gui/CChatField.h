#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/widgets/ScrollGrip.h"
#include "velmo/gui/ChatLine.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

/// The history of the main chat: its newest lines, wrapped, with clickable web addresses and a scroll bar.
class CChatField {
public:
    static constexpr int MAX_LINES = 21;       ///< Of messages, and of the lines they are wrapped into.
    static constexpr int SHOWTIME_TOTAL = 180; ///< Frames that a chat laid over the table stays up.

    struct Message {
        std::string text;
        uint32_t colour = 0;
        int fontType = CHARMAP_WHITE;
        std::string tag;
    };

    struct Line {
        std::string text;
        int fontType = CHARMAP_WHITE;
        std::vector<CURLData> links;
    };

    struct Link : CURLData {
        std::string str; ///< The text as it is to be shown: with the tag, if any, in place of the address.
    };

    /// The first web address at or after character `start`.
    static std::optional<Link> IsURL(std::string_view text, int start = 0, std::string_view tag = {});

    CChatField(double x, double y, double width, double height);

    double x, y, width, height; ///< The text area; the scroll bar lies to its right.

    void AddLine(std::string_view text, uint32_t colour, const ChatOptions& options = {});
    /// Drops everything in angle brackets. A tag that is left open goes on in the next text. AddLine does not do this.
    std::string RemoveHTML(std::string_view text);
    /// Takes its place on the current screen and wraps the messages again.
    void Resize();
    /// Once a frame while the chat lies over the table.
    void Process();
    void RemoveScrollBar();
    /// Safe to repeat. Nothing is drawn afterwards.
    void Destroy();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp();

    const std::deque<Message>& Messages() const { return m_messages; }
    const std::deque<Line>& Lines() const { return m_lines; }
    int StartLine() const { return static_cast<int>(m_scroll); }
    /// How many lines its height shows.
    int VisibleLines() const;

private:
    void AddLineEx(const Message& message, bool findLinks, bool scrollToEnd);
    void Add(Line line, bool scrollToEnd);
    void TakePlace();
    int HiddenLines() const;
    void PlaceBackground();
    void UpdateRender();
    /// The lines and the scroll bar; the background stays.
    void HideLines();

    std::deque<Message> m_messages;
    std::deque<Line> m_lines;
    std::deque<CRenderText> textLineRSprite; ///< One to each of m_lines.
    int layer;
    CRenderSprite chatBG, scrollBarBG;
    ScrollGrip scrollBar;
    double m_scroll = 0; ///< Lines scrolled out at the top.
    int showTime = 0;
    bool bSkip = false;
    bool m_destroyed = false;
};

} // namespace brisq
