#include "velmo/session/CGooglePlay.h"

#include "Main.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/facebook/FBSession.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"
#include "velmo/session/CSession.h"
#include "velmo/session/GameService.h"

#include <algorithm>

namespace brisq {

void CGooglePlay::Login() {
    GameService::googlePlay->onSignIn = [this, life = Life()](int status) {
        if (!life.expired())
            GooglePlayLoginCallback(status);
    };
    GameService::googlePlay->onPlayerImage = [this, life = Life()](const std::string& id, const std::string& address) {
        if (!life.expired())
            onLoadPlayerImage(id, address);
    };
}

void CGooglePlay::GooglePlayGamesLogin() {
    GameService::googlePlay->SignIn();
}

void CGooglePlay::OnLoginTimer() {
    if (!m_myID)
        GooglePlayGamesLogin();
}

void CGooglePlay::GooglePlayLoginCallback(int status) {
    if (m_myID)
        return;
    if (status == GameService::NOT_SIGNED_IN) {
        if (!GameService::googlePlay->onSignIn)
            Login();
        GooglePlayGamesLogin();
    } else if (const auto player = GameService::googlePlay->SignedInPlayer();
               player && status == GameService::SIGNED_IN) {
        m_myID = player->id;
        DeviceLogin(player->id, player->name);
        GetPicture(player->id);
    }
}

void CGooglePlay::DeviceLogin(const std::string& id, const std::string& name) {
    Profile& profile = *Main::fbProfileData;
    profile.fbUID = id;
    profile.fbName = name;
    profile.fbPass.clear();
    StartSession(LOGIN_GOOGLE_PLAY);
}

void CGooglePlay::GetPicture(const std::string& id) {
    GameService::googlePlay->RequestPlayerImage(id);
}

void CGooglePlay::onLoadPlayerImage(const std::string& id, const std::string& address) {
    if (id == m_myID) {
        Main::fbProfileData->fbImageURL = Main::fbProfileData->fbImageSqureURL = address;
        common::PlayerList()->UpdateImageUrl(id, address, address);
        Main::_fbSession->UpdateProfile(id);
    }
    common::SessionCtrl()->ReturnPicture(id, address);
}

std::string CGooglePlay::GooglePlayerIDFix(std::string_view id) {
    return std::string(id.substr(std::min(id.find_first_of("0123456789"), id.size())));
}

std::string CGooglePlay::GooglePlayerIDFix16(std::string_view id) {
    const std::string digits = GooglePlayerIDFix(id);
    return digits.substr(digits.size() - std::min<size_t>(digits.size(), 16));
}

} // namespace brisq
