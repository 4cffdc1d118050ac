#include "velmo/display/hud/CTutorial.h"

#include "support/AtTable.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/RulesSnooker.h"

namespace brisq {
namespace {

using Tutorial = test::AtTable;

TEST_F(Tutorial, LeadsThroughAShotAndEndsWhenFewRedsAreLeft) {
    client.Practise();
    const auto tutorial = Screen().drawTable->tutorialCtrl = std::make_shared<CTutorial>();
    const auto show = [&](const char* picture) {
        for (int frame = 0; frame < 60; ++frame, client.Step())
            tutorial->Process();
        client.Capture(picture);
    };
    EXPECT_TRUE(client.ShowsText("Enjoy your time on Brisq Snooker"));

    tutorial->enable();
    const Point cueBall = TableToStage(Screen().balls[0]->m_P);
    show("tutorial-1");
    EXPECT_TRUE(client.ShowsText("1. Click on the Cue-Ball"));
    EXPECT_TRUE(tutorial->insideZoneTarget(cueBall.x, cueBall.y));

    client.Click(cueBall);
    show("tutorial-2");
    EXPECT_TRUE(client.ShowsText("2. Pot a red. Adjust the sightline"));
    EXPECT_FALSE(tutorial->insideZoneTarget(cueBall.x, cueBall.y));

    client.MoveTo({500, 300});
    client.Click({400, 300});
    show("tutorial-3");
    EXPECT_TRUE(client.ShowsText("3. Adjust Aim or adjust Shot Power."));

    for (int slot = 1; slot <= 13; ++slot)
        Screen().balls[slot]->PotBall();
    tutorial->Update();
    EXPECT_TRUE(ChatSays("Tutorial Complete!!"));
    EXPECT_FALSE(client.FindPicture("img/help/pressrings.png"));
    tutorial->Update();
    EXPECT_THAT(client.Sent<wire::TutorialRequest>(), testing::SizeIs(1));
}

TEST_F(Tutorial, NamesTheBallOnAndSkipsBallsThatAreMissing) {
    client.Practise();
    const auto tutorial = Screen().drawTable->tutorialCtrl = std::make_shared<CTutorial>();
    for (int slot = 2; slot <= 15; ++slot)
        Screen().balls[slot]->PotBall();
    tutorial->Update();
    ASSERT_TRUE(ChatSays("Tutorial Complete!!"));
    tutorial->enable();
    Screen().cue->select = Cue::AIM_CHOSEN;

    int& ballOn = Main::tableCtrl->rulesCtrl->rules->m_nextBall;
    const auto instruction = [&](int on) {
        ballOn = on;
        tutorial->Update();
        return tutorial->Instruction()->str;
    };
    struct Case {
        int ballOn;
        const char* said;
    };
    for (const auto& [on, said] :
         {Case{5, "2. Pot the blue. Adjust"}, Case{7, "2. Pot the black. Adjust"}, Case{8, "2. Pot the none. Adjust"},
          Case{-1, "2. Pot the none. Adjust"}, Case{42, "2. Pot the none. Adjust"},
          Case{RulesSnooker::ANY_COLOUR, "2. Pot any color. Adjust"}})
        EXPECT_THAT(instruction(on), testing::StartsWith(said)) << on;

    // A rack without the blue leaves the clear zone where it was.
    const double zoneX = tutorial->getZoneTargetX();
    Screen().balls.resize(2);
    EXPECT_THAT(instruction(RulesSnooker::ANY_COLOUR), testing::StartsWith("2. Pot any color."));
    EXPECT_EQ(tutorial->getZoneTargetX(), zoneX);

    Screen().balls[1]->PotBall();
    EXPECT_EQ(instruction(RulesSnooker::ANY_COLOUR), "2. Pot any color next...");
    EXPECT_EQ(instruction(42), "2. Pot the none next...");

    // Only the advanced control type is guided, and a shot with a colour on and few reds left ends the guide.
    Main::g_bContrlType = Main::CONTROL_TYPE_PC_BASIC;
    EXPECT_EQ(instruction(RulesSnooker::ANY_COLOUR), "2. Pot the none next...");
    Screen().bActiveSim = true;
    tutorial->Process();
    EXPECT_FALSE(tutorial->isTutorialOn());
}

} // namespace
} // namespace brisq
