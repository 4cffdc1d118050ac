#pragma once

#include <string>
#include <vector>

namespace brisq {

enum PrizeType { PRIZE_VIRTUAL_CASH, PRIZE_MEMBERSHIP_DAYS, PRIZE_CASH, PRIZE_TOTAL };

/// The awards that wait to be shown as prize chests, one at a time and the newest first.
class AwardCtrl {
public:
    static constexpr size_t MAX_WAITING = 100;

    /// An award of an unknown type is dropped, and so is one that is already waiting or beyond MAX_WAITING: a server
    /// lists every award still to be opened at each log-in.
    void Add(int type, int amount, std::string message, int awardId);
    /// Has the common controller open the next chest, unless one is open or the table screen is up.
    void Process();
    /// A chest taken down before it was pressed, to be opened next.
    void PutBack(int type, int amount, std::string message, int awardId);

private:
    struct AwardObj {
        int type = 0, amount = 0;
        std::string message;
        int award_id = 0;
    };

    std::vector<AwardObj> awards;
};

} // namespace brisq
