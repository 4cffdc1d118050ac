#pragma once

#include "support/Client.h"
#include "velmo/comms/datatypes/User.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/ServerMessages.h"

#include <fmt/format.h>

/// Users that only the client knows of, for tests that need many or odd ones.
namespace brisq::test {

/// The uid is the name.
inline wire::UserDetails MakeUser(int number, const std::string& name) {
    wire::UserDetails user;
    user.socketIdx = 1000 + number;
    user.db_memberID = 5000 + number;
    user.loginType = LOGIN_GAME_CENTER; // No guest, and no picture to fetch.
    user.name = user.uid = name;
    return user;
}

/// Adds 99 users with all kinds of names, lists `tables` tables, and seats most of the users at the first of them.
inline std::vector<wire::UserDetails> AddCrowd(Client& client, int tables = 40) {
    const char* const names[] = {"Ada",
                                 "Maximilian Featherstonehaugh",
                                 "丁小明打台球的高手啊朋友们",
                                 "Владимир",
                                 "Zoë Müller",
                                 "WWWWWWWWWWWWWWWWWW",
                                 "محمد عبد الله",
                                 "Γιώργος",
                                 "cue_queen"};
    constexpr int USERS = 99;
    wire::UserGroup group;
    wire::TableGroup listed;
    for (int i = 0; i < tables; ++i)
        listed.tables.push_back({.tableIdx = i,
                                 .practice = i % 8 == 6,
                                 .callshots = i % 3 == 1,
                                 .raceTo = 1 + i % 4,
                                 .gameType = i * 13 % 15,
                                 .seat1P_uid = {},
                                 .seat2P_uid = {},
                                 .host_uid = {},
                                 .name1 = {},
                                 .name2 = {},
                                 .bet = 10 + i % 5 * 2500,
                                 .tableSecurity = i % 7 % 5 / 2});
    for (int i = 0; i < USERS; ++i) {
        wire::UserDetails user = MakeUser(i, fmt::format("{}{}", names[i % std::size(names)], i));
        user.rating = 1000 + i * 271 % 1400;
        user.vcash = i * i * i * 1377 % 9000000;
        user.level = 1 + i * 7 % 60;
        user.shopitems = i % 6 == 3;
        user.expirationts = i % 3 == 1 ? 9e12F : 0;
        user.boostexpirationts = i % 4 == 1 ? 9e12F : 0;
        if (const int tableIdx = i / 2, seat = i % 2; tableIdx < tables && i % 16 != 13 && i % 16 != 5) {
            wire::TableState& table = listed.tables[tableIdx];
            (seat == 0 ? table.seat1P_uid : table.seat2P_uid) = table.host_uid = user.uid;
            user.tableIdx = tableIdx;
            user.seatIdx = seat;
        }
        group.users.push_back(user);
    }
    client.Receive(group);
    client.Receive(listed);
    return group.users;
}

} // namespace brisq::test
