#pragma once

#include "support/Client.h"
#include "support/Player.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/RulesSnooker.h"
#include "velmo/physics/Table.h"

#include <gtest/gtest.h>

namespace brisq::test {

/// A player at a practice table, whose lobby adds no error to a shot.
class Practice : public testing::Test {
protected:
    explicit Practice(Main::ControlType type = Main::CONTROL_TYPE_PC_ADVANCE) {
        client.LogIn();
        Main::g_bContrlType = type;
        client.ClickPicture("img/gamepracticebtn.png");
        client.Settle();
    }

    static const RulesSnooker& Rules() { return *Main::tableCtrl->rulesCtrl->rules; }

    /// Leaves one red, for an easy cut into the top middle pocket, and returns that shot.
    Shot EasyRed() {
        player.Arrange({{0, {2150, 1100}}, {1, {1900, 400}}});
        return {Player::ContactPoint(1, physics::POCKETS[1].m_pos), 20};
    }

    Client client{{.lobby = {.gatewayPort = 0, .port = 0, .seed = 1, .errorFactor = 0.0F}}};
    Player player{client};
    Console& table = Player::Table();
    Cue& cue = *table.cue;
};

} // namespace brisq::test
