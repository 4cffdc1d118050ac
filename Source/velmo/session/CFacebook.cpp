#include "velmo/session/CFacebook.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/display/profile/CFriendsList.h"
#include "velmo/display/title/CTitlePage.h"
#include "velmo/facebook/FacebookGraph.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/Common.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/session/CSession.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

namespace brisq {

namespace {

constexpr const char* IDENTITY_FIELDS = "id,name,picture.width(200).height(200)";
constexpr const char* PICTURE_FIELDS = "id,picture.width(200).height(200)";

} // namespace

CFacebook::CFacebook() : m_graph(std::make_unique<FacebookGraph>()) {}

CFacebook::~CFacebook() = default;

void CFacebook::Login(int kind) {
    m_loginAsked = true;
    if (!m_graph->accessToken.empty()) {
        ShowLoginProgress("logging into facebook (please wait) ...");
        onLoggedIn();
    } else if (ExternalInterface::Available()) {
        ExternalInterface::Call(kind == LOGIN_GOOGLE ? "Google_Login()" : "Login()");
    } else {
        Main::fbProfileData->SetGuest();
        StartSession(LOGIN_AWAITING_TOKEN);
    }
}

void CFacebook::Logout() {
    ShowLoginProgress("logging out of facebook.");
    ExternalInterface::Call("Logout");
    m_sessionActive = m_loginAsked = false;
}

void CFacebook::onLoggedIn() {
    m_sessionActive = true;
    if (!m_loginAsked)
        return ShowLoginProgress("facebook session active");
    ShowLoginProgress(" [DONE]");
    GetMyDetails();
}

void CFacebook::onLoginCancel() {
    ShowLoginProgress("facebook login cancel");
}

void CFacebook::onLoginError() {
    ShowLoginProgress("facebook login error");
}

void CFacebook::onLoggedOut() {
    if (m_sessionActive)
        ShowLoginProgress(" [DONE]");
    m_sessionActive = m_loginAsked = false;
}

void CFacebook::LoginFromWebsite(const std::string& userId, const std::string& userName) {
    ShowLoginProgress("logging in from website");
    Profile& profile = *Main::fbProfileData;
    profile.SetGuest();
    profile.fbName = userName;
    if (userId != "guest")
        profile.fbUID = userId;
    StartSession(LOGIN_GUEST);
}

void CFacebook::UpdateFacebookAccessToken(const std::string& token, bool bLogin) {
    ShowLoginProgress("Connected to Facebook!");
    if (Main::titlePage)
        Main::titlePage->ShowFacebookLoginButton();
    m_graph->accessToken = token;
    if (bLogin)
        Login();
}

void CFacebook::LoginGetAccessToken(int socketIdx) {
    m_loginAsked = true;
    const Settings& settings = Main::settings;
    const CConnectCtrl& connection = *common::ConnectCtrl();
    const std::string state = fmt::format("{}${}${}", socketIdx, connection.m_gHost, connection.m_gPort);
    OpenLink(fmt::format("{}/dialog/oauth?client_id={}&redirect_uri={}&state={}", settings.socialSite,
                         PercentEncode(settings.socialAppId), PercentEncode(settings.website + "/fblogin2.php"),
                         PercentEncode(state)));
}

void CFacebook::JoinWithFacebook(const std::string& token) {
    if (!m_loginAsked || m_detailsPending)
        return;
    m_graph->accessToken = token;
    GetMyDetails();
}

void CFacebook::GetMyDetails() {
    m_detailsPending = true;
    m_graph->Get("me", IDENTITY_FIELDS, [this](const std::optional<GraphUser>& me) {
        m_detailsPending = false;
        if (me)
            onMyselfSuccess(*me);
        else
            onLoginError();
    });
}

void CFacebook::onMyselfSuccess(const GraphUser& me) {
    Profile& profile = *Main::fbProfileData;
    profile.fbUID = me.id;
    profile.fbName = me.name;
    profile.fbPass.clear();
    profile.fbSex = "male";
    profile.fbImageURL = profile.fbImageSqureURL = me.pictureUrl;
    if (!Main::GetStarted()) {
        ShowLoginProgress(fmt::format("name: {}, id: {}", me.name, me.id));
        return StartSession(LOGIN_FACEBOOK);
    }
    common::ProfileData().friendUID = me.id;
    common::SessionCtrl()->SetMyLoginType(LOGIN_FACEBOOK);
    CConnectCtrl& connection = *common::ConnectCtrl();
    connection.ConnectToServer(connection.m_gHost, connection.m_gPort);
}

void CFacebook::GetPicture(const std::string& uid) {
    if (Main::settings.bLocal)
        return;
    m_graph->Get(uid, PICTURE_FIELDS, [](const std::optional<GraphUser>& user) {
        if (user)
            common::SessionCtrl()->ReturnPicture(user->id, user->pictureUrl);
    });
}

bool CFacebook::GetPictureURL(const std::string& uid) {
    if (Main::settings.bLocal)
        return false;
    m_graph->Get(uid, PICTURE_FIELDS, [](const std::optional<GraphUser>& user) {
        if (user)
            common::ChallengeLeaderBoardProfileImage(user->id, user->pictureUrl);
        else
            common::ChallengeLeaderBoardProfileImage(std::nullopt, std::nullopt);
    });
    return true;
}

void CFacebook::onGetFriendsSuccess(const GraphUser& answer) {
    // Fewer friends than this take over the tiles that the strip starts with.
    constexpr size_t STARTING_TILES = 14;
    if (!answer.friendIds)
        return;
    const auto& uids = *answer.friendIds;
    ChatLine(fmt::format("{} friends have played Brisq Pool", uids.size()), "559922");
    CFriendsList& strip = *common::FriendsList();
    for (const std::string& uid : uids) {
        const int ratingUntilKnown = ToInt(Random() * 1000);
        if (uids.size() < STARTING_TILES)
            strip.Update(uid, ratingUntilKnown);
        else
            strip.Add(uid, ratingUntilKnown);
    }
    strip.m_bReadyToUpdate = true;
}

} // namespace brisq
