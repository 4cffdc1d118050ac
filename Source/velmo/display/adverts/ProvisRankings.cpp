#include "velmo/display/adverts/ProvisRankings.h"

#include "Main.h"
#include "platform/Browser.h"
#include "platform/Timer.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/profile/ProfileStats.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/util/DurationText.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>

#include <utility>

namespace brisq {

namespace {

constexpr double WIDTH = 780, HEIGHT = 640, ROW_HEIGHT = 22;
constexpr int PRIZE_ROWS = 20;

} // namespace

ProvisRankings::ProvisRankings(std::function<void()> close)
    : RankingsPanel(WIDTH, HEIGHT, "WEEKLY RANKINGS", std::move(close)), resetTimeStamp(server::SeasonEndTimeStamp()) {
    title_main = AddText("", Format(12, 0xCFF2FF, "Arial Black"), 0, 35);
    ProcessSecond();
    title_main->CentreOn((WIDTH / 2 - 30) * m_scale);

    const TextFormat heading = Format(14);
    AddText("RANK", heading, 30, 68);
    AddText("NAME", heading, 130, 68);
    AddText("HIGH BREAK", heading, 370, 68);
    AddText("RATING", heading, 490, 68);
    AddText("PRIZES", heading, 630, 60);
    AddText("Members", heading, 580, 80);
    AddText("All Accounts", heading, 674, 80);
    AddShopOffer();
}

void ProvisRankings::AddShopOffer() {
    const Users& users = server::Registry();
    std::string offer;
    if (!users.MemberMyself())
        offer += "• Become a Member and Win Bigger Prizes!\n";
    if (!users.BoostMyself())
        offer += "• Buy a Boost! Receive x2 Weekly Rating Pts & Level Faster for 48 hours!";
    const auto content = AddText(offer, Format(14), 0, HEIGHT - 60);
    content->CentreOn((WIDTH / 2 - 50) * m_scale);

    const auto shopSpr = Sprite::Add<CButton>("BUY");
    shopSpr->MoveTo(content->x + content->Width() + 15 * m_scale, content->y + 7 * m_scale);
    shopSpr->AddEventListener(Event::CLICK, this, [] { OpenLink(Main::settings.website + "/shop.php"); });
}

std::string ProvisRankings::SeasonEndText(double millisecondsLeft) {
    const int seconds = ToInt(millisecondsLeft / 1000);
    return seconds < 0 ? "Season Ended. Prizes are being awardeded. Reload for New Season!"
                       : "Season Ends in " + DurationText(seconds);
}

void ProvisRankings::ProcessSecond() {
    title_main->SetText(SeasonEndText(resetTimeStamp - static_cast<double>(EpochMilliseconds())));
}

void ProvisRankings::Add(int rank, std::string_view name, int packedRating, bool highlight) {
    const int row = count++;
    const double top = 100 + ROW_HEIGHT * row + (row >= PRIZE_ROWS ? 20 : 0);
    const TextFormat format = RowFormat(13, highlight);
    DrawCells(30, top, highlight, 2);
    AddText(std::to_string(rank), format, 30, top);
    AddName(utf8::Shorten(name, 27, 28), format, 130, top, 275);
    AddText(std::to_string(WeeklyHighBreak(packedRating)), format, 410, top);
    AddText(std::to_string(WeeklyRating(packedRating)), format, 500, top);

    // The prizes go by the row, whatever rank it shows.
    AddText(fmt::format("${} vCash", (PRIZE_ROWS - row) * 5), Format(12), 585, top);
    if (row < PRIZE_ROWS)
        AddText(fmt::format("${} vCash", 30 - row), Format(12), 680, top);
}

} // namespace brisq
