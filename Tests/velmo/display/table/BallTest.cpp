#include "velmo/display/table/Ball.h"

#include "support/Client.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/display/table/CCushionError.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"

#include <gtest/gtest.h>

namespace brisq::test {
namespace {

using namespace physics;

TEST(Ball, InHandItIsPutDownOnlyOnAFreePointOfTheD) {
    Client client;
    client.LogIn();
    client.Practise();
    const Ball& cueBall = *Main::gameCtrl->console->balls[0];
    const auto carryTo = [&](const CVector& place, MouseButton button) {
        client.ForgetSent();
        client.MoveTo(TableToStage(cueBall.m_P));
        client.Press(button);
        client.MoveTo(TableToStage(place));
        EXPECT_LT((cueBall.m_P - place).Magnitude(), 6);
        client.Release(button);
        EXPECT_FALSE(Main::g_bCueBallGrab || Main::commonCtrl->CueBallGrab());
        return client.Sent<wire::CueBallPlaced>().size() == 1;
    };

    double y = 1060;
    for (const int type : {Main::CONTROL_TYPE_PC_ADVANCE, Main::CONTROL_TYPE_PC_BASIC, Main::CONTROL_TYPE_MOBILE}) {
        Main::g_bContrlType = type;
        const MouseButton button = type == Main::CONTROL_TYPE_PC_ADVANCE ? MouseButton::RIGHT : MouseButton::LEFT;
        EXPECT_TRUE(carryTo({3050, y += 40}, button));
        const CVector placed = cueBall.m_P;
        EXPECT_NEAR(placed.y, y, 4);
        for (const CVector& refused : {CVector(2900, 1150), CVector(3230, CENTRE_Y), Spot(BROWN) + CVector(40, 0)}) {
            EXPECT_FALSE(carryTo(refused, button));
            EXPECT_EQ(cueBall.m_P, placed);
        }
    }
    EXPECT_TRUE(client.ShowsText("Cue-Ball cannot be placed there."));
    client.Capture("ball-refused");
}

TEST(Ball, APottedBallSinksOutOfSightAndComesBackOnItsSpot) {
    Client client;
    client.LogIn();
    client.Practise();
    Console& console = *Main::gameCtrl->console;
    const Ball& blue = *console.balls[SlotOf(BLUE)];
    ASSERT_TRUE(console.StartShot(
        {.aim = blue.m_P, .ballPosition = blue.m_P + CVector(0, 200), .tip = {0, -0.5}, .power = 40}));

    ASSERT_TRUE(client.RunUntil([&] { return blue.Potted(); }));
    client.Step(3);
    const auto sinking = client.FindTile("2ball.png");
    ASSERT_TRUE(sinking);
    EXPECT_LT(sinking->width, client.FindTile("8ball.png")->width);
    client.Step(15);
    EXPECT_FALSE(client.FindTile("2ball.png"));
    EXPECT_EQ(console.m_dominoHit1st, BLUE);

    console.balls[SlotOf(BLUE)]->Init(Spot(BLUE).x, Spot(BLUE).y, 0, BLUE);
    EXPECT_LT((Client::Centre(client.FindTile("2ball.png").value()) - TableToStage(Spot(BLUE))).Magnitude(), 0.01);
}

TEST(CCushionError, OnlyTheCushionUnderTheCueHampers) {
    const CCushionError error(250);
    const CVector tight = {1000, BED_TOP + BALL_RADIUS}, up = {0, -1};
    EXPECT_NEAR(error.GetError(tight, up), 0.6, 1e-9);
    EXPECT_NEAR(error.GetError({1000, BED_TOP + 140}, up), 0.3, 0.01);
    EXPECT_EQ(error.GetError({1000, BED_TOP + 251}, up), 0);
    for (const CVector& clear : {-up, CVector(1, 0), CVector()})
        EXPECT_EQ(error.GetError(tight, clear), 0);
}

} // namespace
} // namespace brisq::test
