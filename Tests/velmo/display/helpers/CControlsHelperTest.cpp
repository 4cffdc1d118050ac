#include "velmo/display/helpers/CControlsHelper.h"

#include "support/Practice.h"

namespace brisq::test {
namespace {

using ControlsHelp = Practice;

TEST_F(ControlsHelp, TheMouseComesAsSoonAsTheWaitIsOverEvenWithAHintBesideTheBall) {
    const CControlsHelper& help = *table.controlsHelper;
    player.Aim(EasyRed().target);
    // Before the first strike the wait is 60 frames; then the icon appears, 0.1 more opaque each frame.
    table.controlsHelper->ResetHelpDelay();
    client.Step(60);
    EXPECT_FALSE(help.visible);
    client.Step();
    ASSERT_TRUE(help.visible);
    EXPECT_EQ(help.MouseIcon().Alpha(), 0);
    client.Step();
    EXPECT_NEAR(help.MouseIcon().Alpha(), 0.1, 1e-9);
    EXPECT_TRUE(client.ShowsText("Click again to Set Shot"));
}

} // namespace
} // namespace brisq::test
