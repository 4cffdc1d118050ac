#include "velmo/display/profile/CFriendsList.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/profile/CFriendsListObj.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/session/CSession.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brisq {

namespace {

constexpr double SCROLL_STEP = 64; ///< The offset that scrolls one tile out.
constexpr double TILE_PITCH = 70;
constexpr double SCROLL_BAND_HEIGHT = 14;

std::string CountTitle(int friends) {
    return fmt::format(" Friends on Brisq Pool ({})", friends);
}

} // namespace

CFriendsList::CFriendsList(int maxFriends) : obj(maxFriends) {
    objectSurf = Sprite::Add<Sprite>();
    maskingShape = Sprite::Add<Sprite>();
    objectSurf->SetMask(maskingShape);

    for (auto* part : {&titleBG, &m_ScrollBG, &m_ScrollImg, &m_ScrollGripImg})
        *part = std::make_shared<Sprite>();
    titleText = std::make_shared<Label>("", Font("Arial Bold", 20 * Main::gameScale), 4, 4);
    ShowTitle(CountTitle(0), 0x000000);
    for (const double left : {-4, 0, 4})
        FillRoundRect(m_ScrollGripImg->graphics, {left, m_height - 11, 2, 8}, 0, 0x666666);
    m_ScrollGripImg->mouseEnabled = false;
    AddEventListener(Event::MOUSE_DOWN, this, &CFriendsList::OnMouseDown);
    AddEventListener(Event::MOUSE_UP, this, &CFriendsList::MouseUp);
    AddEventListener(Event::MOUSE_OUT, this, [this] { m_mouseX.reset(); });
}

void CFriendsList::Init() {
    m_width = Main::_screenWidth;
    m_viewNum = ToInt(m_width / SCROLL_STEP);
    m_x = m_vx = 0;
    maskingShape->graphics.Clear();
    FillRoundRect(maskingShape->graphics, {0, 0, m_width - 4, m_height}, 0, 0xFFFFFF);
    graphics.Clear();
    FillRoundRect(graphics, {0, 0, m_width, m_height}, 5, 0x222222);
    FillRoundRect(graphics, {1, 1, m_width - 2, m_height - 2}, 5, 0xEEEEEE);
    DrawScrollBar();
}

void CFriendsList::DrawScrollBar() {
    const double top = m_height - SCROLL_BAND_HEIGHT;
    m_ScrollBG->graphics.Clear();
    FillRoundRect(m_ScrollBG->graphics, {0, top, m_width, SCROLL_BAND_HEIGHT}, 0, 0xCCCCCC);
    m_ScrollImg->graphics.Clear();
    FillRoundRect(m_ScrollImg->graphics, {0, 0, m_width, SCROLL_BAND_HEIGHT - 2}, 0, 0x666666);
    FillRoundRect(m_ScrollImg->graphics, {1, 1, m_width - 2, SCROLL_BAND_HEIGHT - 4}, 0, 0xBBBBBB);
    m_ScrollImg->MoveTo(0, top + 1);
}

void CFriendsList::ShowTitle(std::string_view title, uint32_t plateColor) {
    titleText->SetText(title);
    const Rect plate{titleText->x - 5, titleText->y - 2.5, titleText->Width() + 10, titleText->Height() + 5};
    titleBG->graphics.Clear();
    FillRoundRect(titleBG->graphics, plate, 5, plateColor, 0.7);
}

CFriendsListObj* CFriendsList::Find(std::string_view uid) const {
    const auto found = std::ranges::find_if(obj, [uid](const auto& tile) { return tile && tile->m_uid == uid; });
    return found == obj.end() ? nullptr : found->get();
}

void CFriendsList::Add(const std::optional<std::string>& uid, int rating) {
    const auto slot = std::ranges::find(obj, nullptr);
    if (slot == obj.end())
        return;
    *slot = objectSurf->Add<CFriendsListObj>(m_height - 2, m_height - 4, uid, rating);
    bUpdate = true;
    Process();
}

void CFriendsList::Update(const std::string& uid, int rating) {
    const auto vacant = std::ranges::find_if(obj, [](const auto& tile) { return tile && !tile->m_uid; });
    if (vacant != obj.end())
        (*vacant)->Update(uid, rating);
}

void CFriendsList::Remove(std::string_view uid) {
    for (auto& tile : obj)
        if (tile && tile->m_uid == uid)
            Retire(tile);
    bUpdate = true;
}

void CFriendsList::RemoveAll() {
    for (auto& tile : obj)
        Retire(tile);
    bUpdate = true;
}

void CFriendsList::UpdateRating(std::string_view uid) {
    if (CFriendsListObj* tile = Find(uid))
        tile->UpdateRating(server::Registry().GetRatingFromUID(uid));
    bUpdate = true;
}

void CFriendsList::UpdateRatingByIdx(int idx, int rating) {
    if (idx >= 0 && idx < m_total && obj[idx])
        obj[idx]->UpdateRating(rating);
    bUpdate = true;
}

void CFriendsList::UpdateTable(std::string_view uid, int tableIdx) {
    if (CFriendsListObj* tile = Find(uid)) {
        const char* hostMark = Main::tableCtrl->CheckHost(tableIdx, tile->m_uid) ? "*" : "";
        tile->tableDetailsText->SetText(tableIdx == -1 ? ""
                                                       : fmt::format("tbl {}{}", SaturatingAdd(tableIdx, 1), hostMark));
    }
    bUpdate = true;
}

void CFriendsList::UpdateImage(std::string_view uid, const std::string& url) {
    if (CFriendsListObj* tile = Find(uid)) {
        tile->UpdateImage(url);
        bUpdate = true;
    }
}

void CFriendsList::UpdateAllRatings() {
    for (const auto& tile : obj)
        if (tile && tile->m_uid)
            uids.push_back(*tile->m_uid);
    server::Send().SendServerFriendsRatingsRequest(uids);
    bUpdate = true;
}

void CFriendsList::Process() {
    if (!common::InLobby())
        return;
    if (std::exchange(m_bReadyToUpdate, false)) {
        UpdateAllRatings();
        visible = true;
    }
    if (!std::exchange(bUpdate, false) && m_vx == 0 && !m_bMouseDownBar)
        return;
    m_total = static_cast<int>(obj.size() - std::ranges::count(obj, nullptr));
    const bool guest = common::SessionCtrl()->GetMyLoginType() == LOGIN_GUEST;
    ShowTitle(guest ? " Login with Facebook to Invite Friends" : CountTitle(m_total), 0xFFFFFF);
    PlaceTiles(Scroll());
    PlaceThumb();
}

/// Returns how many tiles are scrolled out.
int CFriendsList::Scroll() {
    if (m_bMouseDownBar) {
        m_x = -m_ScrollImg->x / m_width * SCROLL_STEP * m_total;
        m_vx = 0;
    }
    const double wanted = m_x + m_vx;
    m_x = std::clamp(wanted, -SCROLL_STEP * std::max(m_total - m_viewNum, 0), 0.0);
    m_vx = m_x == wanted && std::abs(m_vx) > 0.01 ? m_vx * 0.93 : 0;
    return ToInt(-m_x / SCROLL_STEP);
}

void CFriendsList::PlaceThumb() {
    const double tiles = std::max(m_total, 1);
    m_ScrollImg->scaleX = std::min(m_viewNum / tiles, 1.0);
    if (!m_bMouseDownBar)
        m_ScrollImg->x = -m_x / SCROLL_STEP / tiles * m_width;
    m_ScrollGripImg->x = m_ScrollImg->x + m_ScrollImg->Width() / 2;
}

void CFriendsList::PlaceTiles(int first) {
    auto tiles = obj;
    std::erase(tiles, nullptr);
    std::ranges::stable_sort(tiles, std::greater{}, &CFriendsListObj::m_rating);
    int place = -first;
    for (const auto& tile : tiles) {
        tile->visible = place >= 0 && place < m_viewNum + 2;
        tile->MoveTo(2 + TILE_PITCH * place + SCROLL_STEP * first + m_x, 3);
        ++place;
    }
}

void CFriendsList::OnMouseDown(const Event& event) {
    if (event.stageY <= y + m_height - SCROLL_BAND_HEIGHT)
        m_bMouseDownItems = true;
}

void CFriendsList::MouseMove(double px) {
    if (!m_bMouseDownItems)
        return;
    m_vx += (px - m_mouseX.value_or(px)) * 0.1;
    m_mouseX = px;
}

void CFriendsList::ScrollMouseDown() {
    m_bMouseDownBar = true;
    m_ScrollImg->StartDrag(Rect{0, m_ScrollImg->y, m_width - m_ScrollImg->Width(), 0});
}

void CFriendsList::ScrollMouseUp() {
    if (std::exchange(m_bMouseDownBar, false))
        m_ScrollImg->StopDrag();
}

void CFriendsList::MouseUp() {
    ScrollMouseUp();
    m_bMouseDownItems = false;
    m_mouseX.reset();
}

} // namespace brisq
