#include "velmo/session/CSession.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/title/CTitlePage.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"
#include "velmo/session/CFacebook.h"
#include "velmo/session/CGameCenter.h"
#include "velmo/session/CGooglePlay.h"
#include "velmo/util/Numbers.h"

namespace brisq {

CSession::CSession()
    : facebookSession(std::make_unique<CFacebook>()), googleplaySession(std::make_unique<CGooglePlay>()) {
    if (!Main::FACEBOOK_ACCESS_TOKEN.empty())
        facebookSession->UpdateFacebookAccessToken(Main::FACEBOOK_ACCESS_TOKEN, Main::FACEBOOK_LOGIN);
}

CSession::~CSession() = default;

CGameCenter& CSession::GameCenter() {
    if (!m_gameCenter)
        m_gameCenter = std::make_unique<CGameCenter>();
    return *m_gameCenter;
}

void CSession::GetPicture(const std::string& uid) {
    const Users& users = server::Registry();
    const int type = users.LoginType(uid);
    if (type == LOGIN_FACEBOOK && LeadingInt(uid).value_or(0) > 0) {
        if (users.LoginType(Main::fbProfileData->fbUID) == LOGIN_FACEBOOK)
            facebookSession->GetPicture(uid);
        else
            common::PlayerList()->UpdateImage(uid, GraphPictureUrl(uid), GraphPictureUrl(uid));
    } else if (type == LOGIN_GOOGLE_PLAY) {
        if (m_loginType == LOGIN_GOOGLE_PLAY)
            googleplaySession->GetPicture(uid);
        else
            common::PlayerList()->UpdateImageFromAsset(uid, "img/googleplayplayer.png");
    }
}

void CSession::ReturnPicture(const std::string& uid, const std::string& url) {
    common::PlayerList()->UpdateImage(uid, url, url);
    m_currentPicture = url;
}

bool CSession::GetPictureURLFromUID(const std::string& uid) {
    return facebookSession->GetPictureURL(uid);
}

std::string CSession::GraphPictureUrl(const std::string& uid) {
    return Main::settings.socialGraph + PercentEncode(uid) + "/picture?type=large";
}

void StartSession(LoginKind kind) {
    common::SessionCtrl()->SetMyLoginType(kind);
    Main::start();
}

void ShowLoginProgress(const std::string& text) {
    if (Main::titlePage)
        Main::titlePage->UpdateDebugInfo(text);
}

} // namespace brisq
