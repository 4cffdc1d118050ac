#include "velmo/display/playerList/CPlayerList.h"

#include "Main.h"
#include "platform/Sound.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/playerList/CPlayerListObj.h"
#include "velmo/display/playerList/CPlayerListTable.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/facebook/FBSession.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace brisq {

namespace {

constexpr double ROW_HEIGHT = 55;
constexpr double SCROLL_BAR_WIDTH = 40, SHORTEST_GRIP = 0.1;
constexpr double WIDTH_AT_TABLE = 300, ENLARGED_SHARE = 0.8;

struct Layers {
    int list, sortButtons;
};
constexpr Layers LOBBY_LAYERS{4, 7}, TABLE_LAYERS{1, 5}, ENLARGED_LAYERS{6, 8};

struct SortButton {
    CPlayerList::Sort key;
    const char* label;
    double height;
};
constexpr SortButton SORT_BUTTONS[] = {{CPlayerList::SORT_IDX, "Idx", 28},
                                       {CPlayerList::SORT_NAME, "Nme", 30},
                                       {CPlayerList::SORT_RATING, "Rtn", 29},
                                       {CPlayerList::SORT_TABLE, "Tbl", 28}};
constexpr double SORT_BUTTON_GAP = 3;
constexpr int SORT_FONT_SIZE = 22;

/// The order that a key gives when it is first chosen.
bool ComesBefore(int key, const CPlayerListObj& a, const CPlayerListObj& b) {
    switch (key) {
    case CPlayerList::SORT_RATING:
        return a.m_rating > b.m_rating;
    case CPlayerList::SORT_NAME:
        return a.m_name < b.m_name;
    case CPlayerList::SORT_TABLE:
        return a.m_tableIdx < b.m_tableIdx;
    default:
        return false;
    }
}

void Draw(CRenderSprite& tile, int layer, const Rect& place) {
    tile.SetLayer(layer);
    tile.SetSize(place.width, place.height);
    tile.SetPosition(place.x, place.y);
    tile.AddToRender();
}

/// Whether the pointer is on a pop-up or a dialog rather than on what lies beneath.
bool Covered() {
    return Main::mouseOverSpriteLayer != -1 || common::MouseOverDialog();
}

void RefreshRoster() {
    if (CPlayerListTable* roster = common::PlayerListTable())
        roster->UpdatePlayerList();
}

} // namespace

CPlayerList::CPlayerList(int max, double width, double height)
    : obj(max), m_width(width), m_height(height), playerlistBG("playerlistbg.png", 20, 20, 0),
      scrollBGRSprite("box.png", 50, 50, 0), playerlistHeaderBG("greybox_mo.png", 20, 20, 0),
      playerlistSizeToggle("usersicon.png", 40, 40, 0, "usersicon_mo.png"),
      scrollBarRSprite("scrollbar.png", 50, "scrollbar_mo.png") {}

CPlayerList::~CPlayerList() = default;

void CPlayerList::Init(double width, double height) {
    const bool inLobby = common::InLobby();
    const bool enlarged = bUpSized && !inLobby;
    RemoveFromRender();
    bUpSized = enlarged;

    const Layers layers = inLobby ? LOBBY_LAYERS : enlarged ? ENLARGED_LAYERS : TABLE_LAYERS;
    baseLayer = layers.list;
    m_width = std::max(width, SCROLL_BAR_WIDTH);
    m_height = std::max(height, 0.0);
    if (!inLobby) {
        x = Main::_tableWidth + game::OffsetX() - m_width;
        y = enlarged ? Main::_screenHeight - m_height : Main::_tableHeight + game::OffsetY();
    }

    Draw(playerlistBG, baseLayer, Area());
    Draw(scrollBGRSprite, baseLayer + 1, {Area().Right() - SCROLL_BAR_WIDTH, y, SCROLL_BAR_WIDTH, m_height});
    if (enlarged)
        Draw(playerlistHeaderBG, baseLayer, {x, y - ROW_HEIGHT, m_width, ROW_HEIGHT});
    if (inLobby || enlarged) {
        CreateSortButtons(layers.sortButtons);
    } else {
        const double size = playerlistSizeToggle.widthOrig * 0.6 * Main::gameScale;
        // It stands on the table's rail beside the second seat's buttons, and keeps clear of them.
        const double left =
            std::max(scrollBGRSprite.x - size - 25 * Main::gameScaleY, DrawTable::SecondSeatButtonsRight());
        Draw(playerlistSizeToggle, baseLayer + 3, {left, y - size - 3 * Main::gameScaleY, size, size});
    }
    m_scroll = 0;
    Invalidate();
}

void CPlayerList::CreateSortButtons(int layer) {
    double left = x;
    for (const auto& [key, label, height] : SORT_BUTTONS) {
        auto& button = m_sortButtons[key];
        button = std::make_unique<CButtonRender>(label, m_width / 6, height, SORT_FONT_SIZE, layer);
        button->SetPosition(left, y - height);
        left += button->width + SORT_BUTTON_GAP;
    }
}

void CPlayerList::BackSortButtons(double top) {
    if (y > top)
        Draw(playerlistHeaderBG, baseLayer, {x, top, m_width, y - top});
}

double CPlayerList::SortButtonsHeight() {
    double height = 0;
    for (const auto& button : SORT_BUTTONS)
        height = std::max(height, button.height);
    return height;
}

Rect CPlayerList::SortButtonsArea() const {
    Rect area;
    for (const auto& button : m_sortButtons)
        if (button && button->IsShown())
            area = area.Union({button->x, button->y, button->width, button->height});
    return area;
}

void CPlayerList::RemoveFromRender() {
    bUpSized = false;
    for (CRenderSprite* tile : {&playerlistBG, &scrollBGRSprite, &playerlistHeaderBG, &playerlistSizeToggle})
        tile->RemoveFromRender();
    scrollBarRSprite.Hide();
    m_sortButtons = {};
    for (const auto& row : obj)
        if (row)
            row->RemoveFromRender();
}

void CPlayerList::SetUpSized(bool upSized) {
    bUpSized = upSized;
    Init(WIDTH_AT_TABLE,
         upSized ? std::trunc(ENLARGED_SHARE * Main::_screenHeight) : Main::_screenHeight - Main::_tableHeight);
}

void CPlayerList::ProcessEnterFrame() {
    if (bUpdate && playerlistBG.IsDrawn()) {
        bUpdate = false;
        Process();
    }
}

void CPlayerList::Process() {
    std::vector<CPlayerListObj*> rows = SortedRows();
    const int total = static_cast<int>(rows.size());
    const int inView = std::max(ToInt(m_height / ROW_HEIGHT), 1);
    m_hiddenRows = std::max(total - inView, 0);
    // A change shows the list from its first row again, unless the player is holding the grip.
    m_scroll = scrollBarRSprite.Held() ? std::min<double>(m_scroll, m_hiddenRows) : 0;

    const double share = m_hiddenRows > 0 ? static_cast<double>(inView) / total : 1;
    scrollBarRSprite.Show({scrollBGRSprite.x + 1, y + 1, SCROLL_BAR_WIDTH - 2, m_height - 2},
                          std::max(share, SHORTEST_GRIP), baseLayer + 2);
    scrollBarRSprite.SetPosition(m_hiddenRows > 0 ? m_scroll / m_hiddenRows : 0);

    // A part of a row may show at either end.
    const int first = ToInt(m_scroll), end = std::min(first + inView + 2, total);
    const std::span shown(rows.begin() + first, rows.begin() + end);
    for (const auto& row : obj)
        if (row && row->IsDrawn() && std::ranges::find(shown, row.get()) == shown.end())
            row->RemoveFromRender();
    for (int i = first; i < end; ++i) {
        const Rect place{x, y + 2 + (i - m_scroll) * ROW_HEIGHT, m_width - SCROLL_BAR_WIDTH, ROW_HEIGHT};
        rows[i]->AddToRender(baseLayer + 1, place, Area());
    }
}

std::vector<CPlayerListObj*> CPlayerList::SortedRows() const {
    std::vector<CPlayerListObj*> rows;
    for (const auto& row : obj)
        if (row && (common::InLobby() || bUpSized || row->m_tableIdx == common::MyTableIdx()))
            rows.push_back(row.get());
    std::ranges::stable_sort(rows, [this](const CPlayerListObj* a, const CPlayerListObj* b) {
        return m_reversed ? ComesBefore(SortType, *b, *a) : ComesBefore(SortType, *a, *b);
    });
    return rows;
}

void CPlayerList::SetSortType(int type) {
    if (type < SORT_IDX || type > SORT_TABLE)
        return;
    m_reversed = type == SortType && !m_reversed;
    SortType = type;
    m_scroll = 0;
    Invalidate();
}

bool CPlayerList::Add(const std::string& uid, int socketIdx, const std::string& name, int rating, int vCash, int level,
                      const std::string& sex, const std::string& pictureUrl, int tableIdx, bool loadTest) {
    const auto slot = std::find(obj.begin(), obj.end(), nullptr);
    if (slot == obj.end())
        return false;
    *slot = std::make_unique<CPlayerListObj>(socketIdx, uid, name, rating, vCash, level);
    CPlayerListObj& row = **slot;
    if (!sex.empty())
        row.m_sex = sex;
    row._bLoadTest = loadTest;
    row.SetTable(tableIdx, Main::tableCtrl->CheckHost(tableIdx, uid));
    // Whoever has never chosen an avatar keeps the placeholder.
    if (server::Registry().AvatarData(uid) != User().avatarData)
        row.ShowAvatar();
    row.InitImage(pictureUrl);
    Invalidate();
    return true;
}

template <class Predicate>
void CPlayerList::RemoveRows(Predicate doomed) {
    for (auto& row : obj) {
        if (row && doomed(*row)) {
            row->RemoveProfileImage();
            row->RemoveFromRender();
            Retire(row);
        }
    }
    Invalidate();
    RefreshRoster();
}

void CPlayerList::Remove(const std::string& uid) {
    RemoveRows([&](const CPlayerListObj& row) { return row.m_uid == uid; });
}

void CPlayerList::RemoveByIdx(int socketIdx) {
    // A copy: the row whose uid it is goes.
    for (const auto& row : obj)
        if (row && row->m_idx == socketIdx)
            Remove(std::string(row->m_uid));
}

void CPlayerList::RemoveAll() {
    RemoveRows([](const CPlayerListObj&) { return true; });
}

int CPlayerList::GetIdxFromUID(std::string_view uid) const {
    const auto found = std::ranges::find_if(obj, [&](const auto& row) { return row && row->m_uid == uid; });
    return found == obj.end() ? -1 : static_cast<int>(found - obj.begin());
}

CPlayerListObj* CPlayerList::Find(std::string_view uid) const {
    const int slot = GetIdxFromUID(uid);
    return slot == -1 ? nullptr : obj[slot].get();
}

void CPlayerList::UpdateRating(const std::string& uid) {
    if (CPlayerListObj* row = Find(uid)) {
        const Users& users = server::Registry();
        row->UpdateRating(users.GetRatingFromUID(uid));
        row->UpdateVCash(users.GetVCashFromUID(uid));
    }
    Invalidate();
}

void CPlayerList::UpdateLevel(const std::string& uid) {
    const User* user = server::Registry().Find(uid);
    if (CPlayerListObj* row = Find(uid); row && user)
        row->UpdateLevel(user->level);
}

void CPlayerList::UpdatePlayerBackground(const std::string& uid) {
    if (CPlayerListObj* row = Find(uid))
        row->UpdateBackground();
    Invalidate();
}

void CPlayerList::UpdateAvatar(const std::string& uid) {
    if (CPlayerListObj* row = Find(uid)) {
        row->ShowAvatar();
        row->UpdateAvatar();
    }
}

void CPlayerList::UpdateTable(const std::string& uid, int tableIdx) {
    if (CPlayerListObj* row = Find(uid))
        row->UpdateTable(tableIdx, Main::tableCtrl->CheckHost(tableIdx, uid));
    Invalidate();
    RefreshRoster();
}

void CPlayerList::UpdateImage(const std::string& uid, const std::string& url, const std::string& bigUrl) {
    if (CPlayerListObj* row = Find(uid))
        row->UpdateImageUrl(url, bigUrl);
}

void CPlayerList::UpdateImageUrl(const std::string& uid, const std::string& url, const std::string& bigUrl) {
    if (!url.empty() && !bigUrl.empty())
        UpdateImage(uid, url, bigUrl);
}

void CPlayerList::UpdateImageFromAsset(const std::string& uid, const std::string& path) {
    if (CPlayerListObj* row = Find(uid)) {
        row->UpdateImageFromAsset(path);
        Invalidate();
    }
}

std::string CPlayerList::GetPictureUrl(std::string_view uid) const {
    const CPlayerListObj* row = Find(uid);
    return row ? row->m_imgURL : "";
}

std::string CPlayerList::GetPlayerImageURL(std::string_view uid) const {
    const CPlayerListObj* row = Find(uid);
    return row && !row->PictureName().empty() ? row->PictureName() : CPlayerListObj::NO_PICTURE;
}

void CPlayerList::ProcessNewProfileImages() {
    if (bBusy)
        return;
    const auto next = std::ranges::find_if(obj, [](const auto& row) { return row && row->bUpdate; });
    if (next == obj.end())
        return;
    CPlayerListObj& row = **next;
    row.bUpdate = false;
    if (row.m_imgURL.empty()) {
        if (row.m_uid == Main::fbProfileData->fbUID)
            Main::_fbSession->UpdateProfile(row.m_uid);
        return;
    }
    bBusy = true;
    pictLdr.LoadPicture(row._bLoadTest ? Main::settings.loadTestPicture : row.m_imgURL,
                        [this, slot = next - obj.begin(), uid = row.m_uid](const std::shared_ptr<BitmapData>& picture) {
                            OnImgLoaded(slot, uid, picture.get());
                        });
}

void CPlayerList::OnImgLoaded(size_t slot, const std::string& uid, const BitmapData* picture) {
    bBusy = false;
    // The user may have left meanwhile, and another have taken the slot.
    CPlayerListObj* row = obj[slot].get();
    if (!picture || !row || row->m_uid != uid)
        return;
    row->SetProfileBitmapData(*picture);
    row->UpdateAvatar();
}

void CPlayerList::RemoveProfileImagesFromRender() {
    for (const auto& row : obj)
        if (row)
            row->RemoveProfileImage();
}

void CPlayerList::ReloadProfileImagesToRender() {
    for (const auto& row : obj)
        if (row)
            row->ReloadProfileImageToRender();
}

void CPlayerList::CloseProfileDisplay() {
    if (CListProfileDisp* popUp = common::ListProfileDisp()) {
        popUp->visible = false;
        popUp->ReleasePointer();
    }
}

void CPlayerList::PlayClickSFX() {
    Sound::Play("sfx/click.ogg");
}

void CPlayerList::PlayCoinsSFX() {
    Sound::Play("sfx/coins.ogg");
}

void CPlayerList::MouseDown(double px, double py) {
    if (Area().Contains(px, py)) {
        if (Covered())
            return;
        for (const auto& row : obj)
            if (row)
                row->MouseDown(px, py);
        scrollBarRSprite.MouseDown(px, py);
        return;
    }

    for (int key = SORT_IDX; key <= SORT_TABLE; ++key)
        if (m_sortButtons[key] && m_sortButtons[key]->MouseDown(px, py))
            SetSortType(key);
    if (playerlistSizeToggle.MouseDown(px, py))
        SetUpSized(true);
    else if (!playerlistHeaderBG.MouseDown(px, py))
        OnPressElsewhere();
}

void CPlayerList::OnPressElsewhere() {
    // Only the enlarged list, under its header strip, keeps a pop-up that is pressed; at the normal size the press
    // that a pop-up's button answers closes it as well.
    const CListProfileDisp* popUp = common::ListProfileDisp();
    if (playerlistHeaderBG.IsDrawn() && popUp && popUp->bMouseOver)
        return;
    common::DestroyListProfileDisp();
    if (bUpSized)
        SetUpSized(false);
}

void CPlayerList::MouseMove(double px, double py) {
    const auto over = [&](const CRenderSprite& tile) {
        return tile.IsDrawn() && Rect{tile.x, tile.y, tile.width, tile.height}.Contains(px, py);
    };
    bOnMouseOver = Area().Contains(px, py) || over(playerlistHeaderBG) || over(playerlistSizeToggle) ||
                   std::ranges::any_of(m_sortButtons, [&](const auto& button) {
                       return button && Rect{button->x, button->y, button->width, button->height}.Contains(px, py);
                   });
    const bool overRows = Area().Contains(px, py) && !Covered();
    for (const auto& row : obj)
        if (row)
            row->MouseMove(overRows ? px : -1, py);
    playerlistSizeToggle.MouseMove(px, py);
    for (const auto& button : m_sortButtons)
        if (button)
            button->MouseMove(px, py);
    if (scrollBarRSprite.MouseMove(px, py)) {
        m_scroll = scrollBarRSprite.Position() * m_hiddenRows;
        Invalidate();
    }
}

void CPlayerList::MouseUp() {
    // The drag's last move may still wait for the next frame, which would no longer see the grip held.
    if (scrollBarRSprite.Held())
        ProcessEnterFrame();
    scrollBarRSprite.MouseUp();
}

} // namespace brisq
