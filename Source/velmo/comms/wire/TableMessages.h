#pragma once

#include "velmo/comms/wire/Codec.h"

/// From the server: who is at which table, and how the tables are set up. Seats are 0 and 1; -1 is a watcher.
namespace brisq::wire {

/// Stands for "no one" in place of a uid or a name.
constexpr std::string_view NOBODY = "empty";

struct TableJoin {
    static constexpr int ID = mSG_TABLE_JOIN_RECEIVE;
    std::string uid;
    int32_t tableIdx = 0, seatIdx = -1;
    std::string host_uid;
    bool pressedStartP1 = false, pressedStartP2 = false;

    void Fields(auto& io) { io(uid, tableIdx, seatIdx, host_uid, pressedStartP1, pressedStartP2); }
};

/// Frees no seat: a TableStand comes first for that.
struct TableExit {
    static constexpr int ID = mSG_TABLE_EXIT_RECEIVE;
    int32_t tableIdx = 0;
    std::optional<std::string> host_uid; ///< The host afterwards.
    std::vector<std::string> uids;       ///< Who left.

    void Fields(auto& io) {
        io(tableIdx);
        io.TextOr(host_uid, NOBODY);
        io(uids);
    }
};

struct TableSit {
    static constexpr int ID = mSG_TABLE_SIT_RECEIVE;
    std::string uid;
    int32_t tableIdx = 0, seatIdx = 0;

    void Fields(auto& io) { io(uid, tableIdx, seatIdx); }
};

struct TableStand {
    static constexpr int ID = mSG_TABLE_STAND_RECEIVE;
    static constexpr int32_t MAX_DISCONNECTIONS = 3;
    std::string uid;
    int32_t tableIdx = 0, seatIdx = 0;
    int32_t disconnections = 0; ///< In a running game, 0 and MAX_DISCONNECTIONS concede it; otherwise it waits.
    std::string name;

    void Fields(auto& io) { io(uid, tableIdx, seatIdx, disconnections, name); }
};

struct JoinRefused {
    static constexpr int ID = mSG_TABLE_JOINFAIL_RECEIVE;
    enum Reason : int32_t {
        SEAT_TAKEN,
        TABLE_FULL,
        FAILED,
        NO_FREE_TABLE,
        GAME_IN_PROGRESS,
        PRIVATE_TABLE,
        SEAT_RESERVED,
        PRACTICE_TABLE,
        SEAT_1_TAKEN,
        SEAT_2_TAKEN,
    };
    std::string uid;
    int32_t reason = FAILED;

    void Fields(auto& io) { io(uid, reason); }
};

struct SitRefused {
    static constexpr int ID = mSG_TABLE_SITFAIL_RECEIVE;
    enum Reason : int32_t { GAME_IN_PROGRESS = -3, SEAT_RESERVED, SEAT_TAKEN, FAILED };
    std::string uid;
    int32_t tableIdx = 0;
    int32_t reason = FAILED;

    void Fields(auto& io) { io(uid, tableIdx, reason); }
};

/// One table, as a TableGroup lists it.
struct TableState {
    int32_t tableIdx = 0;
    bool practice = false, callshots = false;
    int32_t raceTo = 1, racksP1 = 0, racksP2 = 0;
    int32_t challenge = 0, gameType = 0, tableType = 1;
    bool turn1P = true;
    bool pressedStartP1 = false, pressedStartP2 = false;
    std::optional<std::string> seat1P_uid, seat2P_uid, host_uid;
    std::optional<std::string> name1, name2; ///< Who started the running game.
    bool bPracticePressed = false;           ///< Practice has just been started or ended.
    int32_t bet = 0, tableSecurity = 0;
    int32_t shotClock = 0; ///< Seconds for a shot at this table; 0 leaves it to the client.

    void Fields(auto& io) {
        io(tableIdx);
        SetupFields(io);
        io(bet, tableSecurity, shotClock);
    }

    void SetupFields(auto& io) {
        io(practice, callshots, raceTo, racksP1, racksP2, challenge, gameType, tableType);
        io(turn1P, pressedStartP1, pressedStartP2);
        for (auto* text : {&seat1P_uid, &seat2P_uid, &host_uid, &name1, &name2})
            io.TextOr(*text, NOBODY);
        io(bPracticePressed);
    }
};

/// Racks the balls again for everyone at that table.
struct TableDetails {
    static constexpr int ID = mSG_TABLE_DETAILS_RECEIVE;
    TableState table;
    int32_t ridx = 0;          ///< Where the rack starts in the jitter table that all clients share.
    bool bJustChanged = false; ///< Has "Table Setup Changed!" printed.

    void Fields(auto& io) {
        io(table.tableIdx, ridx);
        table.SetupFields(io);
        io(bJustChanged, table.bet, table.tableSecurity, table.shotClock);
    }
};

struct TableGroup {
    static constexpr int ID = mSG_TABLE_DETAILS_GROUP_RECEIVE;
    std::vector<TableState> tables;

    void Fields(auto& io) { io(tables); }
};

struct TableInvite {
    static constexpr int ID = mSG_GAME_INVITE_RECEIVE;
    int32_t tableIdx = 0, seatIdx = -1;
    std::string uid_from;

    void Fields(auto& io) { io(tableIdx, seatIdx, uid_from); }
};

struct TableSecurity {
    static constexpr int ID = mSG_GAME_TABLESECURITY_RECEIVE;
    int32_t tableIdx = 0, tableSecurity = 0;

    void Fields(auto& io) { io(tableIdx, tableSecurity); }
};

} // namespace brisq::wire
