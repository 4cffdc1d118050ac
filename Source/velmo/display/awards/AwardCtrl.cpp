#include "velmo/display/awards/AwardCtrl.h"

#include "velmo/general/Common.h"

#include <algorithm>

namespace brisq {

void AwardCtrl::Add(int type, int amount, std::string message, int awardId) {
    const bool waiting = std::ranges::find(awards, awardId, &AwardObj::award_id) != awards.end();
    if (type >= 0 && type < PRIZE_TOTAL && !waiting && awards.size() < MAX_WAITING)
        awards.push_back({type, amount, std::move(message), awardId});
}

void AwardCtrl::Process() {
    // Over the cloth a chest would hide balls and take the presses meant for them.
    if (awards.empty() || common::AwardOpen() || !common::InLobby())
        return;
    const AwardObj& award = awards.back();
    common::CreateAward(award.type, award.amount, award.message, award.award_id);
    awards.pop_back();
}

void AwardCtrl::PutBack(int type, int amount, std::string message, int awardId) {
    // A log-in since it was opened may have listed it again, and it is to be redeemed once.
    std::erase_if(awards, [&](const AwardObj& award) { return award.award_id == awardId; });
    awards.push_back({type, amount, std::move(message), awardId});
}

} // namespace brisq
