#include "platform/AssetLibrary.h"
#include "platform/BitmapData.h"
#include "velmo/display/render/TileSet.h"
#include "velmo/physics/Table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace brisq {
namespace {

constexpr double TOLERANCE = 2; ///< Pixels.

/// The packed table picture, measured in its own pixels.
class TableArt : public testing::Test {
protected:
    void SetUp() override {
        AssetLibrary::Load(AssetLibrary::ApplicationDirectory() + "assets/", "manifest/default.json");
        m_atlas.emplace("img/tilesets/tileset_game.png", AssetLibrary::GetText("img/tilesets/tileset_game.plist"));
        m_picture = m_atlas->Picture().Crop(m_atlas->Find("table1699x900.png").value());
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
    std::optional<TileSet> m_atlas;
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

/// A colour as the eye orders it: lightness from 0 to 100, then green to red and blue to yellow.
using Lab = std::array<double, 3>;

Lab ToLab(double red, double green, double blue) {
    const auto linear = [](double value) {
        value /= 255;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const double r = linear(red), g = linear(green), b = linear(blue);
    const auto curve = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = curve((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = curve(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = curve((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double Difference(const Lab& a, const Lab& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// A ball's picture as the table shows it in the default window: SIZE pixels across, each the mean of its part.
struct SmallBall {
    static constexpr int SIZE = 17;

    explicit SmallBall(const BitmapData& tile) {
        for (int row = 0; row < SIZE; ++row) {
            for (int column = 0; column < SIZE; ++column) {
                double sum[3] = {}, count = 0;
                for (int y = row * tile.Height() / SIZE; y < (row + 1) * tile.Height() / SIZE; ++y) {
                    for (int x = column * tile.Width() / SIZE; x < (column + 1) * tile.Width() / SIZE; ++x) {
                        const uint32_t pixel = tile.GetPixel32(x, y);
                        if (pixel >> 24 < 230)
                            continue;
                        for (int channel = 0; channel < 3; ++channel)
                            sum[channel] += pixel >> (16 - 8 * channel) & 0xFF;
                        ++count;
                    }
                }
                if (count > 0)
                    cells[row][column] = ToLab(sum[0] / count, sum[1] / count, sum[2] / count);
            }
        }
    }

    /// Of the cells wholly on the ball.
    Lab Mean() const {
        Lab mean{};
        int count = 0;
        for (const auto& row : cells) {
            for (const auto& cell : row) {
                if (!cell)
                    continue;
                for (int i = 0; i < 3; ++i)
                    mean[i] += (*cell)[i];
                ++count;
            }
        }
        for (double& part : mean)
            part /= std::max(count, 1);
        return mean;
    }
    double Lightest() const {
        double lightest = 0;
        for (const auto& row : cells)
            for (const auto& cell : row)
                lightest = std::max(lightest, cell ? (*cell)[0] : 0);
        return lightest;
    }
    /// Of the cells about the middle of a quarter: 0 upper left, 1 lower right.
    double QuarterLightness(int quarter) const {
        double sum = 0;
        for (int row = 4; row < 8; ++row)
            for (int column = 4; column < 8; ++column)
                sum += cells[row + 6 * quarter][column + 6 * quarter].value_or(Lab{})[0];
        return sum / 16;
    }

    std::array<std::array<std::optional<Lab>, SIZE>, SIZE> cells;
};

TEST_F(TableArt, BallsAreShadedAndTellApartAtTheirSmallestSize) {
    constexpr double APART = 30; ///< In steps of the eye's colour space; 2 is just noticeable side by side.
    constexpr double HIGHLIGHT = 10, SHADING = 15; ///< Of lightness.
    const std::string names[] = {"cueballEx.png", "3ball.png", "1ball.png", "6ball.png",
                                 "7ball.png",     "2ball.png", "4ball.png", "8ball.png"};
    std::vector<Lab> means;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SmallBall ball(*m_atlas->Picture().Crop(m_atlas->Find(name).value()));
        means.push_back(ball.Mean());
        EXPECT_GE(ball.Lightest() - means.back()[0], HIGHLIGHT) << "a highlight";
        EXPECT_GE(ball.QuarterLightness(0) - ball.QuarterLightness(1), SHADING) << "lit from the upper left";
    }
    const uint32_t cloth = m_picture->GetPixel(m_picture->Width() / 2, m_picture->Height() / 3);
    const Lab baize = ToLab(cloth >> 16, cloth >> 8 & 0xFF, cloth & 0xFF);
    for (size_t i = 0; i < means.size(); ++i) {
        EXPECT_GE(Difference(means[i], baize), APART / 2) << names[i] << " on the cloth";
        for (size_t j = i + 1; j < means.size(); ++j)
            EXPECT_GE(Difference(means[i], means[j]), APART) << names[i] << " and " << names[j];
    }
}

} // namespace
} // namespace brisq
