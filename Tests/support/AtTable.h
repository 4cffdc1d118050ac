#pragma once

#include "support/Client.h"
#include "support/Peer.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/gui/CChatField.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace brisq::test {

/// A logged-in player and a second user, Ann, with the steps that bring them to one table.
class AtTable : public testing::Test {
protected:
    static constexpr int TABLE = 2;

    explicit AtTable(ClientOptions options = {}) : client(std::move(options)) {
        client.LogIn();
        ann = &client.AddPeer("Ann");
    }

    /// The player hosts, in the first seat.
    void SitDownTogether() {
        client.JoinTable(TABLE, 0);
        ann->Join(TABLE, 1);
    }

    void StartMatch() {
        SitDownTogether();
        ann->Send(wire::StartRequest{TABLE, 1});
        client.ClickTile("gamestartbtn.png");
        client.Settle();
        ASSERT_TRUE(Main::tableCtrl->GameStarted(TABLE));
    }

    static CCommonCtrl& Common() { return *Main::commonCtrl; }
    static CGameCtrl& Game() { return *Main::gameCtrl; }
    static Console& Screen() { return *Game().console; }
    static CTable& Table(int tableIdx = TABLE) { return Main::tableCtrl->m_tables.at(tableIdx); }
    static User& Me() { return Main::clientShell->m_users.Me(); }

    static bool ChatSays(std::string_view part) {
        return std::ranges::any_of(Common().chatEdit->Messages(),
                                   [&](const auto& message) { return message.text.find(part) != std::string::npos; });
    }

    Client client;
    Peer* ann;
};

} // namespace brisq::test
