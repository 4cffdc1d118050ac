#include "local-lobby/Accounts.h"

#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace brisq::lobby {

namespace {

// Prices are cents.
constexpr int CUE_PRICES[] = {0,     3000,  4000,  4000,  5000,  5000,  8000,  10000,
                              15000, 15000, 15000, 15000, 15000, 25000, 50000, 50000};
constexpr int UPGRADE_PRICES[] = {5000, 20000, 100000}; // By the level reached so far. Spin costs a fifth.
constexpr int CLOTH_PRICE = 5000, CLOTHS = 10, FIRST_CLOTH_BIT = 16;
constexpr int CUES_PER_WORD = 5;

constexpr int LOGIN_GUEST = 0, LOGIN_FULL = 1;
constexpr int START_VCASH = 10000, WELCOME_PRIZE = 500;
constexpr int MAX_NAME = 32, MAX_PICTURE_ADDRESS = 256;
constexpr int WEEKLY_RATING_UNIT = 256;

} // namespace

float TimeStamp(std::optional<int64_t> nowMs, double daysFromNow) {
    using namespace std::chrono;
    const double now =
        nowMs ? double(*nowMs) : duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    return float(now + daysFromNow * 24 * 3600 * 1000);
}

bool Account::Pay(int price, int held) {
    if (details.vcash - held < price)
        return false;
    details.vcash -= price;
    return true;
}

wire::CueChanged Account::ChangeCue(const wire::ChangeCueRequest& request, int held) {
    const int cue = request.cueidx, upgrade = request.upgrade;
    const auto answer = [&](int cueidx, int price) {
        return wire::CueChanged{details.uid, cueidx, price, details.inventory, upgrade, details.cuedatalevels};
    };
    if (cue < 0 || cue >= int(std::size(CUE_PRICES)))
        return answer(-1, 0);
    const bool owned = (details.inventory >> cue & 1) != 0;

    int price = 0;
    if (upgrade == wire::UPGRADE_NONE) {
        price = owned ? 0 : CUE_PRICES[cue];
        if (!Pay(price, held))
            return answer(-1, price);
        details.inventory |= 1 << cue;
    } else {
        if (!owned || upgrade < wire::UPGRADE_POWER || upgrade > wire::UPGRADE_ACCURACY)
            return answer(-1, 0);
        int32_t& levels = details.cuedatalevels[cue / CUES_PER_WORD];
        const int shift = 6 * (cue % CUES_PER_WORD) + 2 * upgrade, level = levels >> shift & 3;
        if (level == int(std::size(UPGRADE_PRICES)))
            return answer(-1, 0);
        price = UPGRADE_PRICES[level] / (upgrade == wire::UPGRADE_SPIN ? 5 : 1);
        if (!Pay(price, held))
            return answer(-1, price);
        levels += 1 << shift;
    }
    details.cueidx = cue;
    return answer(cue, price);
}

wire::ClothChanged Account::ChangeCloth(const wire::ChangeClothRequest& request, int held) {
    const int cloth = request.clothidx;
    if (cloth < 0 || cloth >= CLOTHS)
        return {details.uid, -1, 0, details.inventory};
    const int bit = 1 << (FIRST_CLOTH_BIT + cloth), price = details.inventory & bit ? 0 : CLOTH_PRICE;
    if (!Pay(price, held))
        return {details.uid, -1, price, details.inventory};
    details.inventory |= bit;
    details.clothidx = cloth;
    return {details.uid, cloth, price, details.inventory};
}

bool Account::Redeem(int awardId) {
    const auto award = std::ranges::find(awards, awardId, &wire::Award::id);
    if (award == awards.end())
        return false;
    details.vcash += award->amount;
    awards.erase(award);
    return true;
}

void Account::RecordBreak(int points) {
    details.highestBreak = std::max(details.highestBreak, points);
    details.ratingProv = details.rating * WEEKLY_RATING_UNIT + std::min(details.highestBreak, WEEKLY_RATING_UNIT - 1);
    int32_t* const counters[] = {&details._50s, &details._60s, &details._70s,
                                 &details._80s, &details._90s, &details._100s};
    if (points >= 50)
        ++*counters[std::min(points, 100) / 10 - 5];
    details._147s += points >= 147;
}

void SettleMatch(Account& winner, Account& loser, int bet) {
    wire::UserDetails &won = winner.details, &lost = loser.details;
    constexpr double MOST_POINTS = 32;
    const int points = std::max(1, ToInt(MOST_POINTS / (1 + std::pow(10, (won.rating - lost.rating) / 400.0))));
    won.rating += points;
    won.highestRating = std::max(won.highestRating, won.rating);
    lost.rating = std::max(0, lost.rating - points);

    const int stake = std::min(bet, lost.vcash);
    won.vcash += stake;
    lost.vcash -= stake;

    ++won.wins;
    won.highestStreak = std::max(won.highestStreak, ++won.streak);
    ++lost.losses;
    lost.streak = 0;
}

Account& Accounts::Open(const wire::LoginRequest& request, bool keepGuests, std::optional<int64_t> nowMs) {
    if (const auto known = m_accounts.find(request.uid); known != m_accounts.end())
        return known->second;

    Account account;
    wire::UserDetails& details = account.details;
    details.uid = request.uid;
    details.name = DistinctName(request.name.empty() ? "Player" : utf8::Left(request.name, MAX_NAME));
    details.db_memberID = int(m_accounts.size()) + 1;
    details.sex = request.sex == "female" ? "female" : "male";
    details.picture = request.picture.size() <= MAX_PICTURE_ADDRESS ? request.picture : "";
    details.loginType = keepGuests ? request.loginType : LOGIN_FULL;
    details.inventory = 1 | 1 << FIRST_CLOTH_BIT;
    account.RecordBreak(0);
    if (details.loginType != LOGIN_GUEST) {
        details.level = 5;
        details.vcash = START_VCASH;
        details.expirationts = TimeStamp(nowMs, 30);
        account.awards.push_back({details.db_memberID, 0, WELCOME_PRIZE, "Welcome to the club!"});
    }
    return m_accounts.emplace(request.uid, std::move(account)).first->second;
}

std::string Accounts::DistinctName(const std::string& wanted) {
    std::string name = wanted;
    for (int number = 2; Find(name) || name == "empty"; ++number)
        name = fmt::format("{} {}", wanted, number);
    return name;
}

Account* Accounts::Find(const std::string& key) {
    for (auto& [uid, account] : m_accounts)
        if (uid == key || account.details.name == key)
            return &account;
    return nullptr;
}

Account* Accounts::FindMember(int memberId) {
    for (auto& [uid, account] : m_accounts)
        if (account.details.db_memberID == memberId)
            return &account;
    return nullptr;
}

std::vector<const Account*> Accounts::Ranked(int (*score)(const Account&)) const {
    std::vector<const Account*> ranked;
    for (const auto& [uid, account] : m_accounts)
        if (score(account) > 0)
            ranked.push_back(&account);
    std::ranges::stable_sort(ranked, std::greater(), [score](const Account* account) { return score(*account); });
    return ranked;
}

} // namespace brisq::lobby
