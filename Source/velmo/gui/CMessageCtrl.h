#pragma once

#include "velmo/gui/ChatLine.h"

#include <optional>
#include <string>
#include <string_view>

namespace brisq {

/// Formats and filters what goes into the main chat and the conversation windows.
class CMessageCtrl {
public:
    void Message(std::string_view text, std::string_view colour, const ChatOptions& options = {});
    /// A line of a chat room, or a server broadcast. Pass "000000" for an absent colour.
    void MessageRoom(int roomIdx, const std::string& uid_from, const std::string& msg, const std::string& col);
    void MessageIM(const std::string& uid_to, const std::string& uid_from, const std::string& msg,
                   const std::string& col);
    /// The next room line names its sender, whoever spoke last.
    void ForgetLastSender() { oldRM_uid_from.reset(); }

private:
    std::optional<std::string> oldRM_uid_from;
};

} // namespace brisq
