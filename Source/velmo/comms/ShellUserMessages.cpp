// The server's messages about users and the chat.
#include "velmo/comms/Shell.h"

#include "velmo/comms/ShellSupport.h"
#include "velmo/facebook/FBSession.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/Common.h"
#include "velmo/general/LobbyView.h"
#include "velmo/general/PopUpStack.h"
#include "velmo/gui/CMessageCtrl.h"
#include "velmo/session/CFacebook.h"
#include "velmo/session/CSession.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

namespace brisq {

using namespace shell;

void shell::Register(Users& users, const wire::UserDetails& details) {
    User user;
    user.socketIdx = details.socketIdx;
    user.name = details.name;
    user.uid = details.uid;
    user.member_id = details.db_memberID;
    user.loginType = details.loginType;
    user.tableIdx = details.tableIdx;
    user.seatIdx = details.seatIdx;
    user.searchGameStatus = details.searchGameStatus;

    user.rating = details.rating;
    user.highestRating = details.highestRating;
    user.ratingProv = details.ratingProv;
    user.vcash = details.vcash;
    user.money = details.money;
    user.level = details.level;
    user.level_progress = details.level_progress;
    user.streak = details.streak;
    user.highestStreak = details.highestStreak;
    user.wins = details.wins;
    user.losses = details.losses;
    user.invites_sent = details.invites_sent;

    user.cueIdx = details.cueidx;
    user.clothIdx = details.clothidx;
    user.inventory = details.inventory;
    user.cuedatalevels = details.cuedatalevels;
    user.avatarData = details.avatarData;
    user.shopitems = details.shopitems;
    user.newfeatures = details.newfeatures;
    user.tutorial = details.tutorial;
    user.expirationts = details.expirationts;
    user.boostexpirationts = details.boostexpirationts;
    if (users.AddUser(user) != -1)
        users.UpdateUserStatsBrisqSnooker(details);
}

namespace {

void AddToPlayerList(const wire::UserDetails& user) {
    lobby_view::AddPlayer(user.uid, user.socketIdx, user.name, user.rating, user.vcash, user.level, user.sex,
                          user.picture, user.tableIdx);
}

/// Tells of a user's coming or going, in the lobby's chat and in an open conversation with that user.
void AnnouncePresence(const std::string& uid, const std::string& text, const ChatOptions& options = {}) {
    constexpr const char* COLOUR = "990000";
    if (common::InLobby())
        ChatLine(text, COLOUR, options);
    lobby_view::Converse(uid, text, COLOUR, 18);
}

bool IsOnShow(const std::string& uid) {
    return common::ProfileData().friendUID == uid;
}

void ShowNewBalance() {
    lobby_view::PlayCoins();
    lobby_view::UpdateProfileStats();
}

} // namespace

void Shell::On(const wire::UserLogin& message) {
    wire::UserDetails user = message.user;
    user.tableIdx = user.seatIdx = -1;
    Register(m_users, user);
    AddToPlayerList(message.user);
    AnnouncePresence(user.uid, GetLoginStr(user.name),
                     {.bScrollToEnd = false, .bFindLinks = false, .fontType = CHARMAP_SERVER});
}

void Shell::On(const wire::UserLogout& message) {
    // Neither the player's uid nor the player's connection: the record must keep following the player, or leaving a
    // table would leave the registry there while the lobby is shown.
    if (message.uid == MyUid() || message.socketIdx == m_users.Me().socketIdx)
        return;
    m_users.RemoveUser(message.socketIdx);
    common::PopUps().End({Reason::Kind::PLAYER, message.uid});
    lobby_view::RemovePlayer(message.uid);
    AnnouncePresence(message.uid, GetLogoutStr(message.name));
}

void Shell::On(const wire::UserPresent& message) {
    Register(m_users, message.user);
    AddToPlayerList(message.user);
}

void Shell::On(const wire::UserGroup& message) {
    for (const wire::UserDetails& user : message.users)
        On(wire::UserPresent{user});
    if (const auto socketIdx = std::exchange(m_socialLoginSocketIdx, std::nullopt))
        common::SessionCtrl()->facebookSession->LoginGetAccessToken(*socketIdx);
}

void Shell::On(const wire::RoomLine& line) {
    common::MessageCtrl()->MessageRoom(line.roomIdx, line.uid_from, line.msg, line.col);
}

void Shell::On(const wire::InstantMessage& line) {
    common::MessageCtrl()->MessageIM(line.uid_to, line.uid_from, line.msg, line.col);
}

void Shell::On(const wire::RatingUpdate& message) {
    m_users.UpdateUserRating(message.socketIdx, message.rating);
    if (const auto uid = m_users.GetUIDFromSocketIdx(message.socketIdx))
        lobby_view::UpdatePlayer(*uid);
}

void Shell::On(const wire::SearchStatus& message) {
    if (User* user = m_users.Find(message.uid))
        user->searchGameStatus = message.searchGameStatus;
}

void Shell::On(const wire::InvitesReward& message) {
    User* user = m_users.Find(message.uid);
    if (!user)
        return;
    user->invites_sent = message.invites;
    user->vcash = message.vcash;
    if (user == &m_users.Me()) {
        // Each invitation earns a dollar.
        ChatLine(fmt::format("Thanks for inviting {0} friends. Received ${0} vCash", message.invites_sent), "a75e00");
        ChatLine(fmt::format("You have invited {} player(s). You now have ${} vCash", message.invites,
                             NumberText(message.vcash / 100.0)),
                 "a75e00");
    }
    if (IsOnShow(message.uid)) {
        ShowNewBalance();
        lobby_view::UpdatePlayer(message.uid);
    }
}

void Shell::On(const wire::AccountChanged& message) {
    const int slot = m_users.GetUserIdxFromMemberID(message.memberID);
    if (slot == -1)
        return;
    User& user = m_users.users[slot];
    user.vcash = message.vcash;
    if (slot == 0)
        ShowNewBalance();
    lobby_view::UpdatePlayer(user.uid);
    if (IsOnShow(user.uid)) // The player's own record on show hears the coins twice.
        ShowNewBalance();
}

void Shell::On(const wire::AvatarChanged& message) {
    m_users.UpdateAvatar(message.uid, message.avatarData);
    lobby_view::UpdatePlayerAvatar(message.uid);
}

void Shell::On(const wire::BlockResult& message) {
    const bool blocked = message.blockedResult == wire::BlockResult::BLOCKED;
    const bool unblocked = message.blockedResult == wire::BlockResult::UNBLOCKED;
    const char* outcome = "Unable to Block!";
    if (message.blockedID != -1 && (blocked || unblocked)) {
        outcome = blocked ? "Blocked" : "UnBlocked";
        if (blocked)
            m_users.AddBlocked(message.blockedID);
        else
            m_users.RemovedBlocked(message.blockedID);
        lobby_view::SetBlockLabel(blocked ? "UnBlock" : "Block");
    }

    lobby_view::RedrawPlayers();
    if (common::ProfileData().friendUID)
        Main::_fbSession->UpdateProfile(*common::ProfileData().friendUID);
    const std::string name = m_users.getNameFromMemberID(message.blockedID);
    ChatLine(fmt::format("{} {}{}. You have blocked ({} / {}) players", outcome, name.empty() ? "" : " ", name,
                         message.count, message.limit),
             NOTICE_COLOUR, ACCOUNT_NOTICE);
}

} // namespace brisq
