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
    EXPECT_THROW(Application({}), Application::NoWindow);
}

TEST(ErrorBoxTest, TheMessageIsWrappedToFitTheScreen) {
    const auto accents = [](int count) {
        std::string letters;
        for (int i = 0; i < count; ++i)
            letters += "\u00e9";
        return letters;
    };
    const struct {
        std::string text;
        int screenWidth;
        std::string shown;
    } cases[] = {
        // 20 letters to a line at 240 pixels, and at most 100 on any screen
        {"Cannot open a display", 240, "Cannot open a\ndisplay"},
        {"The asset manifest is not valid JSON at line 12", 240, "The asset manifest\nis not valid JSON at\nline 12"},
        {"The asset manifest is not valid JSON at line 12", 1200, "The asset manifest is not valid JSON at line 12"},
        {"/opt/brisq/assets/manifest/default.json is broken", 240,
         "/opt/brisq/assets/ma\nnifest/default.json\nis broken"},
        {"First line\nsecond  line\n", 240, "First line\nsecond  line\n"},
        {accents(22), 0, accents(20) + "\n" + accents(2)},
        {std::string(150, 'x'), 3440, std::string(100, 'x') + "\n" + std::string(50, 'x')},
    };
    for (const auto& [text, screenWidth, shown] : cases)
        EXPECT_EQ(WrapForErrorBox(text, screenWidth), shown) << screenWidth << " wide";
}

} // namespace
} // namespace brisq
