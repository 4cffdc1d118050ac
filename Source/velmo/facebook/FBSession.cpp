#include "velmo/facebook/FBSession.h"

#include "Constants.h"
#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/Common.h"
#include "velmo/general/Lobby.h"

namespace brisq {

FBSession::FBSession(bool local) : m_local(local) {
    Login();
}

void FBSession::Login() const {
    constexpr int LOCAL_PORT = 1722;
    CConnectCtrl& connection = *common::ConnectCtrl();
    if (m_local)
        connection.ConnectToServer("127.0.0.1", LOCAL_PORT);
    else
        connection.AutoConnect();
}

void FBSession::onInit(bool succeeded) {
    if (succeeded) {
        facebookConnected = true;
    } else {
        Main::fbProfileData->SetGuest();
        Login();
    }
}

void FBSession::UpdateProfile(std::string uid) {
    const Users& users = server::Registry();
    const int memberID = users.GetMemberIDFromUID(uid);
    if (memberID == -1)
        return;
    const std::string& myUid = Main::fbProfileData->fbUID;
    const bool otherMember = uid != myUid && !users.Guest(uid);

    CProfile& shown = common::ProfileData();
    shown.ResetFriend();
    shown.friendPicUrl = shown.friendPicSquareUrl = common::PlayerList()->GetPictureUrl(uid);
    shown.friendName = users.GetUserFromUID(uid);
    shown.friendUID = std::move(uid);

    if (CLobbyProfileDisp* panel = lobby_ctrl::ProfileDisp()) {
        panel->UpdateProfileImage();
        panel->UpdateStats();
    }
    lobby_ctrl::ChatButton()->visible = otherMember;
    CButton& block = *lobby_ctrl::BlockButton();
    block.visible = otherMember && !users.Guest(myUid);
    block.Init(users.IsBlocked(memberID) ? "UnBlock" : "Block", 92, 24, 17);
}

bool FBSession::AdminMode() {
    const std::string& secret = Main::settings.adminModeValue;
    return !secret.empty() && Constants::_amode == secret;
}

} // namespace brisq
