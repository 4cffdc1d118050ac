// The network shell's answers to what the screens ask of it.

#include "velmo/comms/Server.h"

#include "Main.h"
#include "velmo/comms/Shell.h"

namespace brisq::server {

namespace {

Shell& TheShell() {
    return *Main::clientShell;
}

} // namespace

ServerRequests& Send() {
    return TheShell();
}
Users& Registry() {
    return TheShell().m_users;
}
bool LoggedIn() {
    return TheShell().bLoggedIn;
}
double TimeStamp() {
    return TheShell().serverTimeStamp;
}
double SeasonEndTimeStamp() {
    return TheShell().seasonEndTimeStamp;
}

std::string TimeStr() {
    return Shell::GetTimeStr();
}
std::optional<std::string> JoinStr(std::string_view name, int tableIdx, int prevTableIdx) {
    return TheShell().GetJoinStr(name, tableIdx, prevTableIdx);
}
std::string ExpirationTimeStr(double timeStamp, TimeFormat format) {
    return TheShell().GetExpirationTimeStr(timeStamp, format);
}
bool MyselfIsAdmin() {
    return Shell::MyselfIsAdmin();
}

} // namespace brisq::server
