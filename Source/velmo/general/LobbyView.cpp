#include "velmo/general/LobbyView.h"

#include "velmo/comms/wire/ShopMessages.h"
#include "velmo/display/adverts/CDailyRunoutsBoard.h"
#include "velmo/display/adverts/ProvisRankings.h"
#include "velmo/display/adverts/Rankings.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CFriendsList.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/general/Common.h"
#include "velmo/general/Lobby.h"
#include "velmo/util/Numbers.h"

#include "Main.h"

namespace brisq::lobby_view {

namespace {

CPlayerList& Players() {
    return *common::PlayerList();
}

CTableList& Tables() {
    return *lobby_ctrl::TableList();
}

void AddRanks(auto& dialog, const wire::RankList& ranks) {
    int rank = ranks.offset;
    for (const wire::RankRow& row : ranks.rows) {
        rank = SaturatingAdd(rank, 1);
        dialog.Add(rank, row.name, row.value, rank == ranks.myRank);
    }
}

} // namespace

void AddPlayer(const std::string& uid, int socketIdx, const std::string& name, int rating, int vCash, int level,
               const std::string& sex, const std::string& pictureUrl, int tableIdx) {
    Players().Add(uid, socketIdx, name, rating, vCash, level, sex, pictureUrl, tableIdx);
}

void SetPlayerPicture(const std::string& uid, const std::string& url, const std::string& bigUrl) {
    Players().UpdateImageUrl(uid, url, bigUrl);
}

void RemovePlayer(const std::string& uid) {
    Players().Remove(uid);
}

void RemoveAllPlayers() {
    Players().RemoveAll();
}

void UpdatePlayer(const std::string& uid) {
    Players().UpdateRating(uid);
}

void UpdatePlayerAvatar(const std::string& uid) {
    Players().UpdateAvatar(uid);
}

void RedrawPlayers() {
    Players().Invalidate();
}

void PlayCoins() {
    CPlayerList::PlayCoinsSFX();
}

void ResetTables() {
    Tables().ResetAll();
}

void ListAllTables() {
    Tables().ResetAll();
    Tables().UpdateAllTables();
    Tables().RefreshAll();
}

void RefreshTable(int tableIdx) {
    Tables().RefreshTable(tableIdx);
}

void SeatTable(int tableIdx, std::optional<std::string> uid1, std::optional<std::string> uid2) {
    Tables().UpdateTableList(tableIdx, std::move(uid1), std::move(uid2));
}

void EnableTourneyButtons(bool enable) {
    if (CLobbyProfileDisp* panel = lobby_ctrl::ProfileDisp())
        panel->TourneyLobbyEnableButtons(enable);
}

void ShowProfile() {
    if (CLobbyProfileDisp* panel = lobby_ctrl::ProfileDisp()) {
        panel->UpdateProfileImage();
        panel->UpdateStats();
    }
}

void UpdateProfileStats() {
    if (CLobbyProfileDisp* panel = lobby_ctrl::ProfileDisp())
        panel->UpdateStats();
}

void SetBlockLabel(std::string_view label) {
    if (CListProfileDisp* panel = common::ListProfileDisp())
        panel->UpdateBlockedBtnLabel(label);
}

void Converse(std::string_view uid, std::string_view text, std::string_view colour, int size) {
    CIMCtrl& conversations = *common::IMCtrl();
    conversations.Message(conversations.GetIdx(uid), text, colour, size);
}

void SetFriendRating(int tile, int rating) {
    common::FriendsList()->UpdateRatingByIdx(tile, rating);
}

void ShowRankings(const wire::AllTimeRanks& ranks, std::function<void()> again) {
    common::CreateRankingsDlg();
    AddRanks(*common::RankingsDlg(), ranks);
    common::RankingsDlg()->reopen = [again = std::move(again)](Panel&) -> Panel* {
        again();
        return common::RankingsDlg();
    };
}

void ShowRankings(const wire::WeeklyRanks& ranks, std::string_view myName, int myProvisionalRating,
                  std::function<void()> again) {
    constexpr int FIRST_UNLISTED_RANK = 20;
    common::CreateProvisionalRankingsDlg();
    ProvisRankings& dialog = *common::ProvisionalRankingsDlg();
    AddRanks(dialog, ranks);
    const int64_t myRow = int64_t{ranks.myRank} - ranks.offset - 1;
    const bool listed = myRow >= 0 && myRow < std::ssize(ranks.rows);
    if (ranks.myRank >= FIRST_UNLISTED_RANK && !listed)
        dialog.Add(ranks.myRank, myName, myProvisionalRating, true);
    dialog.reopen = [again = std::move(again)](Panel&) -> Panel* {
        again();
        return common::ProvisionalRankingsDlg();
    };
}

void SetLobbyName(std::string_view name) {
    lobby_ctrl::DailyRunoutsBoard()->UpdateLobbyName(name);
}

void SetDailyLeaders(const std::vector<std::string>& names, const std::vector<int>& breaks) {
    lobby_ctrl::DailyRunoutsBoard()->UpdateLeaderBoard(names, breaks);
}

} // namespace brisq::lobby_view
