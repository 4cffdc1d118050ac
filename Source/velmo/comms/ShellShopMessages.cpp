// The server's messages about purchases, rankings and boards.
#include "velmo/comms/Shell.h"

#include "velmo/comms/ShellSupport.h"
#include "velmo/comms/wire/ShopMessages.h"
#include "velmo/display/cueChanger/CueCatalogue.h"
#include "velmo/general/Lobby.h"
#include "velmo/general/LobbyView.h"
#include "velmo/general/ShopView.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

namespace brisq {

using namespace shell;

namespace {

void ShopLine(const std::string& text) {
    ChatLine(text, "DD4400");
}

/// Cents as units, in their shortest decimal form: 250 gives 2.5.
std::string Units(int cents) {
    return NumberText(cents / 100.0);
}

/// A price below 1 is a selection, and a negative item a refusal.
void Settle(User& user, int item, int price, int inventory) {
    if (price < 1 || item < 0)
        return;
    user.inventory = inventory;
    user.vcash = SaturatingSub(user.vcash, price);
}

void ReportCuePurchase(const wire::CueChanged& message, const Users& users) {
    const std::string name = shop_view::CueName(message.cueidx);
    const std::string balance = "You now have " + common::VCashFormat(users.GetMyVCash()) + " vCash";
    const auto upgraded = [&](const char* what, int level) {
        ShopLine(fmt::format("{}{}{}. {}", name, what, level + 1, balance));
    };
    const CueLevels levels = CueLevels::Decode(users.GetCueDataLevelMyself(message.cueidx));
    switch (message.upgrade) {
    case wire::UPGRADE_NONE:
        ShopLine(fmt::format("{} cue Purchased for {} vCash. {}", name,
                             common::VCashFormat(shop_view::CuePrice(message.cueidx)), balance));
        return ShopLine(name + " cue Selected");
    case wire::UPGRADE_POWER:
        return upgraded(" cue Power Upgraded to level ", levels.power);
    case wire::UPGRADE_SPIN:
        return upgraded(" cue Spin Upgraded to level ", levels.side);
    case wire::UPGRADE_ACCURACY:
        return upgraded(" cue Accuracy Upgraded to level ", levels.accuracy);
    default:
        return;
    }
}

} // namespace

void Shell::On(const wire::CueChanged& message) {
    const int slot = m_users.GetUserIdxFromUID(message.uid);
    if (slot == -1)
        return;
    User& user = m_users.users[slot];
    const int cue = message.cueidx;
    Settle(user, cue, message.price, message.inventory);
    user.cuedatalevels = message.cuedatalevels;
    m_users.ChangeCue(slot, cue);
    lobby_view::UpdatePlayer(message.uid);
    if (slot != 0 || user.tableIdx != MyTableIdx())
        return;

    if (cue < 0 && message.price >= 1) {
        return ShopLine(fmt::format("You don't have enough Virtual Cash ({} vCash is required to purchase {} cue)",
                                    common::VCashFormat(message.price), shop_view::CueName(cue)));
    }
    if (cue < 0 || cue >= MAX_CUES)
        return;
    shop_view::SelectCue(cue);
    if (message.price < 1)
        return ShopLine(shop_view::CueName(cue) + " cue Selected");
    ReportCuePurchase(message, m_users);
    lobby_view::PlayCoins();
}

void Shell::On(const wire::ClothChanged& message) {
    const int slot = m_users.GetUserIdxFromUID(message.uid);
    if (slot == -1)
        return;
    User& user = m_users.users[slot];
    const int cloth = message.clothidx;
    Settle(user, cloth, message.price, message.inventory);
    m_users.ChangeCloth(slot, cloth);
    lobby_view::UpdatePlayer(message.uid);
    if (slot != 0 || user.tableIdx != MyTableIdx())
        return;

    if (cloth < 0 && message.price >= 1) {
        // A refusal does not say which cloth it is about.
        return ShopLine("You don't have enough Virtual Cash ($" + Units(message.price) +
                        " vCash is required to purchase  cloth)");
    }
    if (cloth < 0 || cloth >= shop_view::ClothCount())
        return;
    shop_view::SelectCloth(cloth);
    const std::string_view name = shop_view::ClothName(cloth);
    if (message.price < 1)
        return ShopLine(fmt::format("{} cloth Selected", name));
    ShopLine(std::string(name) + " cloth Purchased for $" + Units(shop_view::ClothPrice(cloth)) +
             " vCash. You now have $" + Units(user.vcash) + " vCash");
    lobby_view::PlayCoins();
}

void Shell::On(const wire::AllTimeRanks& ranks) {
    lobby_view::ShowRankings(ranks, [this, ranks] { On(ranks); });
}

void Shell::On(const wire::WeeklyRanks& ranks) {
    lobby_view::ShowRankings(ranks, m_users.Me().name, m_users.GetMyRatingProv(), [this, ranks] { On(ranks); });
}

void Shell::On(const wire::DailyBoard& board) {
    if (board.announce && !board.rows.empty()) {
        const wire::RankRow& best = board.rows.front();
        ChatLine(fmt::format("{} has the highest Break today of '{}'", best.name, best.value), "C66B00");
    }
    std::vector<std::string> names;
    std::vector<int> breaks;
    for (const wire::RankRow& row : board.rows) {
        names.push_back(row.name);
        breaks.push_back(row.value);
    }
    lobby_view::SetDailyLeaders(names, breaks);
}

void Shell::On(const wire::DailyResults& results) {
    std::vector<DailyResult> rows;
    for (const auto& row : results.rows)
        rows.push_back({row.name, row.score, row.uid});
    common::UpdateDailyResultsData(std::move(rows));
    common::CreateChallengeLeaderBoard();
}

void Shell::On(const wire::FriendsRatings& message) {
    int tile = message.firstIdx;
    for (const int rating : message.ratings) {
        if (rating != 0)
            lobby_view::SetFriendRating(tile, rating);
        tile = SaturatingAdd(tile, 1);
    }
}

void Shell::On(const wire::TourneyData& tourney) {
    lobby_ctrl::ProcessTourneyData(tourney.tid, tourney.startTime, tourney.tourneyName, tourney.entrants);
}

} // namespace brisq
