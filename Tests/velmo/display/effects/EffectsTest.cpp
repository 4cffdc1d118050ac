#include "support/Client.h"
#include "velmo/display/effects/CSnowEffect.h"
#include "velmo/display/effects/Confetti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace brisq::test {

TEST(Effects, ConfettiFallsAwayAndBeamsFadeOnTheFortiethFrame) {
    Client client;
    client.allowUnknownTiles = true; // The title page's atlas has no confetti, which must do no harm.
    Confetti fountain(500, 400, 250, 160, Confetti::CHEST_FOUNTAIN, 1, 0),
        beams(500, 400, 250, 200, Confetti::LIGHT_BEAMS, 2, 0), endless(500, 400, 250, 160, Confetti::FOUNTAIN, 1, 1);
    int pool = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        fountain.Process();
        beams.Process();
        endless.Process();
        ASSERT_EQ(beams.ActiveParticles(), frame < 40 ? 16 : 0) << frame;
        if (frame == 19)
            pool = fountain.NumChildren();
        if (frame > 19) {
            ASSERT_EQ(fountain.NumChildren(), pool) << "the fountain has run dry by frame " << frame;
        }
        if (frame == 80) {
            EXPECT_GT(fountain.ActiveParticles(), 20) << "pieces above the top edge come back";
        }
    }
    EXPECT_EQ(fountain.ActiveParticles(), 0);
    EXPECT_EQ(endless.NumChildren(), int(Confetti::MAX_PARTICLES)) << "a fountain that never dries up is capped";
}

TEST(Effects, LightBeamsBurstOnceIntoARingOfSixteenSpokes) {
    Client client;
    client.LogIn();
    const Point start{250, 200};
    Confetti beams(500, 400, start.x, start.y, Confetti::LIGHT_BEAMS, 2, 0), unknown(500, 400, 250, 200, 3, 2, 0);
    for (int frame = 0; frame < 10; ++frame) {
        beams.Process();
        unknown.Process();
    }
    EXPECT_EQ(unknown.NumChildren(), 0);
    ASSERT_EQ(beams.NumChildren(), 16);
    std::set<long> tenthsOfDegrees;
    for (const auto& beam : beams.Children()) {
        EXPECT_EQ(beam->scaleX, 2);
        EXPECT_EQ(beam->scaleY, 2);
        const double rotation = static_cast<const Sprite&>(*beam).Children().at(0)->rotation;
        tenthsOfDegrees.insert(std::lround(rotation * 10));
        // Ten pixels in the first frame, a tenth as far in each one after.
        const double dx = beam->x - start.x, dy = beam->y - start.y;
        EXPECT_NEAR(std::hypot(dx, dy), 100.0 / 9, 1e-3) << rotation;
        EXPECT_NEAR(std::remainder(std::atan2(dy, dx) * 180 / std::numbers::pi - rotation, 360), 0, 1e-6)
            << "a spoke points the way it flew";
    }
    ASSERT_EQ(tenthsOfDegrees.size(), 16u);
    EXPECT_EQ(*tenthsOfDegrees.begin(), 0);
    EXPECT_EQ(*tenthsOfDegrees.rbegin(), 3375);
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
