#include "platform/AssetLibrary.h"
#include "support/ScratchFolder.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brisq {
namespace {

std::string GameCommand(std::string_view folder, std::string_view arguments) {
    // Leaks are for the other tests, whose programs know which libraries to overlook.
    return fmt::format("env ASAN_OPTIONS=detect_leaks=0 '{}brisq-snooker' gateway=http://127.0.0.1:1 {}", folder,
                       arguments);
}

TEST(ProgramWindowTest, OpensAtTheSizeAskedForAndExitsCleanlyWhenClosed) {
    const VirtualDisplay display;
    const std::pair<const char*, const char*> cases[] = {
        {"", "1200 +800"},
        {"--window-width=900 --window-height=0", "900 +800"},
    };
    for (const auto& [arguments, size] : cases) {
        ChildProcess game(GameCommand(AssetLibrary::ApplicationDirectory(), arguments));
        ASSERT_TRUE(display.Eventually(fmt::format(R"(wmctrl -lG | grep -E " {} .* brisq snooker game$")", size)));
        ASSERT_TRUE(display.Eventually(R"(wmctrl -c "brisq snooker game")"));
        EXPECT_EQ(game.Wait(), 0);
    }
}

TEST(ProgramWindowTest, ASignalEndsItWithTheCodeAShellGivesASignalledProcess) {
    const VirtualDisplay display;
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game(GameCommand(AssetLibrary::ApplicationDirectory(), ""));
        ASSERT_TRUE(display.Eventually(R"(wmctrl -l | grep -q " brisq snooker game$")"));
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 128 + signal) << strsignal(signal);
    }
}

TEST(ProgramWindowTest, AWindowValueThatTheDisplayCannotMeetGivesWayWithOneLine) {
    constexpr int SCREEN_WIDTH = 1600, SCREEN_HEIGHT = 1000;
    const VirtualDisplay display;
    const std::pair<const char*, const char*> cases[] = {
        {"--window-antialiasing=999", "The display offers no antialiasing with 999 samples a pixel"},
        {"--window-x=100000", "The window at x 100000 would lie off every display"},
        {"--window-x=-5000 --window-y=3000", "The window at x -5000, y 3000 would lie off every display"},
    };
    for (const auto& [arguments, line] : cases) {
        const ScratchFolder output;
        ChildProcess game(GameCommand(AssetLibrary::ApplicationDirectory(),
                                      fmt::format("{} 2>'{}'", arguments, output.Path("errors"))));
        ASSERT_TRUE(
            display.Eventually(fmt::format(R"(wmctrl -lG | grep " brisq snooker game$" > {})", output.Path("window"))))
            << output.Read("errors");
        int x = 0, y = 0, width = 0, height = 0;
        const std::string window = output.Read("window");
        ASSERT_EQ(std::sscanf(window.c_str(), "%*s %*d %d %d %d %d", &x, &y, &width, &height), 4) << window;
        EXPECT_TRUE(x >= 0 && y >= 0 && x + width <= SCREEN_WIDTH && y + height <= SCREEN_HEIGHT)
            << arguments << ": " << window;
        ASSERT_TRUE(display.Eventually(R"(wmctrl -c "brisq snooker game")"));
        EXPECT_EQ(game.Wait(), 0) << arguments;

        const std::string errors = output.Read("errors");
        const size_t first = errors.find(line);
        EXPECT_NE(first, std::string::npos) << arguments << ": " << errors;
        EXPECT_EQ(errors.find(line, first + 1), std::string::npos) << arguments << " is told of once: " << errors;
    }
}

TEST(ProgramWindowTest, AStartThatCannotOpenAWindowSaysWhyAndExitsWithThree) {
    const VirtualDisplay display;
    const struct {
        const char* environment;
        const char* line;
        bool box;
    } cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "There is no display", false},
        // The software driver then offers OpenGL 3.0 at most.
        {"env MESA_GL_VERSION_OVERRIDE=3.0", "Cannot start OpenGL 3.3", true},
    };
    for (const auto& [environment, line, box] : cases) {
        const ScratchFolder output;
        ChildProcess game(fmt::format(
            "{} {}", environment,
            GameCommand(AssetLibrary::ApplicationDirectory(), fmt::format("2>'{}'", output.Path("errors")))));
        if (box) {
            ASSERT_TRUE(display.Eventually(R"(wmctrl -F -c Error)")) << output.Read("errors");
        }
        EXPECT_EQ(game.Wait(), 3) << environment;
        EXPECT_THAT(output.Read("errors"), testing::HasSubstr(line)) << environment;
    }
}

/// The program and its assets, as links to those that were built.
void Install(const ScratchFolder& folder) {
    using enum std::filesystem::copy_options;
    for (const char* name : {"brisq-snooker", "assets"})
        std::filesystem::copy(AssetLibrary::ApplicationDirectory() + name, folder.Path(name),
                              recursive | create_hard_links);
}

TEST(ProgramWindowTest, NamesAMissingOrDamagedFileInTheErrorBoxAndFails) {
    const VirtualDisplay display;
    const std::pair<std::string, bool> cases[] = {
        // the file                                   cut in half, or else missing
        {"assets/manifest/default.json", false},
        {"assets/img/tilesets/tileset_lobby.plist", false},
        {"assets/img/tilesets/tileset_menu.plist", true},
        {"assets/img/tilesets/font_arialnarrow.json", true},
    };
    for (const auto& [file, cut] : cases) {
        const ScratchFolder installed;
        Install(installed);
        const std::string whole = installed.Read(file);
        // The file is a link to the one that was built: a new one takes its place.
        ASSERT_TRUE(std::filesystem::remove(installed.Path(file)));
        if (cut)
            installed.Write(file, whole.substr(0, whole.size() / 2));

        ChildProcess game(GameCommand(installed.Path(), fmt::format("2>'{}'", installed.Path("errors"))));
        ASSERT_TRUE(display.Eventually(R"(wmctrl -F -c Error)")) << installed.Read("errors");
        EXPECT_EQ(game.Wait(), 255);
        EXPECT_THAT(installed.Read("errors"), testing::HasSubstr(file.substr(file.find('/') + 1))) << file;
    }
}

TEST(ProgramWindowTest, TheErrorBoxFitsTheScreenAndASignalEndsIt) {
    constexpr int SCREEN_WIDTH = 1600;
    const VirtualDisplay display;
    const ScratchFolder installed;
    Install(installed);
    const std::string manifest = "assets/manifest/default.json";
    const std::string whole = installed.Read(manifest);
    // The file is a link to the one that was built: a new one takes its place.
    ASSERT_TRUE(std::filesystem::remove(installed.Path(manifest)));
    installed.Write(manifest, whole.substr(0, whole.size() / 2));

    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game(GameCommand(installed.Path(), "2>/dev/null"));
        ASSERT_TRUE(display.Eventually(fmt::format(R"(wmctrl -lG | grep " Error$" > {})", installed.Path("box"))));
        int x = 0, width = 0;
        const std::string box = installed.Read("box");
        ASSERT_EQ(std::sscanf(box.c_str(), "%*s %*d %d %*d %d", &x, &width), 2) << box;
        EXPECT_GE(x, 0) << box;
        EXPECT_LE(x + width, SCREEN_WIDTH) << box;

        game.Signal(signal);
        const bool closed = display.Eventually(R"(! wmctrl -l | grep -q " Error$")");
        if (!closed)
            game.Signal(SIGKILL);
        EXPECT_TRUE(closed) << strsignal(signal);
        EXPECT_EQ(game.Wait(), 128 + signal) << strsignal(signal);
    }
}

} // namespace
} // namespace brisq
