#include "platform/AssetLibrary.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace brisq {
namespace {

TEST(ProgramWindowTest, OpensAtTheSizeAskedForAndExitsCleanlyWhenClosed) {
    const VirtualDisplay display;
    const std::pair<const char*, const char*> cases[] = {
        {"", "1200 +800"},
        {"--window-width=900 --window-height=0", "900 +800"},
    };
    for (const auto& [arguments, size] : cases) {
        // Leaks are for the other tests, whose programs know which libraries to overlook.
        ChildProcess game(fmt::format("env ASAN_OPTIONS=detect_leaks=0 '{}brisq-snooker' gateway=http://127.0.0.1:1 {}",
                                      AssetLibrary::ApplicationDirectory(), arguments));
        ASSERT_TRUE(display.Eventually(fmt::format(R"(wmctrl -lG | grep -E " {} .* brisq snooker game$")", size)));
        ASSERT_TRUE(display.Eventually(R"(wmctrl -c "brisq snooker game")"));
        EXPECT_EQ(game.Wait(), 0);
    }
}

} // namespace
} // namespace brisq
