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

TEST(ProgramWindowTest, NamesAMissingFileInTheErrorBoxAndFails) {
    using enum std::filesystem::copy_options;
    const VirtualDisplay display;
    for (const std::string missing : {"assets/manifest/default.json", "assets/img/tilesets/tileset_lobby.plist"}) {
        const ScratchFolder installed;
        for (const char* name : {"brisq-snooker", "assets"})
            std::filesystem::copy(AssetLibrary::ApplicationDirectory() + name, installed.Path(name),
                                  recursive | create_hard_links);
        ASSERT_TRUE(std::filesystem::remove(installed.Path(missing)));

        ChildProcess game(GameCommand(installed.Path(), fmt::format("2>'{}'", installed.Path("errors"))));
        ASSERT_TRUE(display.Eventually(R"(wmctrl -F -c Error)")) << installed.Read("errors");
        EXPECT_EQ(game.Wait(), 255);
        EXPECT_THAT(installed.Read("errors"), testing::HasSubstr(missing));
    }
}

} // namespace
} // namespace brisq
