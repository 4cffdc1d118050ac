#include "platform/StageFixture.h"

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/TextField.h"
#include "platform/TileBatch.h"

#include <limits>
#include <numbers>

namespace brisq {
namespace {

constexpr uint32_t WHITE = 0xFFFFFF, BLACK = 0x000000, RED = 0xFF0000, BLUE = 0x0000FF, OPAQUE = 0xFF000000;

MATCHER_P(IsAbout, color, "") {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(int(arg >> shift & 255) - int(color >> shift & 255)) <= 4;
    });
}

class RenderingTest : public DrawnStage {
protected:
    uint32_t At(int x, int y) { return app.Screenshot()->GetPixel(x, y); }

    /// Red on the left, blue on the right.
    static std::shared_ptr<BitmapData> Flag() {
        auto flag = std::make_shared<BitmapData>(40, 20, OPAQUE | RED);
        flag->FillRect({20, 0, 20, 20}, OPAQUE | BLUE);
        return flag;
    }
};

TEST_F(RenderingTest, ChildrenInheritAlphaAndColourAndFollowAResize) {
    const auto parent = stage.Add<Sprite>();
    parent->SetAlpha(0.5);
    AddBox(*parent, {10, 10, 20, 20}, RED)->SetAlpha(7);
    parent->Add<Bitmap>(Flag())->MoveTo(250, 50);
    app.Resize(300, 100);
    EXPECT_THAT(At(10, 10), IsAbout(0xFF8080));
    EXPECT_EQ(At(9, 10), WHITE);
    EXPECT_THAT(At(280, 60), IsAbout(0x8080FF));

    parent->colorTransform = {.redMultiplier = 0, .greenOffset = 255};
    EXPECT_THAT(At(10, 10), IsAbout(0x80FF80));
}

TEST_F(RenderingTest, ShapesHaveGradientsHolesAndCrispLines) {
    Graphics& graphics = stage.Add<Sprite>()->graphics;
    graphics.BeginGradientFill({{RED, 1, 0}, {BLUE, 1, 255}});
    graphics.DrawRoundRect(0, 0, 200, 100, 40);
    graphics.DrawCircle(100, 70, 10);
    graphics.EndFill();
    graphics.LineStyle(1, BLACK);
    graphics.MoveTo(0, 150);
    graphics.LineTo(200, 150);
    EXPECT_THAT(At(0, 50), IsAbout(RED));
    EXPECT_THAT(At(100, 30), IsAbout(0x800080));
    EXPECT_EQ(At(100, 70), WHITE);
    EXPECT_EQ(At(1, 1), WHITE);
    EXPECT_THAT((std::array{At(50, 149), At(50, 150), At(50, 151)}), testing::ElementsAre(WHITE, BLACK, WHITE));

    graphics.Clear();
    EXPECT_EQ(At(0, 50), WHITE);
}

TEST_F(RenderingTest, ScaledTextIsAsSharpAsLargeTextAndFollowsChanges) {
    const auto field = stage.Add<TextField>(TextFormat{.font = "Arial Black", .size = 10});
    field->SetText("I");
    field->MoveTo(0.4, 0.4);
    EXPECT_EQ(At(35, 80), WHITE);
    field->SetScale(10);
    const auto shot = app.Screenshot();
    int greys = 0;
    for (int x = 0; x < 200; ++x)
        greys += shot->GetPixel(x, 80) != WHITE && shot->GetPixel(x, 80) != BLACK;
    EXPECT_LE(greys, 2);
    EXPECT_EQ(At(35, 80), BLACK);

    field->SetTextColor(RED);
    field->backgroundColor = BLUE;
    EXPECT_EQ(At(35, 80), RED);
    EXPECT_EQ(At(150, 80), BLUE);
}

TEST_F(RenderingTest, BitmapsFollowTheirDataAndDoNotAliasWhenSmall) {
    const auto stripes = std::make_shared<BitmapData>(400, 400, OPAQUE | WHITE);
    const auto bitmap = stage.Add<Bitmap>(stripes);
    EXPECT_EQ(At(0, 5), WHITE);
    for (int x = 0; x < 400; x += 2)
        stripes->FillRect({double(x), 0, 1, 400}, OPAQUE | BLACK);
    EXPECT_EQ(At(0, 5), BLACK);
    EXPECT_EQ(At(1, 5), WHITE);

    bitmap->SetScale(0.3);
    for (int x = 20; x < 26; ++x)
        EXPECT_THAT(At(x, 20), IsAbout(0x808080));
}

TEST_F(RenderingTest, MasksCutToTheirShapeAndAreNotDrawn) {
    const auto box = AddBox(stage, {0, 0, 100, 100}, RED);
    const auto mask = AddBox(stage, {50, 20, 100, 40}, BLUE);
    box->SetMask(mask);
    EXPECT_THAT((std::array{At(60, 30), At(40, 30), At(60, 70), At(120, 30)}),
                testing::ElementsAre(RED, WHITE, WHITE, WHITE));

    mask->graphics.DrawCircle(20, 10, 5);
    EXPECT_THAT((std::array{At(70, 30), At(70, 50), At(40, 30)}), testing::ElementsAre(WHITE, RED, WHITE));
}

TEST_F(RenderingTest, GlowsAndShadowsLieBeneathAndFollowTheChildren) {
    const auto group = stage.Add<Sprite>();
    const auto box = AddBox(*group, {50, 50, 40, 40}, BLUE);
    group->glow = GlowFilter{.color = RED, .strength = 10};
    group->dropShadow = DropShadowFilter{.distance = 60, .angle = 90};
    EXPECT_THAT((std::array{At(70, 70), At(48, 70), At(40, 70), At(70, 130)}),
                testing::ElementsAre(BLUE, RED, WHITE, BLACK));
    box->x = 100;
    EXPECT_THAT((std::array{At(48, 70), At(98, 70)}), testing::ElementsAre(WHITE, RED));
}

TEST_F(RenderingTest, TilesTakeOneDrawCall) {
    const auto tiles = stage.Add<TileBatch>(256, 128);
    tiles->Upload(*Flag(), {0, 0, 40, 20}, 100, 60);
    tiles->Upload(*Flag(), {-50, -50, 500, 500}, 200, 70);
    tiles->quads = {{100, 60, 40, 20, 0, 0, 80, 40},
                    {100, 60, 40, 20, 150, 100, 40, 20, std::numbers::pi_v<float> / 2, 0.5}};
    EXPECT_EQ(At(20, 20), RED);
    EXPECT_EQ(At(60, 20), BLUE);
    EXPECT_THAT(At(140, 110), IsAbout(0xFF8080));
    EXPECT_THAT(At(140, 130), IsAbout(0x8080FF));
    EXPECT_EQ(app.DrawCalls(), 1);
}

TEST_F(RenderingTest, AbsurdNumbersDoNoLastingHarm) {
    using Limits = std::numeric_limits<double>;
    for (const double bad : {Limits::quiet_NaN(), Limits::infinity(), 1e300, 3e4, 500.0, 1e-3, 0.0, -40.0, -1e300}) {
        for (const bool scaled : {false, true}) {
            const auto sprite = stage.Add<Sprite>();
            sprite->graphics.LineStyle(bad, RED, bad);
            sprite->graphics.BeginGradientFill({{RED, bad, 0}, {BLUE, 1, 999}}, Point{bad, 0});
            sprite->graphics.DrawRoundRect(0, 0, bad, bad, bad);
            sprite->graphics.DrawCircle(bad, 5, bad);
            sprite->glow = GlowFilter{.blurX = bad, .strength = bad};
            const auto field = sprite->Add<TextField>(TextFormat{.size = scaled ? 12 : bad});
            field->SetText("Text");
            field->SetWordWrap(!scaled);
            field->SetWidth(bad);
            sprite->Add<Bitmap>(Flag())->rotation = bad;
            sprite->Add<TileBatch>(8, 8)->quads = {{0, 0, 8, 8, 0, 0, float(bad), 8, float(bad), float(bad)}};
            sprite->SetScale(scaled ? bad : 1);
            app.DrawAndFinish();
            Click(5, 5);
            stage.RemoveChildren();
        }
    }
    const auto field = stage.Add<TextField>(TextFormat{.size = 90});
    field->SetText("█");
    EXPECT_EQ(At(30, 50), BLACK);
}

// Drawn larger than the stage's own pixels, an opaque quad is drawn without blending, in a draw call of its own, and
// shows what blending would have shown; so are the opaque rows of a quad with a clear corner.
TEST(ScaledRendering, TilesAndPicturesOfOpaqueTexelsAloneSkipBlending) {
    Application app({.width = 400, .height = 400, .designWidth = 200, .designHeight = 200},
                    Application::Mode::OFFSCREEN);
    Stage& stage = app.GetStage();
    const auto tiles = stage.Add<TileBatch>(256, 128);
    tiles->Upload(BitmapData(256, 128), {0, 0, 256, 128}, 0, 0);
    const auto flag = std::make_shared<BitmapData>(40, 20, OPAQUE | RED);
    flag->FillRect({20, 0, 20, 20}, OPAQUE | BLUE);
    tiles->Upload(*flag, flag->Bounds(), 100, 60);
    flag->FillRect({0, 0, 1, 1}, 0);
    tiles->Upload(*flag, flag->Bounds(), 180, 90);
    tiles->quads = {{101, 61, 38, 18, 0, 0, 76, 36},
                    // Smoothed, its rim takes in the transparent texels around it.
                    {100, 60, 40, 20, 0, 100, 120, 60},
                    {101, 61, 38, 18, 100, 0, 38, 18, 0, 0.5},
                    // Blended in its top and bottom rows only.
                    {181, 90, 38, 20, 0, 40, 76, 40}};
    stage.Add<Bitmap>(flag)->MoveTo(150, 150);

    const auto shot = app.Screenshot();
    const auto at = [&](int x, int y) { return shot->GetPixel(x, y); };
    EXPECT_EQ(at(20, 20), RED);
    EXPECT_EQ(at(140, 20), BLUE);
    // 0.42 of a transparent texel at the rim's pixels: 0.58 of red over white.
    EXPECT_THAT((std::array{at(60, 200), at(0, 260)}), testing::Each(IsAbout(0xFF6A6A)));
    EXPECT_THAT(at(220, 10), IsAbout(0xFF8080));
    EXPECT_THAT((std::array{at(20, 87), at(20, 88), at(20, 155), at(20, 156)}), testing::Each(RED));
    EXPECT_THAT((std::array{at(0, 80), at(0, 84)}), testing::ElementsAre(IsAbout(0xFF9B9B), IsAbout(0xFF2424)));
    EXPECT_THAT((std::array{at(300, 300), at(304, 300)}), testing::ElementsAre(WHITE, RED));
    EXPECT_EQ(app.DrawCalls(), 5);

    app.Resize(200, 200);
    app.Draw();
    EXPECT_EQ(app.DrawCalls(), 2) << "at the stage's own pixels, every quad is blended";
}

} // namespace
} // namespace brisq
