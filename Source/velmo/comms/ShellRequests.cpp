// The requests outside the play of a frame: session, chat, account and tables.
#include "velmo/comms/Shell.h"

#include "platform/Timer.h"
#include "velmo/comms/ShellSupport.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/bet/Bets.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/display/widgets/Panel.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/general/PopUpView.h"
#include "velmo/general/TableView.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisq {

using namespace shell;

namespace {

/// The join dialog's types.
enum Approach { FROM_LOBBY, AT_TABLE };

void RefuseSeat(int bet, int seat, Approach approach) {
    const std::string text = fmt::format("You need {} vCash\nto sit at this table.", common::VCashFormat(bet));
    const auto seatButton = [seat]() -> const CButtonRender* { return table_view::SitButton(seat); };
    common::CreateNoticeDlg(text);
    if (approach != AT_TABLE || !seatButton())
        return;

    // Over the seat, wherever the window puts it.
    Panel& notice = popup_view::Notice();
    notice.placeInWindow = [seatButton](Panel& popUp) {
        const CButtonRender* button = seatButton();
        if (!button)
            return;
        // Beside the right-hand seat the seat's place would put half the notice, and its button, off the window.
        const double left = button->x + button->width / 2 - 110, widest = Main::_screenWidth - popUp.Width();
        popUp.MoveTo(std::clamp(left, 0.0, std::max(0.0, widest)), button->y - 64);
    };
    common::KeepInWindow(notice);
}

/// False when a dialog has been opened instead, to refuse the seat or to have its terms confirmed.
bool MayTakeSeat(int tableIdx, int seat, int vcash, Approach approach) {
    constexpr int BET_NEEDING_NO_CONSENT = 200;
    if (Main::TOURNEY_LOBBY || seat == -1)
        return true;

    const int bet = Main::tableCtrl->GetBet(tableIdx);
    const int raceTo = Main::tableCtrl->GetRaceTo(tableIdx);
    if (!bets::MaySit(vcash, bet)) {
        RefuseSeat(bet, seat, approach);
        return false;
    }

    std::string terms;
    if (bet > BET_NEEDING_NO_CONSENT) {
        terms = "Table Bet is " + common::VCashFormat(bet);
        if (approach == AT_TABLE)
            terms += fmt::format(", Race To: {}", raceTo);
        else if (raceTo != 1)
            terms += fmt::format(", RaceTo: {}", raceTo);
    } else if (raceTo > 1) {
        terms = fmt::format("This table is set to Race To: {}", raceTo);
    } else {
        return true;
    }
    common::CreateJoinTableDlg(tableIdx, seat, terms, approach);
    return false;
}

} // namespace

void Shell::SendServerLoginDetails(const std::string& name, const std::string& pass, const std::string& uid,
                                   const std::string& sex, const std::string& pictureURL, int loginType) {
    Send(wire::LoginRequest{Main::VERSION, name, pass, uid, sex, pictureURL, loginType});
}

void Shell::SendServerPing() {
    Send(wire::PingRequest{});
}

void Shell::SendServerClose() {
    Send(wire::CloseRequest{});
}

void Shell::SendServerMsgRoom(const std::string& text, int room, const std::string& colour) {
    if (!ProcessServerMessage(text))
        Send(wire::RoomLineRequest{room, text, colour}, false);
}

void Shell::SendServerMsgIM(const std::string& text, const std::string& uid, const std::string& colour) {
    Send(wire::InstantMessageRequest{uid, text, colour});
}

void Shell::SendServerChangeRoom(int room, const std::string& name) {
    Send(wire::ChangeRoomRequest{room, name});
}

void Shell::SendServerTextColorChange(int colour) {
    Send(wire::TextColourRequest{colour});
}

void Shell::SendServerBlockData(int memberID, bool block) {
    Send(wire::BlockRequest{memberID, block});
}

void Shell::SendServerBounce(std::span<const uint8_t> block) {
    Send(wire::Bounce{{block.begin(), block.end()}});
}

void Shell::SendServerRankDataRequest(const std::string& uid) {
    if (!m_users.Guest(uid))
        Send(wire::AllTimeRanksRequest{uid});
}

void Shell::SendServerPRankDataRequest(const std::string& uid) {
    if (!m_users.Guest(uid))
        Send(wire::WeeklyRanksRequest{uid});
}

void Shell::SendServerTutorialStatus(const std::string& uid, int tutorial, int state) {
    if (!m_users.Guest(uid))
        Send(wire::TutorialRequest{uid, tutorial, state});
}

void Shell::SendServerDailyResultsRequest(const std::string& uid, int first, int count) {
    if (!m_users.Guest(uid))
        Send(wire::DailyResultsRequest{uid, first, count});
}

void Shell::SendServerFriendsRatingsRequest(std::vector<std::string> uids) {
    m_friendUIDs = std::move(uids);
    if (m_friendsTimer && !m_friendsTimer->Running())
        m_friendsTimer->Start();
}

void Shell::OnTimer1Second() {
    constexpr size_t BATCH = 4;
    // Without a connection nothing is counted as asked, so the batch waits for one.
    if (!Main::clientSocket || !bLoggedIn)
        return;
    const bool allSent = m_friendsRequested >= m_friendUIDs.size();
    if (m_firstTimeUser || (allSent && !m_friendUIDs.empty())) {
        m_friendsTimer->Stop();
        Retire(m_friendsTimer);
    } else if (!allSent) {
        wire::FriendsRatingsRequest request;
        request.firstIdx = static_cast<int>(m_friendsRequested);
        while (request.uids.size() < BATCH && m_friendsRequested < m_friendUIDs.size())
            request.uids.push_back(m_friendUIDs[m_friendsRequested++]);
        Send(std::move(request));
    }
}

void Shell::SendServerUpdateStats() {
    Send(wire::UpdateStatsRequest{.vcash = m_users.Me().vcash});
}

void Shell::SendServerChangeCue(int cue, int price, int upgrade) {
    Send(wire::ChangeCueRequest{cue, price, upgrade});
}

void Shell::SendServerChangeCloth(int cloth, int price) {
    Send(wire::ChangeClothRequest{cloth, price});
}

void Shell::SendServerSetup(int options) {
    Send(wire::SetupRequest{options, MyTableIdx()});
}

void Shell::SendServerNewFeaturesData() {
    Send(wire::NewFeaturesRequest{m_users.Me().newfeatures});
}

void Shell::SendServerAwardRedeemed(int awardID) {
    Send(wire::AwardRedeemedRequest{awardID});
}

void Shell::SendServerAvatarData(int avatarData) {
    Send(wire::AvatarRequest{avatarData});
}

template <class Request>
void Shell::SendSeatRequest(Request request) {
    // The answer to a join is followed by the change of screen, which may take some frames.
    if (m_seatRequestSent || game::JoiningTable())
        return;
    Send(std::move(request));
    m_seatRequestSent = true;
}

void Shell::SendServerTableJoin(int tableIdx, int seat, bool check) {
    if (bLoggedIn && (!check || MayTakeSeat(tableIdx, seat, m_users.GetMyVCash(), FROM_LOBBY)))
        SendSeatRequest(wire::JoinRequest{MyUid(), tableIdx, seat});
}

void Shell::SendServerTableSit(int seat, int tableIdx, bool check) {
    if (bLoggedIn && (!check || MayTakeSeat(tableIdx, seat, m_users.GetMyVCash(), AT_TABLE)))
        SendSeatRequest(wire::SitRequest{MyUid(), tableIdx, seat});
}

void Shell::SendServerTableStand(int seat, int tableIdx) {
    Send(wire::StandRequest{MyUid(), tableIdx, seat});
}

void Shell::SendServerTableExit() {
    Send(wire::ExitRequest{MyUid(), m_users.TableIdx(MyUid())});
}

void Shell::SendServerTableDetails(int tableIdx, bool callShots, int raceTo, int gameType, int tableType) {
    if (tableIdx != -1)
        Send(wire::TableDetailsRequest{tableIdx, callShots, raceTo, gameType, tableType});
}

void Shell::SendServerTableSecurity(int tableIdx, int security) {
    Send(wire::TableSecurityRequest{tableIdx, security});
}

void Shell::SendServerPlayerInvite(int tableIdx, int seat, const std::string& uid) {
    Send(wire::InviteRequest{tableIdx, seat, uid});
}

void Shell::SendServerSearchStatus(int status) {
    Send(wire::SearchStatusRequest{status});
}

void Shell::SendServerFindGame() {
    Send(wire::FindGameRequest{});
}

} // namespace brisq
