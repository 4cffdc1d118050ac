#include "platform/BitmapData.h"

#include "platform/PackagedAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <memory>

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

    picture.BlendTinted(transform, filter, mask.Alphas());
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const uint32_t got = picture.GetPixel32(x, y), wanted = expected.GetPixel32(x, y);
            for (const int shift : {0, 8, 16, 24})
                EXPECT_NEAR(int(got >> shift & 255), int(wanted >> shift & 255), 1)
                    << "at " << x << ", " << y << ": " << std::hex << got << " for " << wanted;
        }
    }
}

// A picture cut into bands, each tinted through the mask's rows that it lies on, is the picture tinted whole; rows
// past the mask's last are left alone.
TEST(BitmapDataTest, BandsTintedThroughTheirRowsOfTheMaskMakeTheWholeTinted) {
    constexpr int SIDE = 16, MASK_ROWS = SIDE - 3, BAND = 5;
    BitmapData whole(SIDE, SIDE), mask(SIDE, MASK_ROWS);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            whole.FillRect({double(x), double(y), 1, 1}, 0xFF000000 | uint32_t(x * 16) << 16 | uint32_t(y * 15) << 8);
            mask.FillRect({double(x), double(y), 1, 1}, uint32_t((x + 3 * y) * 5 % 256) << 24);
        }
    }
    const BitmapData untinted(whole);
    const ColorMatrixFilter filter{{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
    whole.BlendTinted({}, filter, mask.Alphas());
    for (int top = 0; top < SIDE; top += BAND) {
        const auto band = untinted.Crop({0, double(top), SIDE, BAND});
        band->BlendTinted({}, filter, mask.Alphas(), top);
        for (int y = 0; y < band->Height(); ++y)
            for (int x = 0; x < SIDE; ++x)
                ASSERT_EQ(band->GetPixel32(x, y), whole.GetPixel32(x, top + y)) << x << ", " << top + y;
    }
    EXPECT_EQ(whole.GetPixel32(5, SIDE - 1), untinted.GetPixel32(5, SIDE - 1));
}

/// The rows of a PNG of 8-bit RGBA, each after its filter's number, and a PNG made of such rows.
struct PngRows {
    static constexpr size_t SIGNATURE = 8, FRAME = 12;
    std::string header; ///< The first chunk, whole.
    std::string rows;
    int width = 0, height = 0;

    static uint32_t BigEndian(std::string_view bytes, size_t at) {
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
    }
    static void Append(std::string& bytes, uint32_t value) {
        for (const int shift : {24, 16, 8, 0})
            bytes.push_back(char(value >> shift));
    }

    explicit PngRows(std::string_view png) {
        std::string compressed;
        for (size_t at = SIGNATURE; at + FRAME <= png.size(); at += FRAME + BigEndian(png, at)) {
            const std::string_view chunk = png.substr(at, FRAME + BigEndian(png, at));
            if (at == SIGNATURE)
                header = chunk;
            if (chunk.substr(4, 4) == "IDAT")
                compressed += chunk.substr(8, chunk.size() - FRAME);
        }
        width = int(BigEndian(header, 8));
        height = int(BigEndian(header, 12));
        rows.resize(size_t(height) * (1 + 4 * size_t(width)));
        const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
        EXPECT_EQ(libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows.data(),
                                             rows.size(), nullptr),
                  LIBDEFLATE_SUCCESS);
    }

    /// Writes another height into the header, with its check sum, but leaves the rows as they are.
    void ClaimHeight(int claimed) {
        constexpr size_t HEIGHT_AT = 12, DATA_END = 21;
        std::string value;
        Append(value, uint32_t(claimed));
        header.replace(HEIGHT_AT, 4, value);
        header.resize(DATA_END);
        Append(header, libdeflate_crc32(0, header.data() + 4, DATA_END - 4));
    }

    size_t RowBytes() const { return 1 + 4 * size_t(width); }
    bool Unfiltered() const {
        for (int y = 0; y < height; ++y)
            if (rows[y * RowBytes()] != 0)
                return false;
        return true;
    }
    /// Stores the row as differences from the pixel to its left, as filter 1 does.
    void FilterBySub(int y) {
        char* row = &rows[y * RowBytes()];
        for (size_t i = RowBytes() - 1; i > 4; --i)
            row[i] = char(row[i] - row[i - 4]);
        row[0] = 1;
    }

    /// With the compressed rows in chunks of at most `chunkSize` bytes.
    std::string Png(size_t chunkSize = std::string::npos) const {
        const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> deflater(
            libdeflate_alloc_compressor(6), libdeflate_free_compressor);
        std::string compressed(libdeflate_zlib_compress_bound(deflater.get(), rows.size()), '\0');
        compressed.resize(
            libdeflate_zlib_compress(deflater.get(), rows.data(), rows.size(), compressed.data(), compressed.size()));
        std::string png = "\x89PNG\r\n\x1a\n" + header;
        const auto append = [&](const std::string& type, std::string_view data) {
            Append(png, uint32_t(data.size()));
            const std::string body = type + std::string(data);
            png += body;
            Append(png, libdeflate_crc32(0, body.data(), body.size()));
        };
        for (size_t at = 0; at < compressed.size(); at += chunkSize)
            append("IDAT", std::string_view(compressed).substr(at, chunkSize));
        append("IEND", "");
        return png;
    }
};

TEST(BitmapDataTest, AnUnfilteredPngReadsAsTheSamePictureFiltered) {
    LoadPackagedAssets();
    // The packer writes its pictures unfiltered, which the client reads fastest, the atlases of start-up among them.
    for (const char* path : {"img/tilesets/font_arialnarrow.png", "img/tilesets/tileset_menu.png"})
        EXPECT_TRUE(PngRows(AssetLibrary::GetText(path)).Unfiltered()) << path;

    // Colours of every kind, clear, opaque and partly transparent.
    const std::string png = AssetLibrary::GetText("img/ball_textures/env.png");
    PngRows filtered(png);
    ASSERT_TRUE(filtered.Unfiltered());
    const auto inPieces = Decode(filtered.Png(1000));
    filtered.FilterBySub(filtered.height / 2);
    const auto fast = Decode(png), general = Decode(filtered.Png());
    ASSERT_TRUE(fast && general);
    ASSERT_EQ(fast->Width(), general->Width());
    ASSERT_EQ(fast->Height(), general->Height());
    EXPECT_TRUE(std::ranges::equal(fast->Pixels(), general->Pixels()));
    ASSERT_TRUE(inPieces);
    EXPECT_TRUE(std::ranges::equal(inPieces->Pixels(), general->Pixels())) << "with the data in several chunks";
    EXPECT_TRUE(
        std::ranges::any_of(fast->Pixels(), [](uint32_t pixel) { return pixel >> 24 > 0 && pixel >> 24 < 255; }));

    // A changed byte spoils the chunk's check sum, and a wrong length the inflated size.
    std::string spoiled = png;
    spoiled[spoiled.find("IDAT") + 40] ^= 0x10;
    EXPECT_FALSE(Decode(spoiled));
    PngRows taller(png);
    taller.ClaimHeight(taller.height + 1);
    EXPECT_FALSE(Decode(taller.Png()));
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

    // Decoded on another thread, and then the same as decoded on this one; what is no picture throws when got.
    AssetLibrary::DecodeAhead({"img/ball_textures/env.png", "img/tilesets/tileset_menu.plist"});
    EXPECT_TRUE(std::ranges::equal(AssetLibrary::GetBitmapData("img/ball_textures/env.png")->Pixels(),
                                   Decode(AssetLibrary::GetText("img/ball_textures/env.png"))->Pixels()));
    EXPECT_THAT([] { AssetLibrary::GetBitmapData("img/tilesets/tileset_menu.plist"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("is not a picture")));
    EXPECT_THAT([] { AssetLibrary::DecodeAhead({"img/none.png"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("img/none.png")));

    // What was asked for in vain is remembered, for the tests of whole screens to fail on.
    EXPECT_FALSE(AssetLibrary::Exists("sfx/none.ogg"));
    EXPECT_TRUE(AssetLibrary::Exists("sfx/coins.ogg"));
    EXPECT_THAT(AssetLibrary::Unknown(), testing::ElementsAre("img/none.png", "manifest/default.json", "sfx/none.ogg"));
}

} // namespace
} // namespace brisq
