#pragma once

#include "platform/Sprite.h"
#include "platform/URLLoader.h"

#include <optional>
#include <string>

namespace brisq {

class Bitmap;
class Label;

/// One tile of the friends strip. A click asks the hosting page to challenge the friend, or to invite friends when the
/// tile stands for nobody.
class CFriendsListObj : public Sprite {
public:
    CFriendsListObj(double width, double height, std::optional<std::string> uid, int rating);

    std::optional<std::string> m_uid;
    int m_rating = 0;
    /// Kept current, but not on the tile.
    std::shared_ptr<Label> ratingText, tableDetailsText;

    static uint32_t RatingColor(int rating);

    /// Makes this the friend's tile, with the caption "Challenge".
    void Update(const std::string& uid, int rating);
    void UpdateRating(int rating);
    /// The picture stays as it is until the new one has arrived.
    void UpdateImage(const std::string& url);

private:
    void SetHover(bool over);
    void OnClick() const;

    Rect m_area;
    std::shared_ptr<Bitmap> img;
    std::shared_ptr<Sprite> highlight;
    std::shared_ptr<Label> nameText;
    URLLoader pictLdr;
};

} // namespace brisq
