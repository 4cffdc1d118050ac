// The end of a frame and of a match: statistics, summaries, the next frame or the settled bet.

#include "velmo/general/CGameCtrl.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetAward.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CFriendsList.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Lobby.h"
#include "velmo/general/PopUpStack.h"
#include "velmo/general/RulesSnooker.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/uI/MouseCtrl.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisq {
namespace {

constexpr auto RESULT_COLOUR = "994400", HIGH_BREAK_COLOUR = "AA7722";
constexpr int LEAST_ANNOUNCED_BREAK = 50;
constexpr int RESULT_FRAMES = 60;

int WinnerSeat(const wire::GameOver& result) {
    return result.winnerSeatIdx == 0 ? 0 : 1;
}

int LoserSeat(const wire::GameOver& result) {
    return 1 - WinnerSeat(result);
}

std::string NameOf(const wire::GameOver& result, int seat) {
    return result.seats[seat].uid ? result.seats[seat].name : fmt::format("Player {}", seat + 1);
}

bool AtOwnTable(const wire::GameOver& result) {
    return result.tableIdx == common::MyTableIdx();
}

/// The number of the frame just decided, from the table's frames before the result. A frame played out is the last of
/// the frames that the result counts; a concession may hand the winner every frame still needed, so then it is the one
/// after those that the table had.
int DecidedFrame(const wire::GameOver& result, const CTable& before) {
    if (result.conceded)
        return SaturatingAdd(SaturatingAdd(before.racksP1, before.racksP2), 1);
    return SaturatingAdd(result.racksP1, result.racksP2);
}

std::string RackLine(const wire::GameOver& result, int frame) {
    return fmt::format("{} Wins rack {} (Race To {})", NameOf(result, WinnerSeat(result)), frame, result.raceTo);
}

void ApplyStatistics(const wire::GameOver& result) {
    for (const wire::SeatResult& seat : result.seats) {
        if (!seat.uid)
            continue;
        server::Registry().UpdateGameOver(result.tableIdx, seat);
        common::PlayerList()->UpdateRating(*seat.uid);
        common::PlayerList()->UpdateLevel(*seat.uid);
        common::FriendsList()->UpdateRating(*seat.uid);
    }
}

void AnnounceHighBreaks(const wire::GameOver& result) {
    for (const int seat : {WinnerSeat(result), LoserSeat(result)}) {
        const int highBreak = result.seats[seat].highestBreak;
        if (highBreak >= LEAST_ANNOUNCED_BREAK)
            ChatLine(fmt::format("{} just made a High Break of {}, on tbl {}", NameOf(result, seat), highBreak,
                                 result.tableIdx + 1),
                     HIGH_BREAK_COLOUR);
    }
}

void AnnounceRating(const wire::GameOver& result, int seat) {
    const int slot = Main::tableCtrl->GetPlayerIdx(result.tableIdx, seat);
    if (slot == -1)
        return;
    const User& user = server::Registry().users[slot];
    // A lost amount carries its own minus sign.
    const int won = SaturatingSub(user.vcash, user.vcashOld);
    ChatLine(fmt::format("{} -> Rating: {} & vCash: {} ({}{} pts, {}{})", NameOf(result, seat), user.rating,
                         common::VCashFormat(user.vcash), seat == WinnerSeat(result) ? "+" : "",
                         SaturatingSub(user.rating, user.ratingOld), won < 0 ? "" : "+", common::VCashFormat(won)),
             RESULT_COLOUR);
}

void RefreshProfiles(const wire::GameOver& result) {
    const auto played = [&](const std::optional<std::string>& uid) {
        return uid && (uid == result.seats[0].uid || uid == result.seats[1].uid);
    };
    if (lobby_ctrl::ProfileDisp() && played(common::ProfileData().friendUID))
        lobby_ctrl::ProfileDisp()->UpdateStats();
    if (common::ListProfileDisp() && played(common::ProfileData().mouseoverUID))
        common::ListProfileDisp()->UpdateStats();
}

} // namespace

void CGameCtrl::ProcessGameOverReceive(const wire::GameOver& result) {
    if (!CTableCtrl::IsTable(result.tableIdx))
        return;

    ApplyStatistics(result);
    Main::tableCtrl->UpdateTurn(result.tableIdx, result.turn1P);
    const bool matchOver = std::max(result.racksP1, result.racksP2) >= result.raceTo;
    if (matchOver)
        MatchOverReceive(result);
    else
        GameOverReceive(result);

    if (AtOwnTable(result))
        console->drawTable->UpdateTableButtons();
    if (matchOver) {
        CTable& table = Main::tableCtrl->m_tables[result.tableIdx];
        table.racksP1 = table.racksP2 = 0;
    }
    RefreshProfiles(result);
}

void CGameCtrl::GameOverReceive(const wire::GameOver& result) {
    CTable& table = Main::tableCtrl->m_tables[result.tableIdx];
    const int frame = DecidedFrame(result, table);
    Main::tableCtrl->ResetForGameOver(result.tableIdx);
    table.racksP1 = result.racksP1;
    table.racksP2 = result.racksP2;
    AnnounceHighBreaks(result);
    if (!AtOwnTable(result))
        return;

    EndPlay(result);
    ChatLine(RackLine(result, frame), RESULT_COLOUR);
    ShowSecondLine(fmt::format("{} {} ({}) {} {}", NameOf(result, 0), result.racksP1, result.raceTo, result.racksP2,
                               NameOf(result, 1)),
                   SecondLine::UNDER_MAIN, RESULT_FRAMES, 1);
    StartGame(result.tableIdx, result.ridx);
}

void CGameCtrl::MatchOverReceive(const wire::GameOver& result) {
    if (AtOwnTable(result) && Main::TOURNEY_LOBBY)
        Main::STARTBUTTON_ENALBLED = false;
    CTable& table = Main::tableCtrl->m_tables[result.tableIdx];
    const int frame = DecidedFrame(result, table);
    Main::tableCtrl->ResetForMatchOver(result.tableIdx);
    table.racksP1 = result.racksP1;
    table.racksP2 = result.racksP2;
    AnnounceHighBreaks(result);
    if (!AtOwnTable(result))
        return;

    if (server::Registry().Me().seatIdx != -1) {
        CallHostPage("disableBeforeUnload");
        betDlg->_betDisp->SetStatus(true);
    }
    AwardBet(result);
    shotTimer->Stop();
    shotTimer->Show(false);
    EndPlay(result);
    common::PopUps().End({Reason::Kind::MATCH});

    const std::string winner = NameOf(result, WinnerSeat(result));
    if (result.raceTo <= 1) {
        ChatLine("Game Over - " + winner + " Wins!", RESULT_COLOUR);
        ShowSecondLine(winner + " Wins the Game!", SecondLine::WINNER, RESULT_FRAMES, 1);
    } else {
        ChatLine(RackLine(result, frame), RESULT_COLOUR);
        ShowSecondLine(fmt::format("{} Wins the Match {} - {}", winner, std::max(result.racksP1, result.racksP2),
                                   std::min(result.racksP1, result.racksP2)),
                       SecondLine::WINNER, RESULT_FRAMES, 1);
    }
    AnnounceRating(result, WinnerSeat(result));
    AnnounceRating(result, LoserSeat(result));
    // The score panel keeps the final frames until the next match begins.
    if (const auto& rules = Main::tableCtrl->rulesCtrl->rules)
        rules->UpdateScores();
}

/// Puts the cue away, and ends ball in hand and any choice after a foul.
void CGameCtrl::EndPlay(const wire::GameOver& result) {
    common::PopUps().End({Reason::Kind::FRAME});
    console->mouseCtrl->ResetClick();
    UpdateTableText();
    console->drawTable->ToggleBallInHand(false);
    console->drawTable->BallInHandOff();
    if (result.conceded)
        ChatLine(NameOf(result, LoserSeat(result)) + " has Conceded...", RESULT_COLOUR);
}

void CGameCtrl::AwardBet(const wire::GameOver& result) {
    // From the bet to the winner's name, wherever the table's layout puts them.
    const auto course = [this, toFirst = WinnerSeat(result) == 0] {
        const DrawTable& table = *console->drawTable;
        const Point name = toFirst ? Point{table._namePlayer1Xpos, table._namePlayer1Ypos}
                                   : Point{table._namePlayer2Xpos - 40, table._namePlayer2Ypos};
        return std::pair{Point{double(ToInt(betDlg->x + 30)), double(ToInt(betDlg->y + 10))},
                         Point{name.x, name.y - 10}};
    };
    const auto [start, end] = course();
    common::CreateBetAward(Main::tableCtrl->GetBet(result.tableIdx), start.x, start.y, end.x, end.y);
    common::BetAward()->course = course;
}

} // namespace brisq
