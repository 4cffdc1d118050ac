#include "velmo/display/profile/CListProfileDisp.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/playerList/CPlayerListObj.h"
#include "velmo/display/profile/CRankingsBtn.h"
#include "velmo/display/profile/ProfileStats.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>

namespace brisq {

namespace {

// At scale 1.
constexpr double WIDTH = 300, HEIGHT = 440, HEADING_HEIGHT = 30, IMAGE_SIZE = 128;
constexpr int MAX_NAME_LENGTH = 24;

bool IsPlayer(const std::optional<std::string>& uid) {
    return uid == Main::fbProfileData->fbUID;
}

bool InGame(const std::optional<std::string>& uid) {
    const int tableIdx = server::Registry().TableIdx(uid);
    return Main::tableCtrl->GameStarted(tableIdx) && Main::tableCtrl->IsSeated(uid, tableIdx);
}

Rect PictureArea(double scale) {
    return {3, (HEADING_HEIGHT + 7) * scale, IMAGE_SIZE * scale, IMAGE_SIZE * scale};
}

/// The grey square behind the picture. Its gap below the heading follows the horizontal scale, the picture's the
/// vertical one.
Rect PictureSquare(double scale) {
    return {3, 5 * Main::gameScale + HEADING_HEIGHT * scale, IMAGE_SIZE * scale, IMAGE_SIZE * scale};
}

} // namespace

Point CListProfileDisp::BesideList(const CPlayerList& list) {
    return {list.x - pWidth(), std::min(list.y, Main::stageHeight - pHeight())};
}

double CListProfileDisp::pWidth() {
    return WIDTH * Main::gameScaleY;
}

double CListProfileDisp::pHeight() {
    return HEIGHT * Main::gameScaleY;
}

CListProfileDisp::CListProfileDisp() : m_scale(Main::gameScaleY) {
    const double s = m_scale;
    FillRoundRect(graphics, {1, 1, WIDTH * s, HEIGHT * s}, 7, 0x02603C);
    FillRoundRect(graphics, {3, 3, WIDTH * s - 4, HEADING_HEIGHT * s}, 7, 0x038D5B);
    pictureSquare = Add<Sprite>();
    FillRoundRect(pictureSquare->graphics, PictureSquare(s), 7, 0xEEEEEE);

    profileImage = Add<Bitmap>();
    statsName = Add<Label>("", Font("Arial Bold", 18 * s), 3, 3);
    statsLevel = Add<Label>("", Font("Arial Bold", 18 * s), (WIDTH - 48) * s, 4);
    statsRatingProv = Add<Label>("", Font("Arial Bold", 20 * s), 0, 0.43 * HEIGHT * s);
    const double columns = IMAGE_SIZE * s + 3, top = (HEADING_HEIGHT + 5) * s;
    statsTitles = Add<Label>("", Font("Arial", 14 * s), columns + 10 * s, top);
    statsValues = Add<Label>("", Font("Arial Bold", 14 * s), columns + 85 * s, top);
    AddButtons();
    ShieldPointer();
}

void CListProfileDisp::AddButtons() {
    const double s = m_scale;
    double top = HEIGHT * s;
    const auto stack = [&](DisplayObject& button, double gap) {
        top -= button.Height() + gap * s;
        button.MoveTo(4 * s, top);
    };
    rankings_btn = Add<CRankingsBtn>();
    rankings_btn->SetScale(0.5 * s);
    stack(*rankings_btn, 10);
    im_btn = Add<CButton>("Message", 100 * s, 30 * s, 20 * s);
    stack(*im_btn, 6);
    invite_btn = Add<CButton>("Invite", 100 * s, 30 * s, 20 * s);
    stack(*invite_btn, 6);
    block_btn = Add<CButton>("Block", 80 * s, 20 * s, 16 * s);
    stack(*block_btn, 20);
    invite_btn->visible = block_btn->visible = false;

    im_btn->AddEventListener(Event::MOUSE_DOWN, this, &CListProfileDisp::OnIMButtonMouseDown);
    invite_btn->AddEventListener(Event::MOUSE_DOWN, this, &CListProfileDisp::OnInviteButtonMouseDown);
    block_btn->AddEventListener(Event::MOUSE_DOWN, this, &CListProfileDisp::OnBlockButtonMouseDown);
}

void CListProfileDisp::UpdateProfileImage(int row) {
    const auto& rows = common::PlayerList()->obj;
    const bool listed = row >= 0 && row < std::ssize(rows) && rows[row];
    profileImage->bitmapData = listed ? rows[row]->profileImageBitmapData : nullptr;
    if (!profileImage->bitmapData)
        profileImage->bitmapData =
            AssetLibrary::GetBitmapData(common::ProfileData().sex == "male" ? "img/noimagem.png" : "img/noimagef.png");
    FitInto(*profileImage, PictureArea(m_scale));
}

void CListProfileDisp::UpdateStats() {
    const auto& uid = common::ProfileData().mouseoverUID;
    const Users& users = server::Registry();
    const User* user = users.Find(uid);
    if (!user)
        return;
    im_UID = uid;

    // A level of three digits and a long value would run off the pop-up onto the list beside it, and a long name
    // on under the level. Each is only narrowed as far as that takes.
    const double right = 1 + WIDTH * m_scale;
    statsLevel->SetText(fmt::format("lvl {}", user->level));
    statsLevel->ShrinkToFit(right - statsLevel->x);
    statsName->SetText(utf8::Shorten(user->name, MAX_NAME_LENGTH, MAX_NAME_LENGTH, "..."));
    statsName->ShrinkToFit(statsLevel->x - statsName->x);
    statsRatingProv->SetText(fmt::format("|P| {}", WeeklyRating(user->ratingProv)));
    statsRatingProv->CentreOn(IMAGE_SIZE * m_scale / 2);

    const ProfileStats stats = ProfileStats::ForPopUp(*user, users.MemberMyself());
    statsTitles->SetText(stats.titles);
    statsValues->SetText(stats.values);
    // Only narrowed, so that its lines stay level with their titles.
    statsValues->ShrinkToFit(right - statsValues->x);
    statsValues->scaleY = 1;

    rankings_btn->UpdatefbUID(uid);
    block_btn->visible = !IsPlayer(uid) && !users.Guest(uid) && !users.Guest(Main::fbProfileData->fbUID);
    RefreshInviteButton();
}

void CListProfileDisp::RefreshInviteButton() {
    const auto& uid = common::ProfileData().mouseoverUID;
    invite_btn->visible = !IsPlayer(uid) && !InGame(uid);
}

void CListProfileDisp::UpdateBlockButton(const std::string& uid) {
    const Users& users = server::Registry();
    if (const int member = users.GetMemberIDFromUID(uid); member != -1)
        UpdateBlockedBtnLabel(users.IsBlocked(member) ? "UnBlock" : "Block");
}

void CListProfileDisp::UpdateBlockedBtnLabel(std::string_view label) {
    block_btn->UpdateLabel(label);
}

void CListProfileDisp::OnIMButtonMouseDown() {
    if (im_UID && !IsPlayer(im_UID))
        common::IMCtrl()->CreateIM(*im_UID, true);
}

void CListProfileDisp::OnInviteButtonMouseDown() {
    if (common::InLobby() || !server::Registry().Find(im_UID) || InGame(im_UID))
        return;
    server::Send().SendServerPlayerInvite(common::MyTableIdx(), -1, *im_UID);
    ChatLine("Invited " + statsName->Text() + " to this table", "935E00",
             {.bFindLinks = false, .fontType = CHARMAP_SYSTEM});
}

void CListProfileDisp::OnBlockButtonMouseDown() {
    const Users& users = server::Registry();
    const int member = users.GetMemberIDFromUID(im_UID);
    if (member != -1 && !IsPlayer(im_UID))
        server::Send().SendServerBlockData(member, !users.IsBlocked(member));
}

} // namespace brisq
