#include "velmo/display/hud/CTutorial.h"

#include "support/AtTable.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"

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

} // namespace
} // namespace brisq
