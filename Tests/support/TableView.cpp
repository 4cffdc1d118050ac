#include "support/TableView.h"

#include "Main.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/hud/CScoreStats.h"
#include "velmo/display/hud/DrawSnookerStats.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/rules/Referee.h"

#include <fmt/ranges.h>

#include <ostream>

namespace brisq::test {

namespace {

int BallOn(const DrawSnookerStats& strip) {
    int ballOn = physics::NO_BALL;
    for (int colour = physics::RED; colour <= physics::BLACK; ++colour)
        if (const auto& icon = strip.ballsRSprite[colour]; icon && icon->IsDrawn())
            ballOn = ballOn == physics::NO_BALL ? colour : rules::ANY_COLOUR;
    return ballOn;
}

std::string Shown(const CRenderText& text) {
    return text.IsDrawn() ? text.str : "";
}

Standing ReadStanding(const Console& console, const CTable& table) {
    const DrawTable& drawn = *console.drawTable;
    const CScoreStats::Side &first = drawn._scoreStats->player1, &second = drawn._scoreStats->player2;
    Standing standing{.inPlay = table.BothPressedStart() || table.IsPractice(),
                      .shots = table.SimEndIdx,
                      .turn = drawn.imgTurnP1.IsDrawn()   ? 0
                              : drawn.imgTurnP2.IsDrawn() ? 1
                                                          : -1,
                      .ballOn = BallOn(*drawn.drawSnookerStats),
                      .scores = {std::stoi(first.score.str), std::stoi(second.score.str)},
                      .frames = {std::stoi(first.racks.str), std::stoi(second.racks.str)},
                      .breaks = {Shown(first.currentBreak), Shown(second.currentBreak)},
                      .snookers = {Shown(first.snookersReq), Shown(second.snookersReq)}};
    for (const auto& ball : console.balls)
        if (ball->OnTable())
            standing.balls.push_back({ball->m_idx, float(ball->m_P.x), float(ball->m_P.y)});
    return standing;
}

} // namespace

TableView TableView::Take() {
    TableView view{.loggedIn = Main::clientShell && Main::clientShell->bLoggedIn};
    if (!view.loggedIn || Main::commonCtrl->InLobby())
        return view;

    const Console& console = *Main::gameCtrl->console;
    view.tableIdx = Main::commonCtrl->myTableIdx;
    view.seat = Main::clientShell->m_users.Me().seatIdx;
    view.rolling = console.SimStage == Console::SIM_RUNNING;
    view.unjudged = console.SimStage != Console::SIM_IDLE;
    view.ballInHand = console.bBallInHand;
    view.foulDialog = Main::commonCtrl->foulMissDlg != nullptr;
    view.timeUpDialog = Main::commonCtrl->foulDlg != nullptr;
    view.standing = ReadStanding(console, *Main::tableCtrl->ShownTable());
    return view;
}

std::ostream& operator<<(std::ostream& out, const Standing& standing) {
    out << fmt::format("in play {}, shot {}, turn {}, ball on {}, scores {}, frames {}, breaks {}, snookers {}, balls",
                       standing.inPlay, standing.shots, standing.turn, standing.ballOn, standing.scores,
                       standing.frames, standing.breaks, standing.snookers);
    for (const Standing::Ball& ball : standing.balls)
        out << fmt::format(" {}:{},{}", ball.slot, ball.x, ball.y);
    return out;
}

std::ostream& operator<<(std::ostream& out, const TableView& view) {
    return out << fmt::format("table {}, seat {}, rolling {}, unjudged {}, ", view.tableIdx, view.seat, view.rolling,
                              view.unjudged)
               << view.standing;
}

} // namespace brisq::test
