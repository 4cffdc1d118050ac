#include "support/Client.h"
#include "velmo/display/effects/CSnowEffect.h"
#include "velmo/display/effects/Confetti.h"

#include <gtest/gtest.h>

namespace brisq::test {

TEST(Effects, ConfettiFallsAwayAndBeamsFadeOnTheFortiethFrame) {
    Client client;
    client.allowUnknownTiles = true; // The title page's atlas has no confetti, which must do no harm.
    Confetti fountain(500, 400, 250, 160, Confetti::CHEST_FOUNTAIN, 1, 0),
        beams(500, 400, 250, 200, Confetti::LIGHT_BEAMS, 2, 0);
    for (int frame = 1; frame <= 300; ++frame) {
        fountain.Process();
        beams.Process();
        ASSERT_EQ(beams.ActiveParticles(), frame < 40 ? 16 : 0) << frame;
        if (frame == 80) {
            EXPECT_GT(fountain.ActiveParticles(), 20) << "pieces above the top edge come back";
        }
    }
    EXPECT_EQ(fountain.ActiveParticles(), 0);
}

TEST(Effects, SnowKeepsFallingFromItsPool) {
    Client client;
    const auto snow = Main::_contentLayer->Add<CSnowEffect>(100, 400);
    for (int frame = 0; frame < 3000; ++frame)
        snow->Process();
    client.Capture("snow");
    EXPECT_GT(snow->NumChildren(), 90);
    EXPECT_LT(snow->LocalBounds().y, 20) << "flakes that have landed start again";
    EXPECT_LT(snow->LocalBounds().Bottom(), 405);
}

} // namespace brisq::test
