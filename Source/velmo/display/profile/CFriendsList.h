#pragma once

#include "platform/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class CFriendsListObj;
class Label;

/// The strip of the player's friends on the social network, best rated first. No screen shows it at present.
class CFriendsList : public Sprite {
public:
    static constexpr double m_height = 70;

    explicit CFriendsList(int maxFriends = 100);

    bool m_bReadyToUpdate = false; ///< Makes the next layout ask the server for the friends' ratings.
    std::vector<std::shared_ptr<CFriendsListObj>> obj; ///< By slot; null in a free one.
    /// The title and the scroll bar are kept current, in the strip's coordinates, for an owner to attach.
    std::shared_ptr<Label> titleText;
    std::shared_ptr<Sprite> titleBG, m_ScrollBG, m_ScrollImg, m_ScrollGripImg;

    /// Sizes the strip for the screen.
    void Init();

    /// A tile without a uid stands for nobody and invites. A full strip drops the friend.
    void Add(const std::optional<std::string>& uid, int rating);
    /// Gives the friend the first tile that stands for nobody, if there is one.
    void Update(const std::string& uid, int rating);
    void Remove(std::string_view uid);
    void RemoveAll();

    /// Takes the friend's rating from the user registry.
    void UpdateRating(std::string_view uid);
    void UpdateRatingByIdx(int idx, int rating);
    void UpdateTable(std::string_view uid, int tableIdx);
    void UpdateImage(std::string_view uid, const std::string& url);
    void UpdateAllRatings();

    void SetUpdate(bool due) { bUpdate = due; }
    /// Lays the tiles out if anything has changed. Add runs it; an owner that lets the strip scroll calls it on every
    /// frame and forwards the pointer.
    void Process();
    void MouseMove(double px);
    /// The scroll thumb follows the pointer from the one until the other.
    void ScrollMouseDown();
    void ScrollMouseUp();
    /// Ends any drag.
    void MouseUp();

private:
    CFriendsListObj* Find(std::string_view uid) const;
    void OnMouseDown(const Event& event);
    void ShowTitle(std::string_view title, uint32_t plateColor);
    void DrawScrollBar();
    int Scroll();
    void PlaceThumb();
    void PlaceTiles(int first);

    std::shared_ptr<Sprite> objectSurf, maskingShape;
    std::vector<std::string> uids; ///< Of every ratings request so far.
    double m_width = 0;
    int m_total = 0, m_viewNum = 0;
    double m_x = 0, m_vx = 0; ///< The scroll offset, never positive, and its change per layout.
    std::optional<double> m_mouseX;
    bool m_bMouseDownItems = false, m_bMouseDownBar = false, bUpdate = true;
};

} // namespace brisq
