// The texts of the chat's time-stamped notices.
#include "velmo/comms/Shell.h"

#include "Main.h"
#include "platform/Timer.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"
#include "velmo/util/DurationText.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <fmt/chrono.h>

#include <cmath>

namespace brisq {

namespace {

std::tm LocalTime() {
    return fmt::localtime(static_cast<std::time_t>(EpochMilliseconds() / 1000));
}

/// Day, month and year as in 07-Mar-2024, whatever the machine's language.
std::string DayMonthYear(const std::tm& time) {
    return fmt::format("{:02}-{}-{}", time.tm_mday, MonthAbbreviation(time.tm_mon), int64_t{time.tm_year} + 1900);
}

std::string HoursMinutesSeconds(const std::tm& time) {
    return fmt::format("{:02}:{:02}:{:02}", time.tm_hour, time.tm_min, time.tm_sec);
}

std::string Now() {
    return Shell::DateFirstStamp(LocalTime());
}

std::string WholeUnits(double amount, const char* unit) {
    const int whole = ToInt(amount);
    return fmt::format("{} {}{}", whole, unit, whole >= 2 ? "s" : "");
}

} // namespace

std::string Shell::TimeFirstStamp(const std::tm& time) {
    return HoursMinutesSeconds(time) + " (" + DayMonthYear(time) + ")";
}

std::string Shell::DateFirstStamp(const std::tm& time) {
    return DayMonthYear(time) + " " + HoursMinutesSeconds(time);
}

std::string Shell::GetTimeStr() {
    return TimeFirstStamp(LocalTime());
}

std::string Shell::GetLoginStr(std::string_view name) {
    constexpr int MAX_LENGTH = 16;
    return fmt::format("{} logged in {} at {}", utf8::Shorten(name, MAX_LENGTH), common::MyLobbyName(), GetTimeStr());
}

std::string Shell::GetLogoutStr(std::string_view name) {
    return fmt::format("{} signed out at {}", name, Now());
}

std::string Shell::GetChangedRoomStr(std::string_view name, std::string_view room) {
    return fmt::format("{} has left this room, to join {} at {}", name, room, Now());
}

std::optional<std::string> Shell::GetJoinStr(std::string_view name, int tableIdx, int prevTableIdx) const {
    const User& me = m_users.Me();
    // The server may have given the player another name than the one asked for.
    const bool myself = name == (me.InUse() ? me.name : Main::fbProfileData->fbName);
    if (me.tableIdx == tableIdx) {
        if (tableIdx == -1)
            return "Joined the lobby at " + Now();
        if (myself)
            return fmt::format("Joined table {} at {}", int64_t{tableIdx} + 1, Now());
        return fmt::format("{} has joined table at {}", name, Now());
    }
    if (!myself && prevTableIdx != -1 && me.tableIdx == prevTableIdx)
        return fmt::format("{} has left the table at {}", name, Now());
    return std::nullopt;
}

std::string Shell::GetExpirationTimeStr(double timeStamp, int format) const {
    constexpr double minuteInMs = 60'000, hourInMs = 60 * minuteInMs, dayInMs = 24 * hourInMs;
    const double span = std::abs(timeStamp - serverTimeStamp);
    std::string days = WholeUnits(span / dayInMs, "day");
    const std::string hours = WholeUnits(std::fmod(span, dayInMs) / hourInMs, "hour");
    const std::string minutes = WholeUnits(std::fmod(span, hourInMs) / minuteInMs, "min");
    switch (format) {
    case DAYS_HOURS_MINUTES:
        return days + ", " + hours + ", " + minutes;
    case DAYS_HOURS:
        return days + ", " + hours;
    case DAYS:
        return days;
    case HOURS_MINUTES:
        return hours + ", " + minutes;
    default:
        return "";
    }
}

} // namespace brisq
