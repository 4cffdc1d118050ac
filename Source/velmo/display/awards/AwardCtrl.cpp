#include "velmo/display/awards/AwardCtrl.h"

#include "Main.h"
#include "velmo/general/CCommonCtrl.h"

#include <algorithm>

namespace brisq {

void AwardCtrl::Add(int type, int amount, std::string message, int awardId) {
    const bool waiting = std::ranges::find(awards, awardId, &AwardObj::award_id) != awards.end();
    if (type >= 0 && type < PRIZE_TOTAL && !waiting && awards.size() < MAX_WAITING)
        awards.push_back({type, amount, std::move(message), awardId});
}

void AwardCtrl::Process() {
    if (awards.empty() || Main::commonCtrl->awardDlg)
        return;
    const AwardObj& award = awards.back();
    Main::commonCtrl->CreateAward(award.type, award.amount, award.message, award.award_id);
    awards.pop_back();
}

} // namespace brisq
