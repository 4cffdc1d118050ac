#include "velmo/session/CGameCenter.h"

#include "Main.h"
#include "velmo/facebook/Profile.h"
#include "velmo/session/CSession.h"
#include "velmo/session/GameService.h"

#include <algorithm>

namespace brisq {

void CGameCenter::Login() {
    if (!GameService::gameCenter->SignedInPlayer())
        return ShowLoginProgress("Please login to Game Center, then restart game!");
    // This object may have been made after the service's announcement.
    OnAuthSuccess();
    Profile& profile = *Main::fbProfileData;
    profile.fbUID = m_id;
    profile.fbName = m_name;
    profile.fbPass.clear();
    profile.fbSex = "male";
    profile.fbImageURL.clear();
    StartSession(LOGIN_GAME_CENTER);
}

void CGameCenter::OnAuthSuccess() {
    constexpr size_t PREFIX_LENGTH = 2; // "G:"
    const auto player = GameService::gameCenter->SignedInPlayer();
    if (!player)
        return;
    m_id = player->id.substr(std::min(player->id.size(), PREFIX_LENGTH));
    m_name = player->name;
    ShowLoginProgress("GameCenter - ID: " + m_id + ", Name: " + m_name);
}

} // namespace brisq
