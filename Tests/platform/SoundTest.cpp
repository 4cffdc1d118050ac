#include "platform/Sound.h"

#include "platform/PackagedAssets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace brisq {
namespace {

constexpr const char* COINS = "sfx/coins.ogg";

class SoundTest : public testing::Test {
protected:
    SoundTest() { LoadPackagedAssets(); }

    /// Of everything that is playing, to its end.
    double Loudness() {
        const auto samples = speakers.Listen(5000);
        return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0));
    }

    Sound::Loopback speakers;
};

TEST_F(SoundTest, SoundsOverlapAtTheirVolumeAndStartWhereAsked) {
    Sound::Play(COINS, 0.2);
    const double one = Loudness();
    EXPECT_GT(one, 0.1);
    EXPECT_NEAR(Loudness(), 0, one / 100) << "it plays only once";

    Sound::Play(COINS, 0.2);
    Sound::Play(COINS, 0.1);
    EXPECT_NEAR(Loudness() / one, 1.5, 0.05);

    Sound::Play(COINS, 0.2, 200);
    const double rest = Loudness();
    EXPECT_GT(rest, one / 100);
    EXPECT_LT(rest, one * 0.9);
}

TEST_F(SoundTest, WhatCannotBePlayedIsSilent) {
    Sound::Play("sfx/none.ogg");
    Sound::Play("img/ball_textures/shadow.png");
    Sound::Play(COINS, std::nan(""));
    Sound::Play(COINS, 1, 1e9);
    EXPECT_NEAR(Loudness(), 0, 0.001);
}

} // namespace
} // namespace brisq
