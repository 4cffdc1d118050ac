#include "velmo/display/adverts/CDailyRunoutsBoard.h"

#include "Main.h"
#include "platform/Timer.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"
#include "velmo/general/Lobby.h"
#include "velmo/gui/CChatField.h"
#include "velmo/util/DurationText.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace brisq {

namespace {

constexpr int BOX_LAYER = 7, TEXT_LAYER = 8;
constexpr double NAME_COLUMN = 4, NUMBER_COLUMN = 265, ROWS_WIDTH = 300; ///< At scale 1.
constexpr double TOURNEY_BOX_LEFT = 320, TOURNEY_BOX_WIDTH = 350;        ///< At scale 1.
constexpr double TOURNEY_BOX_TOP = 40, TOURNEY_BOX_HEIGHT = 70;          ///< At scale 1.
constexpr double TOURNEY_LINES_TOP = 42;                                 ///< At scale 1.
constexpr double TOURNEY_BUTTON_WIDTH = 180, TOURNEY_BUTTON_HEIGHT = 25;
constexpr int TOURNEY_BUTTON_FONT_SIZE = 16;
constexpr double CLOCK_SIZE = 18;
constexpr double COLUMN_GAP = 8;
constexpr double LINE_PITCH = 18;
constexpr double LEAST_SQUEEZE = 0.75;
/// Under this the box's lines would be too small to read: in a window tall for its width the header leaves less below
/// the box's place, and the box rises toward the clock.
constexpr double LEAST_TOURNEY_BOX_HEIGHT = 48;
constexpr double LEAST_TOURNEY_BUTTON_CUT = 0.55;
constexpr double RAISED_BUTTON_LABEL_MARGIN = 1;

/// The countdown, with its web address as a link word.
CChatField::Link CountdownLine(int seconds) {
    if (seconds == CDailyRunoutsBoard::NO_TOURNAMENT)
        return {{}, "No Scheduled Tournaments"};
    const bool upcoming = seconds >= 1;
    const std::string line = upcoming
                                 ? "Next Tournament: " + DurationText(seconds) + " - " + lobby_ctrl::TourneyEnterUrl()
                                 : "Tournament in Progress - " + lobby_ctrl::TourneyStandingsUrl();
    return CChatField::IsURL(line, 0, upcoming ? "Enter" : "Standings").value_or(CChatField::Link{{}, line});
}

/// A line of the box at its full size.
void ShowLine(std::optional<CRenderText>& line, double x, double y, std::string text,
              std::vector<CURLData> links = {}) {
    line.emplace(std::move(text), x, y, 1, 1, TEXT_LAYER, ALIGN_LEFT, FONT_SET_SMALL, 0, -1, std::move(links));
    line->AddToRenderEx(CHARMAP_SERVER, TEXT_OBJECT_LARGE);
}

/// Whether two spans share more than the pixel that rounding may give them.
bool Meet(double top, double bottom, const Rect& area) {
    return std::min(bottom, area.Bottom()) - std::max(top, area.y) > 1;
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
        LayOut(true);
    });
}

void CDailyRunoutsBoard::Resize() {
    LayOut(false);
}

void CDailyRunoutsBoard::LayOut(bool first) {
    const double sx = Main::gameScaleX, sy = lobby_ctrl::HeaderScale();
    const TextFormat format = Font("Arial", 20 * sy);

    Restyle(*timeText, Font("Arial Bold", CLOCK_SIZE));
    timeText->MoveTo(ROWS_WIDTH * sx + 20 * Main::gameScaleY, 5);
    UpdateClock();
    // In a window so low that the clock would reach down into the tournament box, it is drawn smaller, and its box
    // ends above that one too. A resize draws its box lighter and of a height of its own.
    const double tourneyBoxTop = TourneyBoxArea().y - y;
    timeText->ShrinkToFit(std::numeric_limits<double>::infinity(), tourneyBoxTop - 1 - timeText->y);
    graphics.Clear();
    const double clockBoxTop = timeText->y - 5;
    const double clockBoxHeight = std::min(first ? 30 * Main::gameScaleY : 35, tourneyBoxTop - 1 - clockBoxTop);
    m_clockBox = {timeText->x - 5, clockBoxTop, timeText->Width() + 10 * Main::gameScaleY, clockBoxHeight};
    FillRoundRect(graphics, m_clockBox, 10, 0x000000, first ? 0.4 : 0.3);

    // The rows stand between their caption and the lobby tabs, in a sixth of the header each if there is room.
    const double rowsTop = std::max(25 * sy, lobby_ctrl::LeadersCaptionBottom() - y);
    const double rowsBottom = lobby_ctrl::HeaderRoomBottom(x, x + ROWS_WIDTH * sx) - y;
    rowHeight = std::max(1.0, std::min(lobby_ctrl::HeaderHeight() / 6, (rowsBottom - rowsTop) / MAX_RESULTS));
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
    lobby_ctrl::PlaceWeeklyRanks(); // It keeps above the name.
}

Rect CDailyRunoutsBoard::LobbyNameArea() const {
    return {x + lobbyName->x, y + lobbyName->y, lobbyName->Width(), lobbyName->Height()};
}

void CDailyRunoutsBoard::PlaceLobbyName() {
    const double scale = lobby_ctrl::HeaderScale();
    lobbyName->AlignRight(Main::_screenWidth - 20 * scale);
    lobbyName->y = std::trunc(lobby_ctrl::HeaderHeight()) - lobbyName->Height() - 2 * scale;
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

Rect CDailyRunoutsBoard::TourneyBoxArea() const {
    const double left = TOURNEY_BOX_LEFT * Main::gameScaleX - 5, width = TOURNEY_BOX_WIDTH * Main::gameScaleX;
    // In a low window the box would reach down over the tabs on the header's lower edge: there it ends above them.
    double bottom = lobby_ctrl::HeaderRoomBottom(left, left + width) - 1;
    double top = TOURNEY_BOX_TOP * Main::gameScaleY;
    if (bottom - top < LEAST_TOURNEY_BOX_HEIGHT) {
        // Where that leaves it too low, it ends above the one tab under it, and rises until it is high enough.
        bottom = lobby_ctrl::HeaderRoomBottom(left, left + width, true) - 1;
        const double clockBottom = y + timeText->y + timeText->Height() / timeText->scaleY;
        top = std::min(top, std::max(clockBottom + 1, bottom - LEAST_TOURNEY_BOX_HEIGHT));
    }
    return {left, top, width, std::max(0.0, std::min(TOURNEY_BOX_HEIGHT * Main::gameScaleY, bottom - top))};
}

void CDailyRunoutsBoard::UpdateTourneyBox() {
    auto& box = tourneyCountDownBGSprite;
    if (!box || !box->IsDrawn()) {
        RemoveFromRender();
        box.emplace("black80.png", 20, 20, BOX_LAYER).AddToRender();
    }
    const Rect area = TourneyBoxArea();
    box->SetSize(area.width, area.height);
    box->SetPosition(area.x, area.y);

    const double left = TOURNEY_BOX_LEFT * Main::gameScaleX,
                 top = area.y + (TOURNEY_LINES_TOP - TOURNEY_BOX_TOP) * Main::gameScaleY;
    const CChatField::Link countdown = CountdownLine(countDownToTourney);
    ShowLine(tourneyCountDownText, left, top, countdown.str,
             countdown.url.empty() ? std::vector<CURLData>{} : std::vector<CURLData>{countdown});
    tourneyTitleText.reset();
    if (const auto& name = lobby_ctrl::TourneyName())
        ShowLine(tourneyTitleText, left, top, "Tournament: " + *name);
    tourneyStatsText.reset();
    if (lobby_ctrl::TourneyEntrants() >= 0)
        ShowLine(tourneyStatsText, left, top, fmt::format("Entrants: {}", lobby_ctrl::TourneyEntrants()));

    // A box that has risen toward the clock is too low to hold the button under its second line. There the button
    // stands beside the two lower lines, as large as the header's scale makes the tabs under it, its label clear of
    // its edges. It gives those lines their room as far as a line may be narrowed, and they are narrowed beside it
    // rather than all drawn smaller.
    const bool raised = area.y < TOURNEY_BOX_TOP * Main::gameScaleY;
    if (lobby_ctrl::TourneyEntrants() >= 0) {
        double buttonWidth, buttonHeight;
        if (raised) {
            const double linesScale = LinesScale(area, top);
            const double room = area.Bottom() - 2 - (top + linesScale * tourneyCountDownText->th) - 1;
            const double cut =
                std::max(LEAST_TOURNEY_BUTTON_CUT, std::min(lobby_ctrl::HeaderShrink(), room / TOURNEY_BUTTON_HEIGHT));
            double besideWidth = 0;
            for (const auto* line : {&tourneyTitleText, &tourneyStatsText})
                if (*line)
                    besideWidth = std::max(besideWidth, linesScale * (*line)->tw);
            const double lineRoom = area.Right() - 10 - (left + besideWidth + 5);
            buttonWidth = std::clamp(lineRoom, LEAST_SQUEEZE * TOURNEY_BUTTON_WIDTH * cut, TOURNEY_BUTTON_WIDTH * cut);
            buttonHeight = TOURNEY_BUTTON_HEIGHT * cut;
        } else {
            // What the box holds is drawn at its full size, unless the tabs cut the box short: then it shrinks with
            // it, the button no further than its label can be read.
            const double cut = std::max(LEAST_TOURNEY_BUTTON_CUT,
                                        std::min(1.0, area.height / (TOURNEY_BOX_HEIGHT * Main::gameScaleY)));
            buttonWidth = TOURNEY_BUTTON_WIDTH * cut;
            buttonHeight = TOURNEY_BUTTON_HEIGHT * cut;
        }
        if (!gotoTourneyBtn || gotoTourneyBtn->width != buttonWidth || gotoTourneyBtn->height != buttonHeight)
            gotoTourneyBtn.emplace("Tourney Room", buttonWidth, buttonHeight, TOURNEY_BUTTON_FONT_SIZE, TEXT_LAYER);
        gotoTourneyBtn->SetLabelMargin(raised ? RAISED_BUTTON_LABEL_MARGIN : 0);
        gotoTourneyBtn->SetPosition(box->x + box->width - gotoTourneyBtn->width - 10,
                                    box->y + box->height - gotoTourneyBtn->height - 2);
    }
    FitLines(left, top, raised);
}

double CDailyRunoutsBoard::LinesScale(const Rect& box, double top) const {
    return std::clamp((box.Bottom() - top) / (2 * LINE_PITCH + tourneyCountDownText->th), 0.0, 1.0);
}

/// The lines stand 18 apart at their full size, as long as the box holds them: otherwise they close up and shrink
/// together. In a box at its place, the second ends above the button if it reaches over it. A line is narrowed to
/// end inside the box, and before the button where it meets it.
void CDailyRunoutsBoard::FitLines(double left, double top, bool buttonBesideLines) {
    const Rect box{tourneyCountDownBGSprite->x, tourneyCountDownBGSprite->y, tourneyCountDownBGSprite->width,
                   tourneyCountDownBGSprite->height};
    std::optional<Rect> button;
    if (gotoTourneyBtn)
        button = Rect{gotoTourneyBtn->x, gotoTourneyBtn->y, gotoTourneyBtn->width, gotoTourneyBtn->height};
    const double lineHeight = tourneyCountDownText->th;
    double scale = LinesScale(box, top);
    if (!buttonBesideLines && tourneyTitleText && button && left + tourneyTitleText->tw > button->x - 5)
        scale = std::max(0.0, std::min(scale, (button->y + 1 - top) / (LINE_PITCH + lineHeight)));

    const std::array rows{&tourneyCountDownText, &tourneyTitleText, &tourneyStatsText};
    for (size_t row = 0; row < rows.size(); ++row) {
        CRenderText* line = rows[row]->has_value() ? &**rows[row] : nullptr;
        if (!line)
            continue;
        const double y = top + LINE_PITCH * scale * double(row);
        const bool besideButton = button && Meet(y, y + lineHeight * scale, *button);
        line->y = y;
        line->SetScaleToFit(scale, (besideButton ? button->x : box.Right()) - 5 - left, LEAST_SQUEEZE);
        line->Invalidate();
    }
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
        common::CreateGatewayLayer(false);
    }
}

void CDailyRunoutsBoard::MouseMove(double px, double py) {
    if (tourneyCountDownText)
        tourneyCountDownText->MouseMove(px, py);
    if (gotoTourneyBtn)
        gotoTourneyBtn->MouseMove(px, py);
}

} // namespace brisq
