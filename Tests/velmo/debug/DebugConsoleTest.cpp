#include "velmo/debug/DebugConsole.h"

#include "support/Client.h"
#include "velmo/debug/Debugger.h"

#include <gtest/gtest.h>

namespace brisq::test {

TEST(DebugConsole, ShowsTheLinesOfItsSeveritiesAndTogglesWithHome) {
    Client client;
    const auto console =
        Main::_contentLayer->Add<DebugConsole>(true, false, Debugger::FLAGS_ERROR | Debugger::FLAGS_FATAL);
    const auto disabled = Main::_contentLayer->Add<DebugConsole>(false, false, Debugger::FLAGS_ALL);
    console->feed("a trace");
    console->send("an error", Debugger::FLAGS_ERROR);
    console->send("anything", Debugger::FLAGS_ALL);
    disabled->feed("a trace");
    client.Key(KEY_HOME);
    client.Capture("debug-console");

    EXPECT_TRUE(client.FindText("an error\nanything"));
    EXPECT_FALSE(disabled->visible);
    EXPECT_EQ(disabled->Text(), "");
    console->clear();
    console->send("first", Debugger::FLAGS_FATAL);
    EXPECT_EQ(console->Text(), "first");
}

} // namespace brisq::test
