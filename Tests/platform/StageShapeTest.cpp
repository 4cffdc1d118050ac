// The stage takes the window's shape within the application's range of shapes, and beyond it keeps the nearest,
// centred at the same scale, with the backdrop around it.

#include "platform/Application.h"
#include "platform/BitmapData.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

namespace brisq {
namespace {

constexpr uint32_t BACKDROP = 0x0B1424, STAGE = 0xFFFFFF, RED = 0xFF0000;

WindowAttributes Shaped(int width, int height) {
    return {.width = width,
            .height = height,
            .designWidth = 300,
            .designHeight = 200,
            .narrowestStage = 3.0 / 4,
            .widestStage = 16.0 / 9,
            .backdrop = BACKDROP,
            .minimumWidth = 200,
            .minimumHeight = 150};
}

TEST(StageShape, FollowsTheWindowWithinItsRangeAndKeepsTheNearestBeyond) {
    struct Case {
        const char* window;
        int width, height;
        int stageWidth, stageHeight;
        double scale;
        Point origin; ///< Of the stage in the window.
    };
    const Case cases[] = {
        {"the design size", 300, 200, 300, 200, 1, {0, 0}},
        {"16:9, the widest", 640, 360, 355, 200, 1.8, {0, 0}},
        {"a hair wider than 16:9", 299, 168, 298, 168, 1, {0, 0}},
        {"21:9", 420, 180, 320, 180, 1, {50, 0}},
        {"32:9, scaled", 1280, 360, 355, 200, 1.8, {320, 0}},
        {"3:4, the narrowest", 300, 400, 300, 400, 1, {0, 0}},
        {"portrait 9:16, scaled", 360, 640, 300, 400, 1.2, {0, 80}},
        {"portrait 9:16", 225, 400, 225, 300, 1, {0, 50}},
        {"below the smallest", 100, 100, 200, 150, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        Application app(Shaped(c.width, c.height), Application::Mode::HEADLESS);
        const Stage& stage = app.GetStage();
        EXPECT_EQ(stage.StageWidth(), c.stageWidth) << c.window;
        EXPECT_EQ(stage.StageHeight(), c.stageHeight) << c.window;
        EXPECT_DOUBLE_EQ(app.StageScale(), c.scale) << c.window;
        EXPECT_EQ(app.WindowPoint({0, 0}), c.origin) << c.window;
        const Point middle = app.StagePoint({c.width / 2.0, c.height / 2.0});
        if (c.width >= 200 && c.height >= 150) {
            EXPECT_NEAR(middle.x, c.stageWidth / 2.0, 1) << c.window << ": the stage lies in the window's middle";
            EXPECT_NEAR(middle.y, c.stageHeight / 2.0, 1) << c.window;
        }
    }
}

// In a window of 32:9 the stage of 16:9 is drawn in the middle, and the rest is the backdrop, also where something
// on the stage reaches past the stage's edge.
TEST(StageShape, BeyondTheStageTheWindowShowsTheBackdrop) {
    Application app(Shaped(1280, 360), Application::Mode::OFFSCREEN);
    Stage& stage = app.GetStage();
    stage.color = STAGE;
    const auto wide = stage.Add<Sprite>();
    wide->graphics.BeginFill(RED);
    wide->graphics.DrawRect(-100, 50, 555, 20);
    const auto shot = app.Screenshot();
    ASSERT_EQ(shot->Width(), 1280);
    EXPECT_EQ(shot->GetPixel(100, 10), BACKDROP);
    EXPECT_EQ(shot->GetPixel(1200, 300), BACKDROP);
    EXPECT_EQ(shot->GetPixel(321, 10), STAGE);
    EXPECT_EQ(shot->GetPixel(958, 350), STAGE);
    EXPECT_EQ(shot->GetPixel(330, 100), RED);
    EXPECT_EQ(shot->GetPixel(310, 100), BACKDROP) << "the red reaches left of the stage";
    EXPECT_EQ(shot->GetPixel(970, 100), BACKDROP) << "and right of it";
}

// A press on the backdrop reaches nothing, nor does its release or the wheel there; a press on the stage that is let
// go on the backdrop still ends.
TEST(StageShape, PressesBeyondTheStageGoNowhere) {
    Application app(Shaped(1280, 360), Application::Mode::HEADLESS);
    Stage& stage = app.GetStage();
    std::vector<std::string> log;
    const auto note = [&](Event::Type type, const char* name) {
        stage.AddEventListener(type, &stage, [&log, name] { log.emplace_back(name); });
    };
    note(Event::MOUSE_DOWN, "down");
    note(Event::MOUSE_UP, "up");
    note(Event::RIGHT_MOUSE_DOWN, "right down");
    note(Event::MOUSE_WHEEL, "wheel");

    for (const Point beside : {Point{100, 100}, Point{1000, 100}}) {
        app.MouseMove(beside.x, beside.y);
        app.MouseDown();
        app.MouseUp();
        app.MouseDown(MouseButton::RIGHT);
        app.MouseWheel(1);
    }
    EXPECT_TRUE(log.empty()) << log.front();

    app.MouseMove(640, 100);
    app.MouseDown();
    app.MouseMove(100, 100);
    app.MouseUp();
    app.MouseWheel(1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

} // namespace
} // namespace brisq
