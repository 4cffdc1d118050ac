#pragma once

#include "velmo/comms/wire/Codec.h"

/// From the server: purchases, rankings and boards.
namespace brisq::wire {

enum CueUpgrade : int32_t { UPGRADE_POWER, UPGRADE_SPIN, UPGRADE_ACCURACY, UPGRADE_NONE = 999 };

struct CueChanged {
    static constexpr int ID = mSG_GAME_CHANGE_CUE_RECEIVE;
    std::string uid;
    int32_t cueidx = 0; ///< Negative: the purchase was refused.
    int32_t price = 0;  ///< Cents, which the client takes off the balance; below 1 for a selection.
    int32_t inventory = 0;
    int32_t upgrade = UPGRADE_NONE;
    std::array<int32_t, 4> cuedatalevels{};

    void Fields(auto& io) { io(uid, cueidx, price, inventory, upgrade, cuedatalevels); }
};

/// Its fields mean what they do for a cue.
struct ClothChanged {
    static constexpr int ID = mSG_GAME_CHANGE_CLOTH_RECEIVE;
    std::string uid;
    int32_t clothidx = 0, price = 0, inventory = 0;

    void Fields(auto& io) { io(uid, clothidx, price, inventory); }
};

struct RankRow {
    std::string name;
    int32_t value = 0;

    void Fields(auto& io) { io(name, value); }
};

struct RankList {
    int32_t offset = 0; ///< The first row's rank, less 1.
    int32_t myRank = 0;
    std::vector<RankRow> rows;

    void Fields(auto& io) { io(offset, myRank, rows); }
};

struct AllTimeRanks : RankList {
    static constexpr int ID = mSG_RANK_DATA_RECEIEVE;
};

/// Each value is the weekly rating x 256 + the week's high break.
struct WeeklyRanks : RankList {
    static constexpr int ID = mSG_PRANK_DATA_RECEIEVE;
};

/// The lobby's board of the day's breaks.
struct DailyBoard {
    static constexpr int ID = mSG_DAILYHIGHBREAKS_DATA_RECEIEVE;
    bool announce = false; ///< The first row is told in the chat.
    std::vector<RankRow> rows;

    void Fields(auto& io) {
        const int32_t count = io.Count(rows);
        io(announce);
        io.Rows(rows, count);
    }
};

/// The daily challenge's leader board.
struct DailyResults {
    static constexpr int ID = mSG_DAILY_RESULTS_RECEIVE;
    struct Row {
        std::string name;
        int32_t score = 0;
        std::string uid;

        void Fields(auto& io) { io(name, score, uid); }
    };
    int32_t spare = 0;
    std::vector<Row> rows;

    void Fields(auto& io) { io(spare, rows); }
};

struct FriendsRatings {
    static constexpr int ID = mSG_FRIENDS_RATING_RECEIVE;
    int32_t firstIdx = 0;         ///< As in the request.
    std::vector<int32_t> ratings; ///< 0 for a friend who has none.

    void Fields(auto& io) {
        const int32_t count = io.Count(ratings);
        io(firstIdx);
        io.Rows(ratings, count);
    }
};

} // namespace brisq::wire
