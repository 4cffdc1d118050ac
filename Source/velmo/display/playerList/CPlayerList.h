#pragma once

#include "platform/URLLoader.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/widgets/ScrollGrip.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class CButtonRender;
class CPlayerListObj;

/// The users of the lobby server. In the lobby it shows everyone; at a table, the users there, or everyone while it
/// is enlarged. It also fetches their pictures, one at a time.
class CPlayerList {
public:
    enum Sort { SORT_IDX, SORT_RATING, SORT_NAME, SORT_TABLE };

    CPlayerList(int max, double width, double height);
    ~CPlayerList();

    std::vector<std::unique_ptr<CPlayerListObj>> obj; ///< By slot; a free slot is null.
    double x = 0, y = 0;                              ///< In the lobby the owner sets them before Init.
    double m_width, m_height;
    bool bUpSized = false;     ///< Enlarged over the table.
    bool bOnMouseOver = false; ///< The pointer is over the list, its header or its toggle.
    int SortType = SORT_IDX;

    /// Lays the list out for the current screen and draws it, scrolled to the top.
    void Init(double width, double height);
    /// Draws the backdrop of the list's header from `top` down to the list, behind the sort buttons, where they stand
    /// on nothing else. Until the list is laid out again.
    void BackSortButtons(double top);
    /// Also returns the list to its normal size.
    void RemoveFromRender();
    /// Sorts and places the rows again on the next frame.
    void Invalidate() { bUpdate = true; }
    void ProcessEnterFrame();

    /// False when every slot is taken. An empty sex counts as "male".
    bool Add(const std::string& uid, int socketIdx, const std::string& name, int rating, int vCash, int level,
             const std::string& sex, const std::string& pictureUrl, int tableIdx = -1, bool loadTest = false);
    void Remove(const std::string& uid);
    void RemoveByIdx(int socketIdx);
    void RemoveAll();

    /// The slot of the first row with that uid, or -1.
    int GetIdxFromUID(std::string_view uid) const;
    /// That row, or null.
    CPlayerListObj* Find(std::string_view uid) const;
    /// The rows that pass the table filter, in the order shown.
    std::vector<CPlayerListObj*> SortedRows() const;
    /// Choosing the same key again reverses the order.
    void SetSortType(int type);

    // These read the news from the user registry.
    void UpdateRating(const std::string& uid);
    void UpdateLevel(const std::string& uid);
    void UpdatePlayerBackground(const std::string& uid);
    void UpdateAvatar(const std::string& uid);
    void UpdateTable(const std::string& uid, int tableIdx);

    /// Gives a row the addresses of its picture, which is then fetched.
    void UpdateImage(const std::string& uid, const std::string& url, const std::string& bigUrl);
    /// The same, unless an address is empty.
    void UpdateImageUrl(const std::string& uid, const std::string& url, const std::string& bigUrl);
    /// Gives the first row of the user a packaged picture.
    void UpdateImageFromAsset(const std::string& uid, const std::string& path);
    /// Empty when there is none.
    std::string GetPictureUrl(std::string_view uid) const;
    /// The tile name of the user's picture, or of the placeholder.
    std::string GetPlayerImageURL(std::string_view uid) const;
    /// Starts the next download unless one is running.
    void ProcessNewProfileImages();
    /// A new atlas forgets the pictures: call the first before loading one and the second after.
    void RemoveProfileImagesFromRender();
    void ReloadProfileImagesToRender();

    /// Hides the profile pop-up, which stays open.
    static void CloseProfileDisplay();
    static void PlayClickSFX();
    static void PlayCoinsSFX();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp();
    /// Where the engine-drawn sort buttons above the list stand; empty when they are not drawn.
    Rect SortButtonsArea() const;
    /// Of the tallest sort button, which stands on the list's top edge.
    static double SortButtonsHeight();

private:
    Rect Area() const { return {x, y, m_width, m_height}; }
    void Process();
    void CreateSortButtons(int layer);
    void SetUpSized(bool upSized);
    void OnPressElsewhere();
    template <class Predicate>
    void RemoveRows(Predicate doomed);
    void OnImgLoaded(size_t slot, const std::string& uid, const BitmapData* picture);

    CRenderSprite playerlistBG, scrollBGRSprite, playerlistHeaderBG, playerlistSizeToggle;
    ScrollGrip scrollBarRSprite;
    std::array<std::unique_ptr<CButtonRender>, 4> m_sortButtons; ///< By Sort.
    URLLoader pictLdr;
    bool bBusy = false;
    bool m_reversed = false;
    bool bUpdate = false;
    double m_scroll = 0; ///< Rows scrolled out at the top.
    int m_hiddenRows = 0;
    int baseLayer = 2;
};

} // namespace brisq
