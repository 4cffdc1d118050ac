#include "velmo/display/playerList/CPlayerListObj.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/avatarChanger/Avatar.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/facebook/FBSession.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace brisq {

namespace {

constexpr const char* STARTER_PACK_BACKGROUND = "starterpackplayerbg.png";
constexpr int STARTER_PACK_BIT = 1;
constexpr int PICTURE_SIZE = 128;
constexpr double COMPACT_BELOW = 55;        // A lower row has a layout of one line.
constexpr double COMPACT_RATING_LEFT = 110; // From the name's left, on the name's line.
constexpr int NAME_LIMIT = 14, COMPACT_NAME_LIMIT = 10;
// A long name would run into the table or the rating on its line: it is narrowed to keep this clear of them, and
// keeps its shape.
constexpr double NAME_GAP = 4, NAME_SQUEEZE = 0.75;
// The lines of a row overlap by lengths of the start-up scale, while their letters keep one size: in a window taller
// than the one the row was drawn for they would run into each other, so there they overlap as in that one.
constexpr double MOST_LINE_SCALE = 800.0 / Main::baseGameHeight;
// The texts at the row's right end end this far inside it: the host's asterisk would otherwise touch the edge, and
// its rim fall beyond.
constexpr double RIGHT_INSET = 2;
constexpr int DOUBLE_PRESS_FRAMES = 25;
constexpr size_t SHORTEST_ADDRESS = 8;

const Users& Registry() {
    return server::Registry();
}

const char* BackgroundOf(const std::string& uid) {
    return Registry().GetShopitems(uid) & STARTER_PACK_BIT ? STARTER_PACK_BACKGROUND : "tableplayerlistbg.png";
}

CRenderText RowText(double scale, int align = ALIGN_LEFT) {
    return {" ", 0, 0, scale, scale, 0, align, FONT_SET_CHAT};
}

void Draw(CRenderText& text, int charMap) {
    text.AddToRenderEx(charMap | CHARMAP_ON_LIGHT, TEXT_OBJECT_TINY);
}

void Write(CRenderText& text, std::string words, int charMap) {
    text.UpdateText(std::move(words), -1, charMap | CHARMAP_ON_LIGHT, TEXT_OBJECT_TINY);
}

std::string TableText(int tableIdx, bool isHost) {
    return tableIdx == -1 ? " " : fmt::format("tbl {}{}", int64_t{tableIdx} + 1, isHost ? "*" : "");
}

} // namespace

int CPlayerListObj::RatingFontType(int rating) {
    constexpr int TIER_STARTS[] = {1200, 1500, 1800, 2100};
    return CHARMAP_GREEN + static_cast<int>(std::ranges::upper_bound(TIER_STARTS, rating) - TIER_STARTS);
}

CPlayerListObj::CPlayerListObj(int socketIdx, std::string uid, std::string name, int rating, int vCash, int level)
    : m_idx(socketIdx), m_uid(std::move(uid)), m_name(std::move(name)), m_rating(rating),
      bg_spr(BackgroundOf(m_uid), 156, 42, 0, STARTER_PACK_BACKGROUND), m_spr(NO_PICTURE, 64, 64, 0),
      memberBadgeSpr("memberbadge.png", 28, 31, 0), boostSpr("boost.png", 13, 28, 0), nameText(RowText(0.9)),
      ratingText(RowText(0.9)), levelText(RowText(0.85)), vCashText(RowText(0.85, ALIGN_RIGHT)),
      tableDetailsText(RowText(1, ALIGN_RIGHT)) {
    UpdateRating(rating);
    UpdateVCash(vCash);
    UpdateLevel(level);
}

std::array<RenderHandle*, 8> CPlayerListObj::Foreground() {
    return {&m_spr, &memberBadgeSpr, &boostSpr, &nameText, &ratingText, &levelText, &vCashText, &tableDetailsText};
}

void CPlayerListObj::AddToRender(int layer, const Rect& place, const Rect& view) {
    if (layer != baseLayer)
        RemoveFromRender();
    baseLayer = layer;
    bg_spr.SetLayer(layer);
    bg_spr.SetClip(view);
    for (RenderHandle* part : Foreground()) {
        part->SetLayer(layer + 1);
        part->SetClip(view);
    }

    ResizeEx(place);
    bg_spr.AddToRender();
    m_spr.AddToRender();
    boostSpr.SetDrawn(Registry().Boost(m_uid));
    memberBadgeSpr.SetDrawn(Registry().Member(m_uid));
    Draw(nameText, CHARMAP_BLACK);
    Draw(ratingText, RatingFontType(m_rating));
    Draw(tableDetailsText, CHARMAP_ORANGE);
    if (place.height >= COMPACT_BELOW) {
        Draw(levelText, CHARMAP_BLACK);
        Draw(vCashText, CHARMAP_RED);
    }
}

void CPlayerListObj::RemoveFromRender() {
    for (CRenderSprite* tile : {&bg_spr, &m_spr, &memberBadgeSpr, &boostSpr})
        tile->RemoveFromRender();
    for (CRenderText* text : {&nameText, &ratingText, &levelText, &vCashText, &tableDetailsText})
        text->RemoveFromRender();
}

void CPlayerListObj::ResizeEx(const Rect& place) {
    const bool compact = place.height < COMPACT_BELOW;
    const double s = Main::gameScaleBaseY, lineScale = std::min(s, MOST_LINE_SCALE);

    bg_spr.SetSize(place.width - 2, place.height);
    bg_spr.SetPosition(place.x + 2, place.y);
    m_spr.SetSize(bg_spr.height - 2, bg_spr.height - 2);
    m_spr.SetPosition(place.x + 4, place.y + 2);
    tableDetailsText.SetPosition(place.Right() - RIGHT_INSET, place.y);
    vCashText.SetPosition(place.Right() - RIGHT_INSET, place.Bottom() - vCashText.th);

    const int memberId = Registry().GetMemberIDFromUID(m_uid);
    const bool blocked = memberId != -1 && Registry().IsBlocked(memberId);
    const double left = place.x + m_spr.width + 8 * s;
    const double nameRight =
        compact ? left + COMPACT_RATING_LEFT - NAME_GAP : tableDetailsText.x - tableDetailsText.tw - NAME_GAP;
    Write(nameText, utf8::Shorten(m_name, compact ? COMPACT_NAME_LIMIT : NAME_LIMIT) + (blocked ? " [B]" : ""),
          CHARMAP_BLACK);
    nameText.SetScaleToFit(0.9, nameRight - left, NAME_SQUEEZE);
    nameText.SetPosition(left, compact ? place.y - 2 : place.y);

    const double badgeScale = compact ? 0.4 : 1;
    memberBadgeSpr.SetScale(badgeScale, badgeScale);
    if (compact) {
        ratingText.SetPosition(left + COMPACT_RATING_LEFT, nameText.y);
        memberBadgeSpr.SetPosition(left, place.Bottom() - memberBadgeSpr.height);
        boostSpr.SetPosition(left + 24, memberBadgeSpr.y);
    } else {
        ratingText.SetPosition(left, nameText.y + nameText.th - 5 * lineScale);
        memberBadgeSpr.SetPosition(left + ratingText.tw + 3, ratingText.y + 4);
        boostSpr.SetPosition(left + ratingText.tw + 36, ratingText.y + 6);
    }
    levelText.SetPosition(ratingText.x, ratingText.y + ratingText.th - 7 * lineScale);
}

void CPlayerListObj::UpdateRating(int rating) {
    m_rating = rating;
    Write(ratingText, fmt::format("{} {}", Registry().GetPlayerType(m_uid), rating), RatingFontType(rating));
}

void CPlayerListObj::UpdateVCash(int cents) {
    Write(vCashText, "$" + common::VCashFormat(cents, true, false), CHARMAP_RED);
}

void CPlayerListObj::UpdateLevel(int level) {
    Write(levelText, fmt::format("lvl {}", level), CHARMAP_BLACK);
}

void CPlayerListObj::SetTable(int tableIdx, bool isHost) {
    m_tableIdx = tableIdx;
    m_bIsHost = isHost;
    Write(tableDetailsText, TableText(tableIdx, isHost), CHARMAP_ORANGE);
}

void CPlayerListObj::UpdateTable(int tableIdx, bool isHost) {
    m_tableIdx = tableIdx;
    m_bIsHost = isHost;
    Write(tableDetailsText, TableText(tableIdx, isHost), tableIdx == -1 ? CHARMAP_ORANGE : CHARMAP_RED);
}

void CPlayerListObj::UpdateBackground() {
    UpdateRating(m_rating);
    bg_spr.SetImage(BackgroundOf(m_uid), bg_spr.width, bg_spr.height, baseLayer);
}

void CPlayerListObj::InitImage(const std::string& url) const {
    if (url.size() >= SHORTEST_ADDRESS)
        UpdateAvatar();
}

void CPlayerListObj::UpdateAvatar() const {
    if (Main::_fbSession && common::ProfileData().friendUID == m_uid)
        Main::_fbSession->UpdateProfile(m_uid);
}

void CPlayerListObj::ShowAvatar() {
    const std::string name = "avatar:" + m_uid;
    if (!profileImageBitmapData || m_pictureName == name)
        SetPicture(name, *AssetLibrary::GetBitmapData(Avatar::Decode(Registry().AvatarData(m_uid)).Picture()));
}

void CPlayerListObj::UpdateImageUrl(const std::string& url, const std::string& bigUrl) {
    m_imgURL = url;
    m_picBig = bigUrl;
    bUpdate = true;
    game::ResetProfileImageTimer();
}

void CPlayerListObj::UpdateImageFromAsset(const std::string& path) {
    SetPicture(path, *AssetLibrary::GetBitmapData(path));
}

void CPlayerListObj::SetProfileBitmapData(const BitmapData& picture) {
    SetPicture(m_imgURL, picture);
}

void CPlayerListObj::SetPicture(const std::string& name, const BitmapData& picture) {
    if (picture.Bounds().Empty())
        return;
    const double scale = static_cast<double>(PICTURE_SIZE) / picture.Width();
    profileImageBitmapData = std::make_shared<BitmapData>(PICTURE_SIZE, PICTURE_SIZE, 0xFFFFFFFF);
    profileImageBitmapData->Draw(picture, Matrix::Scaling(scale, scale));
    m_pictureName = name;
    ReloadProfileImageToRender();
}

void CPlayerListObj::ReloadProfileImageToRender() {
    RemoveProfileImage();
    if (!profileImageBitmapData || m_pictureName.empty())
        return;
    pIdx = Main::renderEngine->AddProfileImage(m_pictureName, *profileImageBitmapData);
    if (pIdx != -1)
        m_spr.UpdateTile(m_pictureName);
}

void CPlayerListObj::RemoveProfileImage() {
    if (pIdx == -1)
        return;
    Main::renderEngine->RemoveProfileImage(pIdx);
    pIdx = -1;
    m_spr.UpdateTile(NO_PICTURE);
}

void CPlayerListObj::MouseDown(double px, double py) {
    if (game::CueChangerEx()->bCreated || !bg_spr.MouseDown(px, py))
        return;
    const int now = common::FrameCount();
    if (frameAtLastMouseDown && now - *frameAtLastMouseDown < DOUBLE_PRESS_FRAMES)
        OnDoubleClick();
    frameAtLastMouseDown = now;
    OpenProfile();
}

void CPlayerListObj::OnDoubleClick() const {
    if (m_uid != Main::fbProfileData->fbUID)
        common::IMCtrl()->CreateIM(m_uid, true);
    common::DestroyListProfileDisp();
}

void CPlayerListObj::OpenProfile() const {
    if (common::InLobby()) {
        Main::_fbSession->UpdateProfile(m_uid);
        return;
    }
    const Point place = CListProfileDisp::BesideList(*common::PlayerList());
    common::CreateListProfileDisp(place.x, place.y, m_idx);
}

void CPlayerListObj::MouseMove(double px, double py) {
    bg_spr.MouseMove(px, py);
}

} // namespace brisq
