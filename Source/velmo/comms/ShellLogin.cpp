// The two messages that are accepted before the player is logged in.
#include "velmo/comms/Shell.h"

#include "platform/Browser.h"
#include "platform/Timer.h"
#include "velmo/comms/CDisconnectCtrl.h"
#include "velmo/comms/ShellSupport.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"
#include "velmo/general/LobbyView.h"
#include "velmo/general/PopUpView.h"
#include "velmo/general/ShopView.h"
#include "velmo/session/CFacebook.h"
#include "velmo/session/CSession.h"

#include <fmt/format.h>

namespace brisq {

using namespace shell;

namespace {

void SetUpLobby(const wire::LoginResult& result) {
    common::SetMyLobbyName(result.lobbyName);
    Main::TOURNEY_LOBBY = result.tourneyLobby;
    lobby_view::EnableTourneyButtons(!result.tourneyLobby);
    Main::tableCtrl->InitLobbyType();
    lobby_view::ListAllTables();
    lobby_view::SetLobbyName(result.lobbyName);
}

void RegisterPlayer(Users& users, const wire::LoginResult& result) {
    wire::UserDetails me = result.user;
    me.inventory |= User::STARTER_INVENTORY;
    if (me.loginType == LOGIN_AWAITING_TOKEN)
        me.loginType = LOGIN_FACEBOOK;
    Register(users, me);
    users.setFirstTimeUser(0, result.iNewUser == wire::LoginResult::FIRST_TIME);
    for (const int memberID : result.blocked)
        users.AddBlocked(memberID);

    const Profile& profile = *Main::fbProfileData;
    lobby_view::AddPlayer(me.uid, me.socketIdx, me.name, me.rating, me.vcash, me.level, profile.fbSex, "");
    lobby_view::SetPlayerPicture(me.uid, profile.fbImageURL, profile.fbImageURL);
    game::AddPlayer(me.uid);
}

void Equip(Users& users) {
    shop_view::SelectCue(users.Me().cueIdx);
    shop_view::SetDefaultCloth(users.Me().clothIdx);
    users.ChangeCloth(0, users.Me().clothIdx);
}

/// Under the name that the server gave, which need not be the one asked for.
void ShowOwnProfile(const User& me) {
    CProfile& shown = common::ProfileData();
    shown.friendUID = MyUid();
    shown.friendName = me.name;
    lobby_ctrl::ChatButton()->visible = lobby_ctrl::BlockButton()->visible = false;
    lobby_view::ShowProfile();
}

void Welcome(const Shell& shell, double lastBonusTime) {
    constexpr double BONUS_INTERVAL = 12 * 3'600'000;
    constexpr int BONUS = 100;
    ChatLine(fmt::format("Welcome to Brisq Snooker Game v{}", Main::VERSION), NOTICE_COLOUR);
    ChatLine("You can start an Instant Message (IM) by Double tapping a User in the Player List", "005E85");
    ChatLine("Receive $1.00 vCash for each invite sent and $5.00 vCash for each accepted invite!", "885E85");
    if (shell.serverTimeStamp - lastBonusTime > BONUS_INTERVAL) {
        ChatLine("You received " + common::VCashFormat(BONUS) + " vCash. Your next bonus will be in 12 hours.",
                 "BB5E25");
    } else {
        ChatLine("Your next bonus will be in " +
                     shell.GetExpirationTimeStr(lastBonusTime + BONUS_INTERVAL, Shell::HOURS_MINUTES),
                 "BB5E25");
    }
}

void GreetNewUser(const wire::LoginResult& result) {
    const std::string number = std::to_string(result.user.db_memberID);
    if (result.iNewUser == wire::LoginResult::JUST_CREATED) {
        ChatLine("You are user number " + number, "DD7722");
        if (Main::EXTERNAL_INTERFACE) {
            ExternalInterface::Call("FBShare",
                                    {"Congratulations! You are user number " + number,
                                     std::string("Challenge your friends to a game of Brisq Snooker on Facebook!"),
                                     Main::settings.screenshotPicture});
        }
    } else if (Main::_bPostTest) {
        Main::PostPopUpNew("Brisq Snooker New User",
                           "Congratulations!! You are user number " + number + " on Brisq Snooker");
    }
}

void ReportAccount(const Shell& shell) {
    const User& me = shell.m_users.Me();
    if (me.loginType == LOGIN_GUEST) {
        ChatLine("Try logging in with Facebook, to access all features and have a profile!", "992200", ACCOUNT_NOTICE);
        return;
    }

    const std::string shop = Main::settings.website + "/shop.php";
    const std::string membership = shell.GetExpirationTimeStr(me.expirationts);
    if (me.expirationts < shell.serverTimeStamp) {
        ChatLine("Membership expired " + membership + " - " + shop, NOTICE_COLOUR,
                 {.fontType = CHARMAP_ORANGE, .tag = "Become a Member"});
    } else {
        ChatLine("Membership expires in " + membership, NOTICE_COLOUR, ACCOUNT_NOTICE);
    }

    if (me.boostexpirationts < shell.serverTimeStamp) {
        ChatLine("Purchase a " + shop + " to receive Double all Rating Points and vCash for 48 hours", NOTICE_COLOUR,
                 {.fontType = CHARMAP_ORANGE, .tag = "48 Boost"});
    } else {
        ChatLine("Rating Points & vCash Doubled 'Boost' ends in " + shell.GetExpirationTimeStr(me.boostexpirationts),
                 NOTICE_COLOUR, ACCOUNT_NOTICE);
    }
}

} // namespace

void Shell::On(const wire::LoginResult& result) {
    // The second, social log-in can find the player at a table, and the server starts everyone in the lobby.
    game::AbandonTable();
    m_users.RemoveAllUsers();
    Main::tableCtrl->ResetAll();
    lobby_view::RemoveAllPlayers();
    common::DestroyConnectStatus();
    if (result.user.socketIdx == wire::LoginResult::REFUSED) {
        // With the registry empty, the next user registered would take the player's slot.
        bLoggedIn = false;
        ChatLine(result.msg, NOTICE_COLOUR);
        common::DestroyDisconnectCtrl();
        return;
    }

    common::DestroyForcedGatewayLayer();
    // A guest's uid is only the client's proposal, which the server may have had to change.
    Main::fbProfileData->fbUID = result.user.uid;
    if (common::DisconnectCtrl())
        common::DisconnectCtrl()->Connect(true);
    m_socialLoginSocketIdx.reset();
    if (result.user.loginType == LOGIN_AWAITING_TOKEN)
        m_socialLoginSocketIdx = result.user.socketIdx;
    m_firstTimeUser = result.iNewUser == wire::LoginResult::FIRST_TIME;
    serverTimeStamp = result.serverTimeStamp;
    serverTimeOffset = serverTimeStamp - static_cast<double>(EpochMilliseconds());
    seasonEndTimeStamp = result.seasonEndTimeStamp;

    Main::bStartPack = true;
    popup_view::LoadTableOptions(result.options);
    SetUpLobby(result);
    for (const wire::Award& award : result.awards)
        popup_view::AddAward(award.type, award.amount, award.message, award.id);
    common::ColorPicker()->UpdateColor(result.textColour, false);
    RegisterPlayer(m_users, result);
    bLoggedIn = true;
    m_seatRequestSent = false; // An answer still owed went with the old connection.

    Welcome(*this, result.lastBonusTime);
    GreetNewUser(result);
    Equip(m_users);
    ShowOwnProfile(m_users.Me());
    if (result.tourney.tid != wire::TourneyData::NONE)
        On(result.tourney);
    ReportAccount(*this);
    common::CreatePromoDlg("img/promo/membershippromo_bq.jpg");
}

void Shell::On(const wire::AccessToken& message) {
    common::SessionCtrl()->facebookSession->JoinWithFacebook(message.token);
}

} // namespace brisq
