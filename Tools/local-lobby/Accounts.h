#pragma once

#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/UserMessages.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brisq::lobby {

/// What is remembered about a player, for as long as the program runs.
struct Account {
    wire::UserDetails details;
    int options = 136; ///< Graphics detail 2 and the advance control type.
    int textColour = 0xFFFFFF;
    std::set<int> blocked; ///< Member ids.
    std::vector<wire::Award> awards;
    int challengeBreak = 0; ///< The best.
    bool banned = false, muted = false;

    /// The answers are refusals unless the player owns the item or can pay for it out of what bets do not hold.
    /// The lobby's prices hold.
    wire::CueChanged ChangeCue(const wire::ChangeCueRequest& request, int held = 0);
    wire::ClothChanged ChangeCloth(const wire::ChangeClothRequest& request, int held = 0);
    /// False when there is no such award, or it has been redeemed.
    bool Redeem(int awardId);
    void RecordBreak(int points);

private:
    bool Pay(int price, int held);
};

/// The accounts of all lobbies. They never move, so references to them stay good.
class Accounts {
public:
    /// The account of that uid, opened now if need be.
    Account& Open(const wire::LoginRequest& request, bool keepGuests, std::optional<int64_t> nowMs = {});
    /// By uid or by name.
    Account* Find(const std::string& key);
    Account* FindMember(int memberId);
    /// Those with a score above 0, the highest first.
    std::vector<const Account*> Ranked(int (*score)(const Account&)) const;

private:
    std::string DistinctName(const std::string& wanted);

    std::map<std::string, Account> m_accounts;
};

/// Moves ratings, records and the bet from the loser of a match to its winner.
void SettleMatch(Account& winner, Account& loser, int bet);

/// Milliseconds since 1970, as the messages carry them, `daysFromNow` after `nowMs` (the system's clock when absent).
float TimeStamp(std::optional<int64_t> nowMs, double daysFromNow = 0);

} // namespace brisq::lobby
