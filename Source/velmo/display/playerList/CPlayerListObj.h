#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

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
    ~CPlayerListObj();

    const int m_idx; ///< The user's socket index.
    const std::string m_uid, m_name;
    std::string m_sex = "male";
    int m_rating;
    int m_tableIdx = -1;
    bool m_bIsHost = false;

    std::string m_imgURL, m_picBig;                     ///< Empty until an address is known.
    std::shared_ptr<BitmapData> profileImageBitmapData; ///< 128 x 128; null until a picture has arrived.
    bool bUpdate = false;                               ///< The picture waits to be fetched.
    bool _bLoadTest = false;

    /// Draws the row there, its background on `layer` and the rest one above.
    void AddToRender(int layer, double x, double y, double width, double height);
    void RemoveFromRender();
    bool IsDrawn() const { return bg_spr.IsDrawn(); }

    void UpdateRating(int rating);
    void UpdateVCash(int cents);
    void UpdateLevel(int level);
    void SetTable(int tableIdx, bool isHost, int fontType);
    void UpdateBackground();
    void UpdateAvatar() const;

    void UpdateImageUrl(const std::string& url, const std::string& bigUrl);
    void SetProfileBitmapData(const BitmapData& picture);
    void ReloadProfileImageToRender();
    /// Frees the picture's cell of the engine's surface; the row keeps its copy.
    void RemoveProfileImage();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);

private:
    void ResizeEx(double x, double y, double width, double height);
    void OpenProfile() const;

    CRenderSprite bg_spr, m_spr, memberBadgeSpr, boostSpr;
    CRenderText nameText, ratingText, levelText, vCashText, tableDetailsText;
    /// The engine's surface outlives the rows only while the client runs, so the cell is returned through this.
    std::weak_ptr<class CRenderEngine> m_engine;
    int pIdx = -1; ///< The picture's cell.
    int baseLayer = 2;
    int m_tableFontType = CHARMAP_ORANGE;
    std::optional<int> frameAtLastMouseDown;
};

} // namespace brisq
