#include "velmo/display/profile/CLobbyProfileDisp.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/playerList/CPlayerListObj.h"
#include "velmo/display/profile/CRankingsBtn.h"
#include "velmo/display/profile/ProfileStats.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/Common.h"
#include "velmo/general/Lobby.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace brisq {

namespace {

constexpr int PRACTICE_TABLE = 99;                         ///< Asks the server for any free table to practise on.
constexpr double PICTURE_SHARE = 0.4, CONTENT_SHARE = 0.9; ///< Of the panel's width.
constexpr double NAME_SIZE = 20;
constexpr double TOUCH_MARK_SHARE = 0.45; ///< The touch mark's widest, of the picture's side.

/// Paragraphs on the user's play and, for the player, on what the player has bought.
std::string BioText(const User& user) {
    const Users& users = server::Registry();
    const auto timeLeft = [](double end) { return server::ExpirationTimeStr(end, server::DAYS_HOURS); };

    std::vector<std::string> paragraphs;
    if (users.MemberMyself())
        paragraphs.push_back(fmt::format("Av Break:  {}\nShot Time: {}s", user.biobreak, ShotTimeText(user)));
    if (&user == &users.Me()) {
        const bool membershipEnded = user.expirationts < server::TimeStamp();
        const bool boostEnded = user.boostexpirationts < server::TimeStamp();
        paragraphs.push_back("Membership:\n" + (membershipEnded ? "Ended" : timeLeft(user.expirationts)));
        paragraphs.push_back(boostEnded ? "Boost:\nEnded" : "Boost\n" + timeLeft(user.boostexpirationts));
        if (users.GetShopItemPurchased(1))
            paragraphs.emplace_back("Starter Pack");
    }
    return fmt::format("{}", fmt::join(paragraphs, "\n\n"));
}

} // namespace

CLobbyProfileDisp::CLobbyProfileDisp(double width, double height, bool enableButtons)
    : m_width(width), m_height(height) {
    _background = Add<Bitmap>("img/lobbyprofilebg.png");
    _background->SetWidth(m_width);
    _background->SetHeight(m_height);
    bgHighlight = Add<Sprite>();
    AddButtons();

    statsName = Add<Label>("", Font("Arial Black", NAME_SIZE));
    profileImageBG = Add<Sprite>();
    profileImage = Add<Sprite>();
    m_picture = profileImage->Add<Bitmap>("img/noimagem.png");
    FitInto(*m_picture, {0, 0, PICTURE_SHARE * m_width, PICTURE_SHARE * m_width});
    profileImage->buttonMode = true;
    profileImage->AddEventListener(Event::MOUSE_DOWN, this, [] { lobby_ctrl::ShowAvatarChanger(true); });
    statsTitles = Add<Label>("", Font("Arial", 14));
    statsValues = Add<Label>("", Font("Arial Bold", 14));
    statsLevel = Add<Label>("", Font("Arial Black", 20));
    bioStats = Add<Label>("", Font("Arial Bold", 15));
    touchBmp = profileImage->Add<Bitmap>("img/touchb.png");
    ShowOwnDecorations(false);
    Layout();

    if (Main::TOURNEY_LOBBY) {
        TourneyLobbyEnableButtons(false);
    } else if (!enableButtons) {
        ShowGameSearch(false);
        ShowPractice(false);
    }
}

void CLobbyProfileDisp::AddButtons() {
    _gameSearch_spr = Add<CButtonImage>("img/findmatchbtn.png", "img/findmatchbtn_mo.png", [this] {
        common::StartGameSearch();
        SetSearchReady(false);
    });
    _gamePractice_spr = Add<CButtonImage>("img/gamepracticebtn.png", "img/gamepracticebtn_mo.png",
                                          [] { server::Send().SendServerTableJoin(PRACTICE_TABLE, 0); });
    for (const auto& button : {_gameSearch_spr, _gamePractice_spr}) {
        button->SetScale(CONTENT_SHARE * m_width / button->Width());
        ClickOnHover(*button, 1);
    }
}

void CLobbyProfileDisp::Resize() {
    m_height = Main::_screenHeight - lobby_ctrl::HeaderHeight();
    _background->SetHeight(m_height);
    Layout();
    DrawHighlights();
}

/// Dimmed after a press, so that the panel starts one search at a time.
void CLobbyProfileDisp::SetSearchReady(bool ready) {
    _gameSearch_spr->SetDimmed(!ready);
}

void CLobbyProfileDisp::ShowGameSearch(bool show) {
    if (!Main::TOURNEY_LOBBY && (!show || server::Registry().Me().searchGameStatus == 0))
        SetSearchReady(show);
}

void CLobbyProfileDisp::ShowPractice(bool show) {
    if (!Main::TOURNEY_LOBBY)
        _gamePractice_spr->visible = show;
}

void CLobbyProfileDisp::TourneyLobbyEnableButtons(bool enable) {
    if (std::exchange(bDisabledLobbyButtons, !enable) == !enable)
        return;
    for (const auto& button : {_gameSearch_spr, _gamePractice_spr}) {
        button->SetDimmed(false);
        button->SetEnabled(enable);
        button->SetAlpha(enable ? 1 : 0.6);
    }
}

void CLobbyProfileDisp::UpdateProfileImage() {
    const auto& uid = common::ProfileData().friendUID;
    const CPlayerListObj* row = uid ? common::PlayerList()->Find(*uid) : nullptr;
    if (!row)
        return;
    m_picture->bitmapData = row->profileImageBitmapData;
    if (!m_picture->bitmapData)
        m_picture->bitmapData = AssetLibrary::GetBitmapData("img/noimagem.png");
    FitInto(*m_picture, {0, 0, PICTURE_SHARE * m_width, PICTURE_SHARE * m_width});
    ShowOwnDecorations(uid == Main::fbProfileData->fbUID);
}

/// The player's own picture is the button that opens the avatar chooser.
void CLobbyProfileDisp::ShowOwnDecorations(bool own) {
    const double side = PICTURE_SHARE * m_width;
    profileImageBG->graphics.Clear();
    FillRoundRect(profileImageBG->graphics, {0, 0, side + 4, side + 4}, 4, own ? 0x9999DD : 0xFFFFFF);
    profileImage->mouseEnabled = touchBmp->visible = own;
    PlaceTouchMark();
}

void CLobbyProfileDisp::PlaceTouchMark() {
    const double side = PICTURE_SHARE * m_width;
    // It grows with the height scale, the picture with the panel's width: in a window far taller than wide it would
    // grow as large as the picture, and the half of it that hangs below would lie on the level.
    touchBmp->SetScale(0.4 * Main::gameScaleY);
    if (const double most = TOUCH_MARK_SHARE * side; touchBmp->Width() > most)
        touchBmp->SetScale(touchBmp->scaleX * most / touchBmp->Width());
    touchBmp->MoveTo(side - 0.7 * touchBmp->Width(), side - 0.5 * touchBmp->Height());
}

void CLobbyProfileDisp::UpdateStats() {
    Resize();
    const CProfile& shown = common::ProfileData();
    const Users& users = server::Registry();
    if (const User* user = users.Find(shown.friendUID)) {
        const ProfileStats stats = ProfileStats::ForLobby(*user, users.MemberMyself());
        ShowName(shown.friendName);
        statsTitles->SetText(stats.titles);
        statsValues->SetText(stats.values);
        statsLevel->SetText(fmt::format("lvl {}", user->level));
        bioStats->SetText(BioText(*user));
        lobby_ctrl::RankingsButton()->UpdatefbUID(shown.friendUID);
        Layout();
    }
    DrawHighlights();
    lobby_ctrl::UpdateProfileButtonPositions();
}

void CLobbyProfileDisp::ShowName(const std::string& name) {
    statsName->SetText(name);
    const double room = CONTENT_SHARE * m_width;
    if (statsName->Width() > room)
        statsName->SetTextFormat(Font("Arial Black", std::trunc(NAME_SIZE * room / statsName->Width())));
}

void CLobbyProfileDisp::Layout() {
    const double scale = Main::gameScaleY;
    double top = 5 * scale;
    for (const auto& button : {_gameSearch_spr, _gamePractice_spr}) {
        button->MoveTo((m_width - button->Width()) / 2, top);
        top += button->Height() + 15 * scale;
    }
    PlaceTouchMark();
    statsName->MoveTo(10, _gamePractice_spr->y + _gamePractice_spr->Height() + 3 * scale);
    profileImageBG->MoveTo(4 * scale, statsName->y + statsName->Height() + 3);
    profileImage->MoveTo(profileImageBG->x + 2, profileImageBG->y + 2);
    statsTitles->MoveTo(0.45 * m_width, profileImage->y);
    statsValues->MoveTo(0.79 * m_width, profileImage->y);
    statsLevel->CentreOn(profileImageBG->x + profileImageBG->Width() / 2);
    statsLevel->y = profileImage->y + profileImageBG->Height() + 2;
    // The gap leaves room for the lobby's Chat and Block buttons.
    bioStats->MoveTo(profileImageBG->x, profileImageBG->y + profileImageBG->Height() + 87);
    // In a low window the lists are drawn smaller rather than cut off by the panel's bottom edge.
    // Not below 0.6 of their size, where they would no longer be read.
    const auto room = [&](Label& label) {
        label.SetScale(1);
        return std::max(m_height - 4 * scale - label.y, 0.6 * label.Height());
    };
    constexpr double ANY_WIDTH = std::numeric_limits<double>::infinity();
    statsTitles->ShrinkToFit(ANY_WIDTH, room(*statsTitles));
    statsValues->SetScale(statsTitles->scaleY);
    // Chat and Block are only for another player, and the player's own lines are the most: where the panel is too
    // low for them under that gap, they rise into it as far as keeps them at their size, up to the level's box.
    if (const auto& shown = common::ProfileData().friendUID; shown && *shown == Main::fbProfileData->fbUID) {
        bioStats->SetScale(1);
        const double fullSizeTop = m_height - 4 * scale - bioStats->Height();
        bioStats->y = std::max(std::min(bioStats->y, fullSizeTop), statsLevel->y + statsLevel->Height() + 4 * scale);
    }
    const double bioWidth = statsTitles->x - bioStats->x - 7;
    bioStats->ShrinkToFit(bioWidth, room(*bioStats));
}

void CLobbyProfileDisp::DrawHighlights() {
    const auto shade = [this](const Rect& area) { FillRoundRect(bgHighlight->graphics, area, 8, 0x000000, 0.45); };
    const double left = profileImageBG->x;
    bgHighlight->graphics.Clear();
    shade({left, statsName->y, m_width - 2 * left, statsName->Height()});
    shade({statsTitles->x - 4, statsTitles->y, m_width - statsTitles->x, statsTitles->Height()});
    shade({left, statsLevel->y + 2, profileImageBG->Width() - 2, statsLevel->Height() - 2});
    if (!bioStats->Text().empty())
        shade({left - 2, bioStats->y - 2, statsTitles->x - left - 5, bioStats->Height() + 5});
}

} // namespace brisq
