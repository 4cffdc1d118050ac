// The chat's slash commands. Who may use them is checked here for the player's sake only: a server checks for itself.
#include "velmo/comms/Shell.h"

#include "velmo/comms/ShellSupport.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/TableView.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace brisq {

using namespace shell;

namespace {

constexpr const char* USAGE_COLOUR = "994455";

/// A typed line, cut at every single space. Word 0 is the command.
struct Line {
    std::string_view text;
    std::vector<std::string_view> words = utf8::Split(text, " ");

    /// This word and all that follows it.
    std::string From(size_t word) const { return std::string(text.substr(words[word].data() - text.data())); }
    /// 0 for a word that is missing or has no digits.
    int Number(size_t word) const { return word < words.size() ? LeadingInt(words[word], true).value_or(0) : 0; }
};

void Say(const std::string& text) {
    ChatLine(text, NOTICE_COLOUR);
}

template <class Request>
void Confirm(const std::string& text, Request request) {
    Say(text);
    Send(std::move(request));
}

/// The label ends with its colon and space.
template <class Request>
void ConfirmText(const char* label, std::string_view text) {
    Confirm(label + std::string(text), Request{std::string(text)});
}

const Users& Registry() {
    return Main::clientShell->m_users;
}

void ClearTable(const Line& line) {
    const int number = LeadingInt(line.words[1]).value_or(0);
    Confirm(fmt::format("Clearing table: {}", number), wire::ClearTableRequest{SaturatingSub(number, 1)});
}

void SetRating(const Line& line) {
    const int socketIdx = line.Number(1);
    const int rating = line.Number(2);
    if (socketIdx == -1 || rating == -1)
        return Say("Invalid argument(s)");
    const auto uid = Registry().GetUIDFromSocketIdx(socketIdx);
    if (!uid)
        return Say(fmt::format("Cannot find player for user index: {} in this room.", socketIdx));
    Confirm(fmt::format("Setting the rating of {} to: {}", Registry().GetUser(socketIdx).value_or(""), rating),
            wire::SetRatingRequest{*uid, rating});
}

void AutoInvite(const Line& line) {
    const int socketIdx = line.Number(1);
    const int number = line.Number(2);
    if (number < 1 || number > CTableCtrl::MAX_TABLES)
        return ChatLine(fmt::format("Table must range from: 1 to {}", CTableCtrl::MAX_TABLES), USAGE_COLOUR);
    const auto name = Registry().GetUser(socketIdx);
    if (!name)
        return ChatLine(fmt::format("Wrong UserIdx: {}", socketIdx), USAGE_COLOUR);
    Confirm(fmt::format("Autoinvite: {} tbl #{}", *name, number), wire::AutoInviteRequest{number - 1, socketIdx});
}

void CreateMatch(const Line& line) {
    const std::string uid1 = Registry().GetUIDFromSocketIdx(line.Number(1)).value_or("");
    const std::string uid2 = Registry().GetUIDFromSocketIdx(line.Number(2)).value_or("");
    const std::string name1 = Registry().GetUserFromUID(uid1);
    const std::string name2 = Registry().GetUserFromUID(uid2);
    if (name1.empty() || name2.empty()) {
        return ChatLine(fmt::format("Couldn't Find Players. Please check Player UserIdx(s): {}, {}", line.Number(1),
                                    line.Number(2)),
                        USAGE_COLOUR);
    }
    Confirm(fmt::format("Creating Match: {} vs {} - Race: {}", name1, name2, line.Number(3)),
            wire::CreateMatchRequest{uid1, uid2, line.Number(3)});
}

void CountTextObjects(const Line&) {
    const CRenderEngine& engine = *Main::renderEngine;
    const auto report = [&](const char* label, int type) {
        Say(fmt::format("{}{}, available: {}, limit: {}", label, engine.GetTotalTextObjectsActive(type),
                        engine.GetTotalTextObjects(type), engine.GetMax(type)));
    };
    Say("Text Object Count");
    report("Tiny Objects: active: ", TEXT_OBJECT_TINY);
    report("Small Objects: active: ", TEXT_OBJECT_SMALL);
    report("Large Objects: active: ", TEXT_OBJECT_LARGE);
}

void Spam(const Line& line) {
    const int count = line.Number(1);
    for (int sent = 0; sent < count; ++sent)
        Main::clientShell->SendServerMsgRoom(fmt::format("{} - {}", sent + 1, line.From(2)), 0);
}

void ResetTutorial(const Line& line) {
    constexpr std::array TutorialNames{"Tutorial New User", "Tutorial 20 Break", "Tutorial Clear the Colors"};
    const int idx = line.Number(1);
    if (idx < 0 || idx >= std::ssize(TutorialNames)) {
        Say("Invalid tutorial idx!");
        return ChatLine("usage: /tutorialreset [idx to reset]", USAGE_COLOUR);
    }
    Confirm(fmt::format("resetting tutorial [{}]", TutorialNames[idx]),
            wire::TutorialRequest{MyUid(), idx + wire::TutorialRequest::RESET, 0});
    table_view::EnableTutorial();
}

struct AdminCommand {
    enum Count { EXACTLY, AT_LEAST };

    std::string_view name;
    Count count;
    size_t arguments;
    const char* usage; ///< The whole line. Without one, a line with the wrong number of arguments is ordinary chat.
    void (*run)(const Line&);

    bool Takes(size_t given) const { return count == AT_LEAST ? given >= arguments : given == arguments; }
};

using enum AdminCommand::Count;

constexpr AdminCommand ADMIN_COMMANDS[] = {
    {"/cleartable", EXACTLY, 1, "usage: /cleartable [table number]", ClearTable},
    {"/bc", AT_LEAST, 1, "usage: /bc [message]",
     [](const Line& line) { ConfirmText<wire::BroadcastRequest>("broadcast: ", " " + line.From(1)); }},
    {"/ban", AT_LEAST, 1, "usage: /ban [username or fbuid]",
     [](const Line& line) { ConfirmText<wire::BanRequest>("ban: ", line.From(1)); }},
    {"/unban", AT_LEAST, 1, "usage: /unban [username or fbuid]",
     [](const Line& line) { ConfirmText<wire::UnbanRequest>("unban: ", line.From(1)); }},
    {"/kick", AT_LEAST, 1, "usage: /kick [username]",
     [](const Line& line) { ConfirmText<wire::KickRequest>("kick: ", line.From(1)); }},
    {"/mute", AT_LEAST, 1, "usage: /mute [username]",
     [](const Line& line) { ConfirmText<wire::MuteRequest>("muting: ", line.From(1)); }},
    {"/unmute", EXACTLY, 1, "usage: /unmute [username]",
     [](const Line& line) { ConfirmText<wire::UnmuteRequest>("unmuting: ", line.From(1)); }},
    {"/rating", EXACTLY, 2, "usage: /rating [useridx] [new rating] - note: see user profile for useridx.", SetRating},
    {"/autoinvite", EXACTLY, 2, "usage: /autoinvite [userIdx] [table]", AutoInvite},
    {"/creatematch", EXACTLY, 3, "usage: /creatematch [userIdx1] [userIdx2] [race]", CreateMatch},
    {"/logson", EXACTLY, 0, "usage: /logson (enabled error logs)",
     [](const Line&) { Confirm("logs enabled", wire::LogsOnRequest{}); }},
    {"/logsoff", EXACTLY, 0, "usage: /logsoff (disables error logs)",
     [](const Line&) { Confirm("logs disabled", wire::LogsOffRequest{}); }},
    {"/messagelog", AT_LEAST, 1, "usage: /messagelog [filename.xml]",
     [](const Line& line) { ConfirmText<wire::MessageLogRequest>("messagelog: ", line.words[1]); }},
    {"/performance", AT_LEAST, 1, "usage: /performance [filename.xml]",
     [](const Line& line) { ConfirmText<wire::PerformanceRequest>("performance: ", line.words[1]); }},
    {"/lock", EXACTLY, 0, "usage: /lock (locks lobby so only admins can login)",
     [](const Line&) { Confirm("lobby locked (only Admins can login)", wire::LockRequest{}); }},
    {"/unlock", EXACTLY, 0, "usage: /unlock (unlocks lobby so anyone can login)",
     [](const Line&) { Confirm("lobby unlocked (anyone can login)", wire::UnlockRequest{}); }},
    {"/rankson", EXACTLY, 0, "usage: /rankson (shows rankings after every game)",
     [](const Line&) { Confirm("rankings shown after each game", wire::RanksOnRequest{}); }},
    {"/ranksoff", EXACTLY, 0, "usage: /ranksoff (doesn't show rankings after games)",
     [](const Line&) { Confirm("rankings not shown after games", wire::RanksOffRequest{}); }},
    {"/tc", EXACTLY, 0, nullptr, CountTextObjects},
    {"/spam", AT_LEAST, 2, "usage: /spam <amount> <msg>", Spam},
};

} // namespace

std::string Shell::Shell_GoogleAccountIDFix18(std::string_view id) {
    constexpr size_t KEPT = 18;
    return std::string(id.substr(id.size() - std::min(id.size(), KEPT)));
}

bool Shell::MyselfIsAdmin() {
    return std::ranges::count(Main::settings.administrators, Shell_GoogleAccountIDFix18(MyUid())) > 0;
}

bool Shell::ProcessServerMessage(const std::string& text) {
    if (!text.starts_with('/'))
        return false;
    const Line line{text};
    std::string name(line.words[0]);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    const auto* command = std::ranges::find(ADMIN_COMMANDS, name, &AdminCommand::name);
    if (name == "/tutorialreset")
        ResetTutorial(line);
    else if (command == std::end(ADMIN_COMMANDS))
        Say("Unrecognized command");
    else if (!MyselfIsAdmin())
        Say("You are not authorized to use this command");
    else if (command->Takes(line.words.size() - 1))
        command->run(line);
    else if (command->usage)
        ChatLine(command->usage, USAGE_COLOUR);
    else
        return false;
    return true;
}

} // namespace brisq
