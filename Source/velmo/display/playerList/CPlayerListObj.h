#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace brisq {

class BitmapData;

/// One user's row of the player list.
class CPlayerListObj {
public:
    static constexpr const char* NO_PICTURE = "noimagem_sm.png";

    /// The CharMap of a rating's tier.
    static int RatingFontType(int rating);

    CPlayerListObj(int socketIdx, std::string uid, std::string name, int rating, int vCash, int level);

    const int m_idx; ///< The user's socket index.
    const std::string m_uid, m_name;
    std::string m_sex = "male";
    int m_rating;
    int m_tableIdx = -1;
    bool m_bIsHost = false;

    std::string m_imgURL, m_picBig;                     ///< Empty until an address is known.
    std::shared_ptr<BitmapData> profileImageBitmapData; ///< 128 x 128; null without a picture or an avatar.
    bool bUpdate = false;                               ///< The picture waits to be fetched.
    bool _bLoadTest = false;

    /// Draws the row at `place`, as far as that lies within `view`: its background on `layer`, the rest one above.
    void AddToRender(int layer, const Rect& place, const Rect& view);
    void RemoveFromRender();
    bool IsDrawn() const { return bg_spr.IsDrawn(); }

    void UpdateRating(int rating);
    void UpdateVCash(int cents);
    void UpdateLevel(int level);
    /// The table the user came with, in the row's orange.
    void SetTable(int tableIdx, bool isHost);
    /// A move to another table, or of its host, while the row may be on show: the new text is written in red, and
    /// the row's orange returns when the row is next drawn anew.
    void UpdateTable(int tableIdx, bool isHost);
    void UpdateBackground();
    /// UpdateAvatar, if the user came with a picture's address. The address is not kept.
    void InitImage(const std::string& url) const;
    /// Refreshes the lobby's profile panel if it shows this user.
    void UpdateAvatar() const;
    /// Lets the user's avatar stand in until a picture has arrived.
    void ShowAvatar();
    /// The tile name of the picture or the avatar; empty without either.
    const std::string& PictureName() const { return m_pictureName; }

    void UpdateImageUrl(const std::string& url, const std::string& bigUrl);
    /// Shows a packaged picture in place of one fetched from an address.
    void UpdateImageFromAsset(const std::string& path);
    void SetProfileBitmapData(const BitmapData& picture);
    void ReloadProfileImageToRender();
    /// Frees the picture's cell of the engine's surface; the row keeps its copy. Call it before dropping a row.
    void RemoveProfileImage();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);

private:
    std::array<RenderHandle*, 8> Foreground();
    void ResizeEx(const Rect& place);
    void OnDoubleClick() const;
    void OpenProfile() const;
    void SetPicture(const std::string& name, const BitmapData& picture);

    CRenderSprite bg_spr, m_spr, memberBadgeSpr, boostSpr;
    CRenderText nameText, ratingText, levelText, vCashText, tableDetailsText;
    std::string m_pictureName; ///< The address that the picture came from, which is also its tile name.
    int pIdx = -1;             ///< The picture's cell.
    int baseLayer = 2;
    std::optional<int> frameAtLastMouseDown;
};

} // namespace brisq
