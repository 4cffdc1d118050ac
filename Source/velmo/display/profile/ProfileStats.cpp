#include "velmo/display/profile/ProfileStats.h"

#include "velmo/comms/datatypes/User.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace brisq {

namespace {

int RoundHalfUp(double value) {
    return ToInt(std::floor(value + 0.5));
}

/// Fills the two columns in step.
class Columns {
public:
    explicit Columns(std::string_view indent) : m_indent(indent) {}

    void Line(std::string_view title, const auto& value) {
        stats.titles += fmt::format("{}:\n", title);
        stats.values += fmt::format("{}{}\n", m_indent, value);
    }

    void Gap() {
        stats.titles += '\n';
        stats.values += '\n';
    }

    void Record(const User& user) {
        Line("Rating", user.rating);
        Line("Streak", user.streak);
        Line("Wins", user.wins);
        Line("Losses", user.losses);
        Line("Games", SaturatingAdd(user.wins, user.losses));
    }

    void Breaks(const User& user) {
        Line("50s", user._50s);
        Line("60s", user._60s);
        Line("70s", user._70s);
        Line("80s", user._80s);
        Line("90s", user._90s);
        Line("100s", user._100s);
        Line("147s", user._147s);
        Line("High Break", user.highestBreak);
    }

    void ForNonMember(const User& user, std::string_view vCash) {
        Line("Rating", user.rating);
        Line("vCash", vCash);
        stats.titles += "\nUpgrade to Member \nto see Full Profile.";
    }

    /// Without the last line break, which would show as an empty line.
    ProfileStats Finish() {
        for (std::string* column : {&stats.titles, &stats.values})
            if (column->ends_with('\n'))
                column->pop_back();
        return stats;
    }

private:
    ProfileStats stats;
    std::string_view m_indent;
};

} // namespace

std::string ShotTimeText(const User& user) {
    return NumberText(RoundHalfUp(user.bioshottime / 10.0) / 10.0);
}

ProfileStats ProfileStats::ForLobby(const User& user, bool viewerIsMember) {
    const std::string vCash = fmt::format("${}", RoundHalfUp(user.vcash / 100.0));
    Columns columns("");
    if (!viewerIsMember) {
        columns.ForNonMember(user, vCash);
        return columns.Finish();
    }
    columns.Line("Week Rating", WeeklyRating(user.ratingProv));
    columns.Gap();
    columns.Record(user);
    columns.Line("Highest Rtn", user.highestRating);
    columns.Breaks(user);
    columns.Line("High Streak", user.highestStreak);
    columns.Line("vCash", vCash);
    columns.Line("UserIdx", user.socketIdx);
    columns.Gap();
    columns.Line("Money", fmt::format("${} US", user.money));
    return columns.Finish();
}

ProfileStats ProfileStats::ForPopUp(const User& user, bool viewerIsMember) {
    const std::string vCash = "$" + CentsText(user.vcash);
    Columns columns("   ");
    if (!viewerIsMember) {
        columns.ForNonMember(user, vCash);
        return columns.Finish();
    }
    const int games = SaturatingAdd(user.wins, user.losses);
    columns.Line("Weekly Rtn", WeeklyRating(user.ratingProv));
    columns.Line("Wk High Brk", WeeklyHighBreak(user.ratingProv));
    columns.Gap();
    columns.Record(user);
    columns.Line("vCash", vCash);
    columns.Line("Highest Rtn", user.highestRating);
    columns.Line("Win Ratio", fmt::format("{} %", games == 0 ? 0 : RoundHalfUp(100.0 * user.wins / games)));
    columns.Gap();
    columns.Breaks(user);
    columns.Line("Av Break", user.biobreak);
    columns.Line("Shot Time", ShotTimeText(user) + " seconds");
    return columns.Finish();
}

} // namespace brisq
