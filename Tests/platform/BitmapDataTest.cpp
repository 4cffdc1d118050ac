#include "platform/BitmapData.h"

#include "platform/PackagedAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brisq {
namespace {

constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF;

std::shared_ptr<BitmapData> Decode(std::string_view bytes) {
    return BitmapData::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

TEST(BitmapDataTest, CopiesAreClippedAndMayOverlap) {
    BitmapData picture(4, 4, RED);
    picture.FillRect({-10, -10, 11, 1e99}, BLUE);
    picture.CopyPixels(picture, {-1, 0, 9, 9}, {0, 2});
    EXPECT_EQ(picture.GetPixel32(1, 1), RED);
    EXPECT_EQ(picture.GetPixel32(1, 2), BLUE);
    EXPECT_EQ(picture.GetPixel32(2, 2), RED);
    EXPECT_EQ(picture.GetPixel32(4, 0), 0u);

    const auto part = picture.Crop({3, 3, 2, 2});
    EXPECT_EQ(part->GetPixel32(0, 0), RED);
    EXPECT_EQ(part->GetPixel32(1, 1), 0u);
}

TEST(BitmapDataTest, DrawingBlendsAndAnEnlargedPictureKeepsItsEdge) {
    BitmapData picture(20, 20, BLUE);
    picture.Draw(BitmapData(2, 2, 0x80FF0000), Matrix::Scaling(5, 5).Then(Matrix::Translation(10, 0)));
    EXPECT_EQ(picture.GetPixel32(9, 0), BLUE);
    EXPECT_EQ(picture.GetPixel32(10, 0), 0xFF80007F);
}

TEST(BitmapDataTest, ColoursChangeOnStraightChannels) {
    BitmapData picture(2, 1, 0x80FF0000);
    picture.ApplyColorTransform({0, 0, 1, 1}, {.redMultiplier = 9, .blueOffset = 255});
    EXPECT_EQ(picture.GetPixel32(0, 0), 0x80FF00FF);

    picture.ApplyFilter(picture.Bounds(), {{0, 0, 0, 0, -5, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0}});
    EXPECT_EQ(picture.GetPixel32(1, 0), 0xFF00FF00);
    picture.ApplyMask(BitmapData(1, 1, 0x40000000));
    EXPECT_EQ(picture.GetPixel32(0, 0), 0x4000FFFFu);
    EXPECT_EQ(picture.GetPixel32(1, 0), 0u);
}

/// Against the long way round: a tinted copy, masked, drawn over the picture. A channel may differ by one in rounding.
TEST(BitmapDataTest, ATintedBlendIsAMaskedTintedCopyDrawnOver) {
    constexpr int SIDE = 16;
    BitmapData picture(SIDE, SIDE), mask(SIDE, SIDE - 2); // The mask leaves the last rows alone.
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Opaque and half-transparent colours, some of them repeated, and a mask from nothing to all.
            picture.FillRect({double(x), double(y), 1, 1},
                             (y % 4 == 3 ? 0x80u : 0xFFu) << 24 | (x * 16) << 16 | (y * 15) << 8 | (x * y % 7) * 30);
            mask.FillRect({double(x), double(y), 1, 1}, uint32_t(x * 17) << 24);
        }
    }
    const ColorTransform transform{.redMultiplier = 0.5, .greenMultiplier = 1.4, .blueOffset = 40};
    const ColorMatrixFilter filter{{0.2, 0.7, 0.1, 0, 10, 0.3, 0.3, 0.3, 0, 0, 0, 0.5, 1, 0, -20, 0, 0, 0, 1, 0}};

    BitmapData expected(picture);
    const auto tinted = expected.Crop(expected.Bounds());
    tinted->ApplyColorTransform(tinted->Bounds(), transform);
    tinted->ApplyFilter(tinted->Bounds(), filter);
    tinted->ApplyMask(mask);
    expected.Draw(*tinted);

    picture.BlendTinted(transform, filter, mask);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const uint32_t got = picture.GetPixel32(x, y), wanted = expected.GetPixel32(x, y);
            for (const int shift : {0, 8, 16, 24})
                EXPECT_NEAR(int(got >> shift & 255), int(wanted >> shift & 255), 1)
                    << "at " << x << ", " << y << ": " << std::hex << got << " for " << wanted;
        }
    }
}

TEST(BitmapDataTest, DecodesPngAndJpegButNothingBrokenOrAbsurd) {
    LoadPackagedAssets();
    const std::string png = AssetLibrary::GetText("img/ball_textures/shadow.png");
    const auto shadow = Decode(png);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->GetPixel32(0, 0), 0u);
    EXPECT_GT(shadow->GetPixel32(shadow->Width() / 2, shadow->Height() / 2) >> 24, 128u);
    EXPECT_FALSE(Decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Decode(""));
    EXPECT_FALSE(Decode("GIF89a"));

    std::string jpeg = AssetLibrary::GetText("img/tables/snookerstd/table.jpg");
    ASSERT_TRUE(Decode(jpeg));
    // A JPEG decoder makes up the rows that are missing, so only the check of the header refuses this one.
    const size_t size = jpeg.find(std::string("\x08\x02\x00\x04\x00", 5));
    ASSERT_NE(size, jpeg.npos);
    jpeg[size + 1] = 0x7F;
    EXPECT_FALSE(Decode(jpeg));
}

TEST(AssetLibraryTest, SharesPicturesAndNamesWhatIsMissing) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const std::string root = LoadPackagedAssets();
    EXPECT_THAT([&] { AssetLibrary::Load(root, "none.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("none.json")));

    const auto held = AssetLibrary::GetBitmapData("img/ball_textures/shadow.png");
    EXPECT_EQ(AssetLibrary::GetBitmapData("img/ball_textures/shadow.png"), held);
    EXPECT_NE(AssetLibrary::LoadBitmapData("img/ball_textures/shadow.png"), held);
    EXPECT_THAT([] { AssetLibrary::GetText("manifest/default.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("manifest/default.json")));

    // What was asked for in vain is remembered, for the tests of whole screens to fail on.
    EXPECT_FALSE(AssetLibrary::Exists("sfx/none.ogg"));
    EXPECT_TRUE(AssetLibrary::Exists("sfx/coins.ogg"));
    EXPECT_THAT(AssetLibrary::Unknown(), testing::ElementsAre("manifest/default.json", "sfx/none.ogg"));
}

} // namespace
} // namespace brisq
