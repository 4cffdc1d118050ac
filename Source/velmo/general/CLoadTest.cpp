#include "velmo/general/CLoadTest.h"

#include "Main.h"
#include "platform/Timer.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/general/Common.h"
#include "velmo/util/Numbers.h"

#include <algorithm>

namespace brisq {

namespace {

constexpr int FIRST_SOCKET = 100;
constexpr int LOGOUT_TRIES = 8;

} // namespace

void CLoadTest::OnGuestLogin() {
    if (!Main::clientShell)
        return;
    Users& users = server::Registry();
    // The registry removes users by socket index, so that of a real user must not be taken.
    while (users.GetUser(FIRST_SOCKET + counter))
        ++counter;
    m_lastUid = std::max(EpochMilliseconds(), m_lastUid + 1);

    User user;
    user.socketIdx = FIRST_SOCKET + counter;
    user.name = "testuser" + std::to_string(counter);
    user.uid = std::to_string(m_lastUid);
    user.vcash = 150;
    if (users.AddUser(user) == -1)
        return;
    common::PlayerList()->Add(user.uid, user.socketIdx, user.name, user.rating, user.vcash, user.level, "male", "", -1,
                              true);
    m_uids.push_back(user.uid);
    ++counter;
}

void CLoadTest::OnGuestLogout() {
    if (!Main::clientShell)
        return;
    Users& users = server::Registry();
    for (int attempt = 0; attempt < LOGOUT_TRIES; ++attempt) {
        const User& user = users.users[ToInt(Random() * Users::MAX_USERS)];
        if (user.InUse() && std::erase(m_uids, user.uid) > 0) {
            common::PlayerList()->Remove(user.uid);
            users.RemoveUser(user.socketIdx);
            return;
        }
    }
}

} // namespace brisq
