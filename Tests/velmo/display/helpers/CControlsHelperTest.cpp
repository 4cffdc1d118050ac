#include "velmo/display/helpers/CControlsHelper.h"

#include "support/Practice.h"

#include <fmt/format.h>

namespace brisq::test {
namespace {

using ControlsHelp = Practice;

/// The mouse picture as the player sees it, or nothing while it is hidden or transparent.
std::optional<Rect> SeenMouse() {
    const CControlsHelper& help = *Player::Table().controlsHelper;
    const Sprite& icon = help.MouseIcon();
    if (!help.visible || !icon.visible || icon.Alpha() <= 0)
        return std::nullopt;
    return Client::BoundsOf(icon);
}

TEST_F(ControlsHelp, TheMouseStandsOnNoneOfTheWordsBesideTheCueBall) {
    const struct {
        const char* towards;
        CVector aim;
    } cases[] = {{"up", {0, -600}},         {"left", {-600, 0}},        {"down", {0, 600}},
                 {"up-left", {-400, -400}}, {"down-left", {-400, 400}}, {"up-right", {300, -400}}};
    for (const auto& [towards, aim] : cases) {
        player.Aim(Player::BallAt(0) + aim);
        int seen = 0;
        for (int frame = 0; frame < 360; ++frame) {
            client.Step();
            const std::optional<Rect> mouse = SeenMouse();
            if (!mouse)
                continue;
            ++seen;
            EXPECT_FALSE(client.FindText("Click again to Set Shot")) << towards << ": the mouse waits for the hint";
            EXPECT_FALSE(mouse->Intersects(cue.PowerReadOut())) << towards << ", frame " << frame;
        }
        EXPECT_GT(seen, 100) << towards;
        client.Click(Stage::Current().MousePosition(), MouseButton::RIGHT);
        client.Step(10);
    }
}

} // namespace
} // namespace brisq::test
