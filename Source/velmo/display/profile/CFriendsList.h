#pragma once

#include "platform/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class CFriendsListObj;

/// The strip of the player's friends on the social network, best rated first. No screen shows it at present.
class CFriendsList : public Sprite {
public:
    static constexpr double m_height = 70;

    explicit CFriendsList(int maxFriends = 100);

    bool m_bReadyToUpdate = false; ///< Makes the next layout ask the server for the friends' ratings.
    std::vector<std::shared_ptr<CFriendsListObj>> obj; ///< By slot; null in a free one.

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

    const std::string& Title() const;
    /// Lays the tiles out if anything has changed. Add runs it; an owner that lets the strip scroll calls it on every
    /// frame and forwards the pointer.
    void Process();
    void MouseMove(double px);
    void MouseUp();

private:
    CFriendsListObj* Find(std::string_view uid) const;
    void OnMouseDown(const Event& event);
    int Scroll();
    void PlaceTiles(int first);

    std::shared_ptr<Sprite> objectSurf, maskingShape;
    std::string m_title;
    std::vector<std::string> uids; ///< Of every ratings request so far.
    double m_width = 0;
    int m_total = 0, m_viewNum = 0;
    double m_x = 0, m_vx = 0; ///< The scroll offset, never positive, and its change per layout.
    std::optional<double> m_mouseX;
    bool m_bMouseDownItems = false, bUpdate = true;
};

} // namespace brisq
