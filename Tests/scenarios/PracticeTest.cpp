#include "support/Practice.h"

#include "platform/Sound.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/DrawSightLine.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/physics/Racks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>

namespace brisq::test {
namespace {

double Distance(const CVector& a, const CVector& b) {
    return (a - b).Magnitude();
}

/// With any of the jitters that the lobby may have chosen.
bool IsRackOf(int gameType) {
    const auto same = [](const physics::BallState& a, const physics::BallState& b) {
        return a.OnTable() == b.OnTable() && (!a.OnTable() || a.m_P == b.m_P);
    };
    for (int start = 0; start < 42; ++start) {
        if (std::ranges::equal(GetPosition(Player::Table()), *physics::RackUp(gameType, start), same))
            return true;
    }
    return false;
}

class EveryControlType : public Practice, public testing::WithParamInterface<Main::ControlType> {
protected:
    EveryControlType() : Practice(GetParam()) {}

    static std::string Name() { return std::array{"basic", "advance", "mobile"}[GetParam()]; }
};

INSTANTIATE_TEST_SUITE_P(Practice, EveryControlType,
                         testing::Values(Main::CONTROL_TYPE_PC_BASIC, Main::CONTROL_TYPE_PC_ADVANCE,
                                         Main::CONTROL_TYPE_MOBILE));

TEST_P(EveryControlType, PotsARedAndBuildsABreak) {
    client.Capture(Name() + "-start");
    const Shot shot = EasyRed();
    // A red and the black wait over the bottom corner pockets.
    player.Arrange({{1, Player::BallAt(1)}, {2, {3600, 1830}}, {21, {170, 1830}}});
    player.Aim(shot.target);
    client.Capture(Name() + "-aiming");
    player.Play(shot);
    EXPECT_EQ(Rules().m_score1P, 1);
    EXPECT_TRUE(client.FindText("1"));
    client.Capture(Name() + "-potted");

    for (int pots = 0; pots < 2; ++pots) {
        const int before = Rules().m_break1P;
        const auto next = Player::FindPot();
        ASSERT_TRUE(next);
        player.Play(*next);
        EXPECT_GT(Rules().m_break1P, before);
    }
    EXPECT_EQ(client.Sent<wire::StrikeRequest>().size(), 3U);
}

TEST_P(EveryControlType, SendsTheObjectBallAlongItsLine) {
    client.Resize(1920, 1080); // The table no longer starts at the stage's corner.
    const Shot shot = EasyRed();
    player.Aim(shot.target);
    client.Capture(Name() + "-aiming-large");
    const DrawSightLine& line = *table.drawSightLineObjectBall;
    ASSERT_TRUE(line.IsShowing());
    const Point start = line.p1;
    const CVector promised = (line.p2 - line.p1).Normalized();

    player.Strike(shot);
    ASSERT_TRUE(client.RunUntil([] { return Player::BallAt(1).y < 200; }));
    const CVector travelled = (TableToArea(Player::BallAt(1)) - start).Normalized();
    EXPECT_NEAR(promised.Cross(travelled).z, 0, 0.001);
    EXPECT_GT(promised.Dot(travelled), 0);
}

TEST_P(EveryControlType, ScrewsBackAndFollowsThrough) {
    for (const double top : {-0.5, 0.5}) {
        player.Arrange({{0, {1500, 500}}, {1, {1200, 500}}, {2, {3400, 1600}}});
        player.Strike({Player::BallAt(1), 30, {0, top}});
        client.Step(35);
        const double beyondContact = 1200 + physics::BALL_DIAMETER - Player::BallAt(0).x;
        EXPECT_GT(beyondContact * top, 10) << top;
        player.WaitForRest();
    }
    const auto strikes = client.Sent<wire::StrikeRequest>();
    ASSERT_EQ(strikes.size(), 2U);
    EXPECT_NEAR(strikes[0].stroke.power, 30, 0.01);
    EXPECT_NEAR(strikes[0].stroke.cueTip.y, -0.5, 0.001);
}

TEST_P(EveryControlType, PlacesTheBallInHandOnlyInTheD) {
    ASSERT_TRUE(table.bBallInHand);
    const CVector inside{3100, 1100};
    player.PlaceCueBall(inside);
    EXPECT_LT(Distance(Player::BallAt(0), inside), 5);

    player.PlaceCueBall({2000, 500});
    EXPECT_LT(Distance(Player::BallAt(0), inside), 5);
    EXPECT_TRUE(client.ShowsText("Cue-Ball cannot be placed there."));
    client.Capture(Name() + "-refused");

    player.Play({{1000, 1300}, 15});
    const auto strikes = client.Sent<wire::StrikeRequest>();
    ASSERT_EQ(strikes.size(), 1U);
    EXPECT_NEAR(strikes[0].stroke.cueBallPos.x, inside.x, 5);
    EXPECT_FALSE(table.bBallInHand);
}

TEST_P(EveryControlType, LeavingInMidShotGivesACleanTableNextTime) {
    Main::g_graphicsDetail = 4;
    const int left = Main::commonCtrl->myTableIdx;
    player.Strike({Player::BallAt(1), 80, {0, -0.5}});
    client.Step(20);
    client.ClickTile("cross.png");
    client.Capture(Name() + "-exit");
    client.ClickText("Yes");
    ASSERT_TRUE(client.RunUntil([] { return Main::commonCtrl->InLobby(); }, 20));
    client.Step(100);
    for (const char* tile : {"cue_house.png", "torch.png", "3ball.png", "fullscreen.png", "minicam.jpg"})
        EXPECT_FALSE(client.FindTile(tile)) << tile;

    // Another table, and the practice begun there with its button.
    client.JoinTable(left + 1, 0);
    client.ClickTile("gamepracticebtn.png");
    client.Settle();
    ASSERT_TRUE(Main::tableCtrl->MyTurnPractice());
    EXPECT_NE(Main::commonCtrl->myTableIdx, left);
    EXPECT_TRUE(IsRackOf(physics::GAME_15_REDS));
    const Shot shot = EasyRed();
    player.Aim(shot.target);
    EXPECT_TRUE(client.FindTile("cue_house.png"));
    player.Play(shot);
    EXPECT_EQ(Rules().m_score1P, 1);
}

TEST_P(EveryControlType, RandomPokingNeverLocksTheTable) {
    std::mt19937 random(GetParam());
    const auto between = [&](double low, double high) { return low + (high - low) * (random() % 1000) / 1000; };
    const auto somewhere = [&]() -> Point {
        switch (random() % 5) {
        case 0:
            return TableToStage(Player::BallAt(0));
        case 1:
            return Player::TipPoint({between(-0.7, 0.7), between(-0.7, 0.7)});
        case 2:
            return {1185, between(200, 500)}; // The power bar.
        default:
            return {between(60, 1140), between(60, 580)};
        }
    };
    Application& app = client.App();
    std::array<bool, 2> held{};
    const auto toggle = [&](size_t button) {
        held[button] = !held[button];
        held[button] ? app.MouseDown(MouseButton(button)) : app.MouseUp(MouseButton(button));
    };
    for (int poke = 0; poke < 2500; ++poke) {
        if (const unsigned action = random() % 16; action < 8) {
            const Point point = somewhere();
            app.MouseMove(point.x, point.y);
        } else if (action < 15) {
            toggle(action == 14);
        } else {
            app.MouseWheel(random() % 2 ? 1 : -1);
        }
        client.Step(random() % 2);
    }
    for (const size_t button : {0, 1}) {
        if (held[button])
            toggle(button);
    }
    client.Settle();
    player.WaitForRest();
    EXPECT_FALSE(client.Sent<wire::StrikeRequest>().empty());

    client.Click({600, 500}, MouseButton::RIGHT);
    client.ForgetSent();
    player.Play({physics::Spot(physics::BLUE), 12});
    EXPECT_NEAR(client.Sent<wire::StrikeRequest>().at(0).stroke.power, 12, 0.01);
}

TEST_F(Practice, AShotIsHeardFromTheCueToThePocket) {
    std::vector<std::string> heard;
    Sound::SetObserver([&](std::string_view path, double) { heard.emplace_back(path); });
    player.Play(EasyRed());
    Sound::SetObserver(nullptr);

    ASSERT_GE(heard.size(), 3U);
    EXPECT_EQ(heard[0], "sfx/cuestrike2.ogg");
    EXPECT_EQ(heard[1], "sfx/ball2ball.ogg");
    EXPECT_THAT(heard, testing::Contains("sfx/Ball2Pocket.ogg"));
}

TEST_F(Practice, UndoPutsTheBallsAndTheScoreBack) {
    Main::clientShell->m_users.Me().shopitems = 1; // The starter pack.
    player.Play({Player::BallAt(1), 70});
    std::optional<Shot> pot = Player::FindPot();
    ASSERT_TRUE(pot);
    const physics::Position before = GetPosition(table);
    const int score = Rules().m_score1P;
    player.Play(*pot);
    ASSERT_GT(Rules().m_score1P, score);

    client.ClickText("UNDO");
    client.Settle();
    EXPECT_EQ(Rules().m_score1P, score);
    for (int slot = 0; slot < physics::MAX_BALLS; ++slot) {
        EXPECT_EQ(table.balls[slot]->OnTable(), before[slot].OnTable()) << slot;
        EXPECT_LT(Distance(Player::BallAt(slot), before[slot].m_P), 0.01) << slot;
    }
    player.Play(*pot);
    EXPECT_GT(Rules().m_score1P, score);
}

TEST_F(Practice, EveryDrillAndChallengeIsRackedAndCanBePlayed) {
    const int tableIdx = Main::commonCtrl->myTableIdx;
    for (int gameType = physics::GAME_10_REDS; gameType < physics::GAME_TYPE_COUNT; ++gameType) {
        SCOPED_TRACE(gameType);
        if (gameType < physics::GAME_CHALLENGE_TOUGH_TABLE)
            Main::clientShell->SendServerTableDetails(tableIdx, false, 1, gameType, 1);
        else
            Main::clientShell->SendServerPractice(tableIdx, true, true, gameType);
        client.Settle();
        client.Capture("rack-" + std::to_string(gameType));

        EXPECT_TRUE(IsRackOf(gameType));
        EXPECT_EQ(Rules().m_nextBall, physics::FirstBallOn(gameType));
        EXPECT_EQ(Rules().m_score1P, 0);

        const std::optional<Shot> pot = Player::FindPot();
        player.Play(pot.value_or(Shot{physics::RACK_APEX, 25}));
        EXPECT_TRUE(!pot || Rules().m_score1P > 0);
    }
}

TEST_F(Practice, ASetShotSurvivesResizingAndFullScreen) {
    const Shot shot = EasyRed();
    player.SetShot(shot.target);
    player.SetPowerOnBar(shot.power);
    client.Resize(1500, 700);
    client.ClickTile("fullscreen.png");
    client.Settle();
    EXPECT_EQ(Stage::Current().GetDisplayState(), DisplayState::FULL_SCREEN);
    EXPECT_EQ(cue.select, Cue::SHOT_SET);
    client.Capture("resized-set");

    client.Click(Player::TipPoint({}));
    client.Step(20);
    client.Key(KEY_F11);
    client.Resize(900, 900);
    player.WaitForRest();
    EXPECT_EQ(Stage::Current().GetDisplayState(), DisplayState::NORMAL);
    EXPECT_EQ(Rules().m_score1P, 1);
    client.Capture("resized-square");
}

TEST_F(Practice, EndsAtItsButtonAndStartsAgainAtTheTable) {
    client.ClickTile("endpracticebtn.png");
    client.Settle();
    EXPECT_FALSE(Main::tableCtrl->GetPractice());
    client.Click(TableToStage(Player::BallAt(0)));
    EXPECT_EQ(cue.select, Cue::AIMING);
    client.Capture("practice-ended");

    client.ClickTile("gamepracticebtn.png");
    client.Settle();
    player.Play(EasyRed());
    EXPECT_EQ(Rules().m_score1P, 1);
}

} // namespace
} // namespace brisq::test
