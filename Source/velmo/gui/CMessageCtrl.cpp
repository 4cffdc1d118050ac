#include "velmo/gui/CMessageCtrl.h"

#include "Main.h"
#include "platform/Timer.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"
#include "velmo/gui/CChatField.h"
#include "velmo/gui/CSendField.h"
#include "velmo/util/Numbers.h"

#include <fmt/chrono.h>

namespace brisq {

namespace {

enum Room { EVERY_ROOM = -1, QUIET_NOTICE = 997, NOTICE = 998, BROADCAST = 999 };

constexpr const char* NOTICE_COLOUR = "990000";
constexpr int IM_TEXT_SIZE = 18, IM_TIME_SIZE = 16;

bool IsPlayer(const std::string& uid) {
    return uid == Main::fbProfileData->fbUID;
}

std::string NameOf(const std::string& uid) {
    return server::Registry().GetUserFromUID(uid);
}

/// The server is in no registry, so it would count as a guest.
bool IsRestricted(const std::string& uid) {
    return common::MessageRestriction() == Main::MESSAGE_RESTRICTION_GUESTS && uid != "server" &&
           server::Registry().Guest(uid);
}

/// Returns the slot of a new, hidden window with its opening lines, or -1 when all are in use.
int OpenConversation(CIMCtrl& conversations, const std::string& partner) {
    const int slot = conversations.CreateIM(partner, false);
    if (slot == -1)
        return slot;
    const std::tm now = fmt::localtime(static_cast<std::time_t>(EpochMilliseconds() / 1000));
    conversations.ClearIMText(slot);
    conversations.Message(slot, fmt::format("{} at {}:{}", now.tm_mday, now.tm_hour, now.tm_min), NOTICE_COLOUR,
                          IM_TIME_SIZE);
    conversations.Message(slot, "You are chatting with " + NameOf(partner), NOTICE_COLOUR, IM_TEXT_SIZE);
    return slot;
}

} // namespace

void ChatLine(std::string_view text, std::string_view colour, const ChatOptions& options) {
    if (Main::commonCtrl)
        common::MessageCtrl()->Message(text, colour, options);
}

void CMessageCtrl::Message(std::string_view text, std::string_view colour, const ChatOptions& options) {
    if (options.fontType != CHARMAP_WHITE)
        ForgetLastSender();
    if (CChatField* history = common::ChatEdit())
        history->AddLine(text, static_cast<uint32_t>(ParseInt("0x" + std::string(colour)).value_or(0)), options);
}

void CMessageCtrl::MessageRoom(int roomIdx, const std::string& uid_from, const std::string& msg,
                               const std::string& col) {
    if (IsRestricted(uid_from))
        return;

    const CSendField* input = common::SendEdit();
    if (roomIdx == EVERY_ROOM || (input && roomIdx == input->_room_idx)) {
        const bool own = IsPlayer(uid_from);
        if (oldRM_uid_from != uid_from)
            Message(NameOf(uid_from) + " says:", "666666",
                    {.bScrollToEnd = own, .bFindLinks = false, .fontType = CHARMAP_ALPHA});
        Message(" - " + msg, col, {.bScrollToEnd = own});
        oldRM_uid_from = uid_from;
        return;
    }

    ForgetLastSender();
    if (roomIdx == BROADCAST)
        Message("** Server Broadcast: " + msg + " **", "555555", {.bFindLinks = false, .fontType = CHARMAP_SYSTEM});
    else if (roomIdx == NOTICE || roomIdx == QUIET_NOTICE)
        Message("** " + msg + " **", roomIdx == NOTICE ? "555555" : "444455",
                {.bFindLinks = false, .fontType = CHARMAP_SERVER});
}

void CMessageCtrl::MessageIM(const std::string& uid_to, const std::string& uid_from, const std::string& msg,
                             const std::string& col) {
    if (IsRestricted(uid_from) || !(IsPlayer(uid_to) || IsPlayer(uid_from)))
        return;
    const std::string& partner = IsPlayer(uid_to) ? uid_from : uid_to;
    CIMCtrl& conversations = *common::IMCtrl();
    int slot = conversations.GetIdx(partner);

    // The server refuses a muted player's message by sending it back with this in place of a colour.
    if (col == "MUTED") {
        constexpr const char* MUTED = "You are muted. Please contact us to resolve this.";
        if (!IsPlayer(uid_from))
            return;
        if (slot == -1)
            Message(MUTED, NOTICE_COLOUR);
        else
            conversations.Message(slot, MUTED, NOTICE_COLOUR, IM_TEXT_SIZE);
        return;
    }

    if (slot == -1)
        slot = OpenConversation(conversations, partner);
    if (slot == -1)
        return;
    conversations.Message(slot, " - " + msg, col, IM_TEXT_SIZE, false, uid_from, NameOf(uid_from));
    if (conversations.GetIMObjIdxTop() != slot)
        conversations.SetNewMessageAlert(uid_from, true);
}

} // namespace brisq
