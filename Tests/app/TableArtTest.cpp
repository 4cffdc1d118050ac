#include "platform/AssetLibrary.h"
#include "platform/BitmapData.h"
#include "velmo/display/render/TileSet.h"
#include "velmo/physics/Table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brisq {
namespace {

constexpr double TOLERANCE = 2; ///< Pixels.

/// The packed table picture, measured in its own pixels.
class TableArt : public testing::Test {
protected:
    void SetUp() override {
        AssetLibrary::Load(AssetLibrary::ApplicationDirectory() + "assets/", "manifest/default.json");
        const TileSet atlas("img/tilesets/tileset_game.png", AssetLibrary::GetText("img/tilesets/tileset_game.plist"));
        m_picture = atlas.Picture().Crop(atlas.Find("table1699x900.png").value());
    }

    CVector ToPixels(const CVector& point) const {
        return {point.x / physics::TABLE_WIDTH * m_picture->Width(),
                point.y / physics::TABLE_HEIGHT * m_picture->Height()};
    }

    uint32_t Colour(const CVector& pixel) const { return m_picture->GetPixel(int(pixel.x), int(pixel.y)); }
    int Red(const CVector& pixel) const { return int(Colour(pixel) >> 16); }
    int Green(const CVector& pixel) const { return int(Colour(pixel) >> 8 & 0xFF); }

    /// How far beyond `pixel` the lit cushion rises out of its own shadow.
    double CushionOffset(const CVector& pixel, const CVector& outwards) const {
        constexpr int REACH = 5;
        const auto rise = [&](int step) {
            return Green(pixel + outwards * (step + 1)) - Green(pixel + outwards * (step - 1));
        };
        int edge = -REACH;
        for (int step = -REACH; step <= REACH; ++step) {
            if (rise(step) > rise(edge))
                edge = step;
        }
        return rise(edge) > 20 ? edge : INFINITY;
    }

    /// How far the black of a hole reaches from `pixel`.
    double HoleReach(const CVector& pixel, const CVector& direction) const {
        int reach = 0;
        while (reach < 40 && Red(pixel + direction * reach) + Green(pixel + direction * reach) < 52)
            ++reach;
        return reach;
    }

    std::shared_ptr<BitmapData> m_picture;
};

TEST_F(TableArt, CushionsAndJawsArePaintedWhereBallsRebound) {
    const auto& outline = physics::OUTLINE;
    const auto expectEdge = [&](size_t segment, double distance) {
        const CVector from = outline[segment];
        const CVector to = outline[(segment + 1) % outline.size()];
        const CVector along = (to - from).Normalized();
        const CVector point = (distance < 0 ? to : from) + along * distance;
        EXPECT_LE(std::abs(CushionOffset(ToPixels(point), {along.y, -along.x})), TOLERANCE)
            << "at " << point.x << ", " << point.y;
    };
    for (size_t jaw = 0; jaw < outline.size(); jaw += 4) {
        expectEdge(jaw, 7);
        expectEdge(jaw + 2, -7);
        for (const double distance : {10.0, 800.0, -10.0})
            expectEdge(jaw + 3, distance);
    }
}

TEST_F(TableArt, HolesArePaintedOnThePockets) {
    for (const physics::Pocket& pocket : physics::POCKETS) {
        SCOPED_TRACE(testing::Message() << "pocket at " << pocket.m_pos.x << ", " << pocket.m_pos.y);
        const CVector centre = ToPixels(pocket.m_pos);
        for (const CVector axis : {CVector(1, 0), CVector(0, 1)}) {
            const double ahead = HoleReach(centre, axis);
            const double behind = HoleReach(centre, -axis);
            EXPECT_LE(std::abs(ahead - behind) / 2, TOLERANCE);
            EXPECT_NEAR((ahead + behind) / 2, 23.5, TOLERANCE);
        }
    }
}

TEST_F(TableArt, SpotsArePaintedUnderTheColoursAndLeftOutOfTheTint) {
    const auto mask = AssetLibrary::GetBitmapData("img/masks/table1699x900.png");
    const auto tinted = [&](const CVector& pixel) { return mask->GetPixel32(int(pixel.x), int(pixel.y)) >> 24 > 127; };
    for (int colour = physics::YELLOW; colour <= physics::BLACK; ++colour) {
        const CVector spot = ToPixels(physics::Spot(colour));
        EXPECT_GT(Red(spot), 128) << colour;
        EXPECT_FALSE(tinted(spot)) << colour;
        EXPECT_TRUE(tinted(spot - CVector(10, 0))) << colour;
    }
}

} // namespace
} // namespace brisq
