#include "support/Client.h"
#include "velmo/display/hud/Draw8BallStats.h"
#include "velmo/display/hud/RotationBallStrip.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/RulesPool.h"
#include "velmo/physics/PoolRacks.h"

#include <gtest/gtest.h>

namespace brisq::test {
namespace {

TEST(PoolBallStrip, FadesPottedBallsMarksTheTargetAndDimsTheOtherGroup) {
    Client client;
    client.LogIn();
    client.Practise();
    Console& console = *Main::gameCtrl->console;
    CRandom random(0);
    SetPosition(console, physics::RackUp8Ball(physics::RandomizePack8Ball(random, true), 0));

    const auto nineBall = std::make_shared<Draw9BallStats>();
    nineBall->UpdateStats();
    EXPECT_TRUE(nineBall->pottedBalls_bmp.empty());
    nineBall->MoveTo(200, 100);
    Main::_contentLayer->AddChild(nineBall);
    // Shown side by side at first, then at the final size, one pixel over each other; the bar keeps its width.
    const double firstWidth = 64 * 0.36 * Main::_scaleFactor;
    EXPECT_DOUBLE_EQ(nineBall->pottedBalls_bmp[1]->x, firstWidth);
    nineBall->UpdateStats();
    EXPECT_DOUBLE_EQ(nineBall->pottedBalls_bmp[1]->x, 64 * 0.33 * Main::_scaleFactor - 1);
    EXPECT_EQ(nineBall->target_spr->Width(), static_cast<int>(firstWidth));
    console.balls[1]->PotBall();
    nineBall->UpdateStats();
    EXPECT_DOUBLE_EQ(nineBall->pottedBalls_bmp[0]->Alpha(), 0.95);
    EXPECT_EQ(nineBall->target_spr->x, nineBall->pottedBalls_bmp[0]->x);
    for (int i = 0; i < 20; ++i)
        nineBall->UpdateStats();
    nineBall->Setup();
    EXPECT_EQ(nineBall->pottedBalls_bmp[0]->Alpha(), 0);
    EXPECT_EQ(nineBall->target_spr->x, nineBall->pottedBalls_bmp[1]->x);

    const Rules8Ball rules{.m_P1Spots = 1, .strip = Main::_contentLayer->Add<Draw8BallStats>()};
    rules.strip->MoveTo(200, 160);
    rules.RestoreStatesOld();
    EXPECT_EQ(rules.strip->pottedBalls_bmp[6]->Alpha(), 1);
    EXPECT_EQ(rules.strip->pottedBalls_bmp[7]->Alpha(), 1);
    EXPECT_DOUBLE_EQ(rules.strip->pottedBalls_bmp[8]->Alpha(), 0.3);
    client.Capture("pool-strips");
}

} // namespace
} // namespace brisq::test
