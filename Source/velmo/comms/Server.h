#pragma once

#include "velmo/comms/ServerRequests.h"

#include <optional>
#include <string>
#include <string_view>

namespace brisq {

class Users;

/// What the screens and the controllers ask of the network shell: its requests, the users' registry, the session's
/// times and the texts that depend on them. `Shell.h` is the shell's own and `Main`'s, so that a change to its
/// handlers or members rebuilds those alone. Each call acts on the shell that `Main::clientShell` holds now, which
/// must exist.
namespace server {

/// For ExpirationTimeStr.
enum TimeFormat { DAYS_HOURS_MINUTES, DAYS_HOURS, DAYS, HOURS_MINUTES };

ServerRequests& Send();
/// Everyone in the lobby, the player first.
Users& Registry();
bool LoggedIn();
/// The server's time at the log-in, in milliseconds.
double TimeStamp();
/// When the ranking season ends, in the server's milliseconds.
double SeasonEndTimeStamp();

/// The chat's time stamp of now: 09:05:03 (07-Mar-2024).
std::string TimeStr();
/// The chat notice of a move between the lobby and the tables; nothing for a move that does not touch the place where
/// the player is.
std::optional<std::string> JoinStr(std::string_view name, int tableIdx, int prevTableIdx);
/// How far the time stamp lies from the server's time, either way.
std::string ExpirationTimeStr(double timeStamp, TimeFormat format = DAYS_HOURS_MINUTES);
/// The player's account is one of the administrators'.
bool MyselfIsAdmin();

} // namespace server

} // namespace brisq
