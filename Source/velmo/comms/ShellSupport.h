#pragma once

#include "Main.h"
#include "velmo/comms/MySocket.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/comms/wire/UserMessages.h"
#include "velmo/display/render/TextStyle.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"
#include "velmo/gui/ChatLine.h"

/// What the Shell's source files share.
namespace brisq::shell {

constexpr const char* NOTICE_COLOUR = "994400";
inline const ChatOptions ACCOUNT_NOTICE{.fontType = CHARMAP_SYSTEM};

inline void SendBody(wire::Bytes body, bool sendNow = true) {
    if (Main::clientSocket)
        Main::clientSocket->ShellSendToQueue(std::move(body), sendNow);
}

template <class Request>
void Send(Request request, bool sendNow = true) {
    SendBody(wire::Encode(std::move(request)), sendNow);
}

inline const std::string& MyUid() {
    return Main::fbProfileData->fbUID;
}

/// The table whose screen is shown; -1 in the lobby.
inline int MyTableIdx() {
    return common::MyTableIdx();
}

/// Never true in the lobby, not even for -1.
inline bool IsMyTable(int tableIdx) {
    return !common::InLobby() && tableIdx == MyTableIdx();
}

/// Does nothing when the registry is full.
void Register(Users& users, const wire::UserDetails& details);

} // namespace brisq::shell
