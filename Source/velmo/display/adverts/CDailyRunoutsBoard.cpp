#include "velmo/display/adverts/CDailyRunoutsBoard.h"

#include "Main.h"
#include "platform/Timer.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/gui/CChatField.h"
#include "velmo/util/DurationText.h"

#include <fmt/chrono.h>

#include <cmath>

namespace brisq {

namespace {

constexpr int BOX_LAYER = 7, TEXT_LAYER = 8;
constexpr double NAME_COLUMN = 4, NUMBER_COLUMN = 265, ROWS_WIDTH = 300; ///< At scale 1.
constexpr double TOURNEY_BOX_LEFT = 320, TOURNEY_BOX_WIDTH = 350;        ///< At scale 1.
constexpr double TOURNEY_BOX_TOP = 40, TOURNEY_BOX_HEIGHT = 70;          ///< At scale 1.
constexpr double TOURNEY_BUTTON_WIDTH = 180, TOURNEY_BUTTON_HEIGHT = 25; ///< In a box of its full height.
constexpr double CLOCK_SIZE = 18, CLOCK_BOX_HEIGHT = 35;                 ///< In a header of its design size or larger.
constexpr double COLUMN_GAP = 8;
constexpr double LINE_PITCH = 18, LINE_SCALE = 0.85; // The box's lines are closer than the glyphs are high.

/// The countdown, with its web address as a link word.
CChatField::Link CountdownLine(int seconds) {
    const CLobbyCtrl& lobby = *Main::lobbyCtrl;
    if (seconds == CDailyRunoutsBoard::NO_TOURNAMENT)
        return {{}, "No Scheduled Tournaments"};
    const bool upcoming = seconds >= 1;
    const std::string line = upcoming ? "Next Tournament: " + DurationText(seconds) + " - " + lobby.ts_enterUrl
                                      : "Tournament in Progress - " + lobby.ts_standingsUrl;
    return CChatField::IsURL(line, 0, upcoming ? "Enter" : "Standings").value_or(CChatField::Link{{}, line});
}

/// The box's lines, its button and the gaps about them are as large as the box leaves room for, up to their full size.
/// A line ends `right` at the latest.
void ShowLine(std::optional<CRenderText>& line, const CRenderSprite& box, int row, double right, std::string text,
              std::vector<CURLData> links = {}) {
    const double scale = std::min(1.0, box.height / TOURNEY_BOX_HEIGHT);
    const double left = box.x + 5;
    line.emplace(std::move(text), left, box.y + 2 * CLobbyCtrl::HeaderScale() + LINE_PITCH * scale * row,
                 LINE_SCALE * scale, LINE_SCALE * scale, TEXT_LAYER, ALIGN_LEFT, FONT_SET_SMALL, 0, -1,
                 std::move(links));
    line->AddToRenderEx(CHARMAP_SERVER, TEXT_OBJECT_LARGE);
    line->SetScaleToFit(LINE_SCALE * scale, right - left);
}

void Restyle(Label& label, const TextFormat& format) {
    label.SetDefaultTextFormat(format);
    label.SetTextFormat(format);
}

} // namespace

CDailyRunoutsBoard::CDailyRunoutsBoard() {
    timeText = Add<Label>("", Font("Arial Bold", 18));
    lobbyName = Add<Label>("", TextFormat{});
    for (auto* column : {&namesText, &runoutsText}) {
        for (auto& cell : *column) {
            cell = Add<Label>("", TextFormat{});
            cell->glow = GlowFilter{.color = 0x000000, .blurX = 1.4, .blurY = 1.4, .strength = 3};
        }
    }
    mouseEnabled = false;
    AddEventListener(Event::ADDED_TO_STAGE, this, [this] {
        RemoveListenersOf(this);
        Resize();
    });
}

void CDailyRunoutsBoard::Resize() {
    const CLobbyCtrl& lobby = *Main::lobbyCtrl;
    const double sx = Main::gameScaleX, sy = CLobbyCtrl::HeaderScale(), shrink = CLobbyCtrl::HeaderShrink();
    const TextFormat format = Font("Arial", 20 * sy);

    Restyle(*timeText, Font("Arial Bold", CLOCK_SIZE * shrink));
    timeText->MoveTo(ROWS_WIDTH * sx + 20 * sy, 5 * shrink);
    UpdateClock();
    graphics.Clear();
    FillRoundRect(graphics, {timeText->x - 5, 0, timeText->Width() + 10 * sy, CLOCK_BOX_HEIGHT * shrink}, 10, 0x000000,
                  0.3);

    // The rows stand between their caption and the lobby tabs, in a sixth of the header each if there is room.
    const double rowsTop = std::max(25 * sy, lobby.LeadersCaptionBottom() - y);
    const double rowsBottom = lobby.HeaderRoomBottom(x, x + ROWS_WIDTH * sx) - y;
    rowHeight = std::max(1.0, std::min(lobby.GetHeaderHeight() / 6, (rowsBottom - rowsTop) / MAX_RESULTS));
    for (int row = 0; row < MAX_RESULTS; ++row) {
        const double top = rowsTop + row * rowHeight;
        FillRoundRect(graphics, {1, top + 1, ROWS_WIDTH * sx - 2, rowHeight - 2}, 8, 0x000000, 0.3);
        Restyle(*namesText[row], format);
        Restyle(*runoutsText[row], format);
        namesText[row]->MoveTo(NAME_COLUMN * sx, top);
        runoutsText[row]->MoveTo(NUMBER_COLUMN * sx, top);
    }
    FitRows();
    Restyle(*lobbyName, format);
    PlaceLobbyName();
}

void CDailyRunoutsBoard::FitRows() {
    for (int row = 0; row < MAX_RESULTS; ++row) {
        namesText[row]->ShrinkToFit((NUMBER_COLUMN - NAME_COLUMN - COLUMN_GAP) * Main::gameScaleX, rowHeight);
        runoutsText[row]->ShrinkToFit((ROWS_WIDTH - NUMBER_COLUMN) * Main::gameScaleX, rowHeight);
    }
}

void CDailyRunoutsBoard::UpdateLeaderBoard(const std::vector<std::string>& names, const std::vector<int>& runouts) {
    for (size_t row = 0; row < MAX_RESULTS; ++row) {
        if (row < names.size())
            namesText[row]->SetText(names[row]);
        if (row < runouts.size())
            runoutsText[row]->SetText(std::to_string(runouts[row]));
    }
    FitRows();
}

void CDailyRunoutsBoard::UpdateLobbyName(std::string_view name) {
    lobbyName->SetText(name);
    PlaceLobbyName();
}

void CDailyRunoutsBoard::PlaceLobbyName() {
    const double scale = CLobbyCtrl::HeaderScale();
    lobbyName->AlignRight(Main::_screenWidth - 20 * scale);
    lobbyName->y = std::trunc(Main::lobbyCtrl->GetHeaderHeight()) - lobbyName->Height() - 2 * scale;
}

void CDailyRunoutsBoard::Timer1Second() {
    if (countDownToTourney >= 1)
        --countDownToTourney;
    UpdateClock();
}

void CDailyRunoutsBoard::UpdateClock() {
    timeText->SetText(ClockText(fmt::localtime(std::time_t(EpochMilliseconds() / 1000))));
    UpdateTourneyBox();
}

std::string CDailyRunoutsBoard::ClockText(const std::tm& time) {
    return fmt::format("{:02} {} {:02}:{:02}:{:02}", time.tm_mday, MonthAbbreviation(time.tm_mon), time.tm_hour,
                       time.tm_min, time.tm_sec);
}

double CDailyRunoutsBoard::TourneyBoxBottom() {
    return (TOURNEY_BOX_TOP + TOURNEY_BOX_HEIGHT) * CLobbyCtrl::HeaderScale();
}

void CDailyRunoutsBoard::UpdateTourneyBox() {
    const CLobbyCtrl& lobby = *Main::lobbyCtrl;
    auto& box = tourneyCountDownBGSprite;
    if (!box || !box->IsDrawn()) {
        RemoveFromRender();
        box.emplace("black80.png", 20, 20, BOX_LAYER).AddToRender();
    }
    const double sy = CLobbyCtrl::HeaderScale(), top = TOURNEY_BOX_TOP * sy;
    const double left = TOURNEY_BOX_LEFT * Main::gameScaleX - 5, width = TOURNEY_BOX_WIDTH * Main::gameScaleX;
    // Over the tabs on the header's lower edge the box ends above them, in a smaller window a little higher than it
    // would.
    const double room = lobby.HeaderRoomBottom(left, left + width) - 1 - top;
    box->SetSize(width, std::max(0.0, std::min(TOURNEY_BOX_HEIGHT * sy, room)));
    box->SetPosition(left, top);

    const double right = box->x + box->width - 5;
    const CChatField::Link countdown = CountdownLine(countDownToTourney);
    ShowLine(tourneyCountDownText, *box, 0, right, countdown.str,
             countdown.url.empty() ? std::vector<CURLData>{} : std::vector<CURLData>{countdown});

    tourneyTitleText.reset();
    if (lobby.ts_name)
        ShowLine(tourneyTitleText, *box, 1, right, "Tournament: " + *lobby.ts_name);

    tourneyStatsText.reset();
    if (lobby.ts_entrants < 0)
        return;
    const double scale = std::min(1.0, box->height / TOURNEY_BOX_HEIGHT);
    const double buttonWidth = TOURNEY_BUTTON_WIDTH * scale, buttonHeight = TOURNEY_BUTTON_HEIGHT * scale;
    if (!gotoTourneyBtn || gotoTourneyBtn->width != buttonWidth || gotoTourneyBtn->height != buttonHeight)
        gotoTourneyBtn.emplace("Tourney Room", buttonWidth, buttonHeight, TEXT_LAYER);
    gotoTourneyBtn->SetPosition(box->x + box->width - gotoTourneyBtn->width - 10,
                                box->y + box->height - gotoTourneyBtn->height - 2);
    ShowLine(tourneyStatsText, *box, 2, gotoTourneyBtn->x - 5, fmt::format("Entrants: {}", lobby.ts_entrants));
}

void CDailyRunoutsBoard::RemoveFromRender() {
    tourneyCountDownBGSprite.reset();
    tourneyCountDownText.reset();
    tourneyTitleText.reset();
    tourneyStatsText.reset();
    gotoTourneyBtn.reset();
}

void CDailyRunoutsBoard::MouseDown(double px, double py) {
    if (tourneyCountDownText)
        tourneyCountDownText->MouseDown(px, py);
    if (gotoTourneyBtn && gotoTourneyBtn->MouseDown(px, py)) {
        gotoTourneyBtn->MouseUp();
        Main::commonCtrl->CreateGatewayLayer(false);
    }
}

void CDailyRunoutsBoard::MouseMove(double px, double py) {
    if (tourneyCountDownText)
        tourneyCountDownText->MouseMove(px, py);
    if (gotoTourneyBtn)
        gotoTourneyBtn->MouseMove(px, py);
}

} // namespace brisq
