#include "velmo/util/DurationText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace brisq {

std::string DurationText(int64_t seconds) {
    struct Unit {
        int64_t length;
        const char* name;
    };
    std::string text;
    for (const Unit unit : {Unit{86400, "day"}, Unit{3600, "hour"}, Unit{60, "min"}, Unit{1, "sec"}}) {
        const int64_t count = seconds / unit.length;
        seconds %= unit.length;
        if (count > 0)
            text += fmt::format("{} {}{}{}", count, unit.name, count > 1 ? "s" : "", unit.length > 1 ? " " : "");
    }
    return text;
}

const char* MonthAbbreviation(int month) {
    constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return MONTHS[std::clamp(month, 0, int{MONTHS.size()} - 1)];
}

} // namespace brisq
