#pragma once

#include "platform/Sprite.h"
#include "platform/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace brisq {

class BitmapData;
class CButtonImage;
class CChatEdit;
class CSendEdit;
class TextField;

/// The floating window of one conversation: the partner's name and picture, the history and the input.
class CIMObj : public Sprite {
public:
    static constexpr int MAX_LINES = 1000;

    CIMObj(int slot, std::string uid, int width = 350, int height = 256);

    const int idx;
    const std::string im_uid;
    std::shared_ptr<CChatEdit> chatEdit;
    std::shared_ptr<CSendEdit> sendEdit;
    bool bMouseOver = false;

    /// Shows the name as a link to the partner's profile page.
    void SetTitle(std::string_view name);
    /// Writes the title and draws the scroll thumb again at the stage's scale of the moment.
    void FollowScale();
    /// Appends a line and scrolls to it, under the sender's name when the sender has changed.
    void AddLine(std::string_view text, const TextFormat& format, const std::optional<std::string>& senderUid,
                 const std::optional<std::string>& senderName);
    void Clear();
    void Hide();
    void UpdateScrollBar(bool toEnd = false);
    void UpdateFriendProfileImage(const BitmapData& picture);
    /// Scrolls the history after the thumb while that is dragged.
    void Process();

private:
    void Append(std::string_view text, const TextFormat& format);
    void DropOldLines();
    double ThumbTravel() const;
    void OnMouseDown(const Event& event);
    void OnScrollBarMouseDown();
    void EndDrags();

    std::shared_ptr<CButtonImage> cross;
    std::shared_ptr<TextField> titleStr;
    std::string m_titleName;
    std::shared_ptr<BitmapData> friendImage;
    std::shared_ptr<Sprite> m_thumb;
    std::optional<std::string> uid_from; ///< Who sent the last line.
    bool bDrag = false;
};

} // namespace brisq
