#include "platform/StageFixture.h"

#include "platform/BitmapData.h"
#include "platform/TextField.h"
#include "support/VirtualDisplay.h"

namespace brisq {
namespace {

using testing::ElementsAre;

class WindowTest : public testing::Test, public Receiver {
protected:
    /// Runs the real frame loop until the log has so many entries.
    void RunUntilLogged(size_t count) {
        constexpr int PATIENCE_FRAMES = 3600;
        stage.AddEventListener(Event::ENTER_FRAME, this, [this, count] {
            if (log.size() >= count || ++frames > PATIENCE_FRAMES)
                app.Quit();
        });
        app.Run();
    }

    VirtualDisplay display;
    Application app{{.title = "window-test", .width = 300, .height = 200}};
    Stage& stage = app.GetStage();
    std::vector<std::string> log;
    int frames = 0;
};

TEST_F(WindowTest, ThePointerAndEachKeystrokeArriveOnce) {
    const auto field = stage.Add<TextField>();
    field->input = true;
    field->AddEventListener(Event::CLICK, this,
                            [&](const Event& e) { log.push_back(fmt::format("click {}", e.stageX)); });
    field->AddEventListener(Event::MOUSE_WHEEL, this,
                            [&](const Event& e) { log.push_back(fmt::format("wheel {}", e.delta)); });
    field->AddEventListener(Event::KEY_DOWN, this, [&](const Event& e) {
        if (e.keyCode != KEY_SHIFT && e.keyCode != KEY_CONTROL)
            log.push_back(fmt::format("{} {}", e.keyCode, e.charCode));
    });
    ASSERT_TRUE(display.Eventually("setxkbmap de"));
    const ChildProcess user(
        "xdotool search --sync --name window-test windowactivate --sync mousemove --window %1 20 30 "
        "click 1 click 5 key --window 0 shift+b x BackSpace odiaeresis ctrl+a Return");
    RunUntilLogged(8);
    EXPECT_THAT(log, ElementsAre("click 20", "wheel -1", "66 66", "88 120", "8 8", "0 246", "65 0", "13 13"));
    EXPECT_EQ(field->Text(), "Bö");
}

TEST_F(WindowTest, AKeyHeldDownRepeatsAndTypesEachTime) {
    const auto field = stage.Add<TextField>();
    field->input = true;
    stage.SetFocus(field);
    field->AddEventListener(Event::KEY_DOWN, this, [&](const Event& e) {
        if (e.keyCode == 'X' && e.charCode == 'x')
            log.push_back("x");
    });
    // The server repeats a held key after its usual delay of under a second.
    const ChildProcess user("xdotool search --sync --name window-test windowactivate --sync keydown x sleep 2 keyup x");
    RunUntilLogged(3);
    EXPECT_EQ(field->Text(), "xxx");
}

TEST_F(WindowTest, FullScreenResizesTheStageAndItsPicture) {
    stage.graphics.BeginFill(0xFF0000);
    stage.graphics.DrawRect(1500, 900, 100, 100);
    stage.AddEventListener(Event::RESIZE, this, [&] {
        if (stage.StageWidth() == 1600 && stage.StageHeight() == 1000)
            log.push_back("full");
    });
    stage.SetDisplayState(DisplayState::FULL_SCREEN);
    RunUntilLogged(1);
    app.Draw();
    EXPECT_EQ(app.Screenshot()->GetPixel(1599, 999), 0xFF0000u);
}

TEST(NoDisplayTest, AWindowIsAnError) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(name);
    EXPECT_THROW(Application({}), std::runtime_error);
}

} // namespace
} // namespace brisq
