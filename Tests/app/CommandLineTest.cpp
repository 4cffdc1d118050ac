#include "ApplicationMain.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace brisq {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

TEST(CommandLine, PairsBecomeLaunchParameters) {
    const CommandLine line({"name='a=b'", "k=1", "k=2", "=x", "x", "empty=", "quote=\"", "--window-title=x"});
    EXPECT_THAT(line.parameters,
                ElementsAre(Pair("empty", ""), Pair("k", "2"), Pair("name", "a=b"), Pair("quote", "\"")));
    EXPECT_EQ(line.window.title, "brisq snooker game");
}

TEST(CommandLine, WindowArgumentsOverrideTheWindowUnlessTheyMakeNoSense) {
    const WindowAttributes window = CommandLine({"--window-width=800", "--window-x=-5", "--window-resizable=yes",
                                                 "--window-fullscreen=true", "--window-background=null"})
                                        .window;
    EXPECT_EQ(window.width, 800);
    EXPECT_EQ(window.x, -5);
    EXPECT_FALSE(window.resizable);
    EXPECT_TRUE(window.fullscreen);
    EXPECT_FALSE(window.context.background);

    for (const std::string value : {"0", "-3", "wide", "12px", "", "99999999999"})
        EXPECT_EQ(CommandLine({"--window-height=" + value}).window.height, 800) << value;
}

TEST(CommandLine, AWindowBelowTheSmallestStartsAtItAndSaysSo) {
    struct Case {
        std::vector<std::string> arguments;
        int width, height;
    };
    const Case cases[] = {
        {{"--window-width=640", "--window-height=480"}, 768, 600},
        {{"--window-width=1", "--window-height=1"}, 768, 600},
        {{"--window-width=700"}, 768, 800},
        {{"--window-width=1920", "--window-height=500"}, 1920, 600},
    };
    for (const Case& c : cases) {
        const CommandLine line(c.arguments);
        EXPECT_EQ(line.window.width, c.width) << c.arguments[0];
        EXPECT_EQ(line.window.height, c.height) << c.arguments[0];
        EXPECT_THAT(line.notice, HasSubstr(fmt::format("opens at {} x {}", c.width, c.height))) << c.arguments[0];
    }
    EXPECT_EQ(CommandLine({"--window-width=768", "--window-height=600"}).notice, "");
    EXPECT_EQ(CommandLine({}).window.minimumWidth, 768);

    // A setting that ends the program before the window opens shows what is said first.
    testing::internal::CaptureStderr();
    setenv("BRISQ_GUEST_PASS", "hunter2", 1);
    ApplicationMain::main({"--window-width=300"});
    unsetenv("BRISQ_GUEST_PASS");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("opens at 768 x 800"), said.rfind("opens at 768 x 800")) << said;
    EXPECT_THAT(said, HasSubstr("opens at 768 x 800")) << "said once, before the game starts";
}

TEST(Settings, LaunchParametersOverrideTheDefaults) {
    const Settings settings = Settings::Read({{"gateway", "https://gate.example:8443/"},
                                              {"socialGraph", "http://graph.example"},
                                              {"administrators", "17,,42"},
                                              {"bLocal", "true"},
                                              {"guestPass", "123456"}});
    EXPECT_EQ(settings.gateway, "https://gate.example:8443");
    EXPECT_EQ(settings.socialGraph, "http://graph.example/");
    EXPECT_THAT(settings.administrators, ElementsAre("17", "42"));
    EXPECT_TRUE(settings.bLocal);
    EXPECT_EQ(settings.guestPass, "000000") << "secrets come from the environment only";
}

TEST(Settings, TakeOnlyWholeAddressesAndHosts) {
    struct Case {
        const char* name;
        std::string value;
        bool taken;
    };
    const Case cases[] = {
        {"gateway", "http://127.0.0.1:1780", true},
        {"gateway", "https://gate.example:8443/lobbies/", true},
        {"gateway", "HTTP://Gate.Example", true},
        {"gateway", "http://[::1]:1780", true},
        {"gateway", "http://[fe80::1]/", true},
        {"gateway", "http://xn--bcher-kva.example", true},
        {"gateway", "http://gate.example/?page=1#top", true},
        {"gateway", "http://gate.example:65535", true},
        {"gateway", "http://127.0.0.1:99999", false},
        {"gateway", "http://gate.example:0", false},
        {"gateway", "http://host:-1", false},
        {"gateway", "http://host:80:90", false},
        {"gateway", "http://[::1", false},
        {"gateway", "http://[1.2.3.4]", false},
        {"gateway", "http://a..b", false},
        {"gateway", "http://-gate.example", false},
        {"gateway", "http://gate_1.example", false},
        {"gateway", "http://" + std::string(64, 'a') + ".example", false},
        {"gateway", "http://1.2.3.999", false},
        {"gateway", "http://gate.example/a b", false},
        {"gateway", "http://gate.example/\x01", false},
        {"gateway", "http:/gate.example", false},
        {"gateway", "http:///gate.example", false},
        {"gateway", "http://", false},
        {"gateway", "ftp://x", false},
        {"gateway", "127.0.0.1:1780", false},
        {"website", "file:///etc", false},
        {"localTourneySite", "http://127.0.0.1:99999/tournaments", false},
        {"socialGraph", "https://graph.social.example:0/", false},
        {"fallbackHost", "lobby.brisq.example", true},
        {"fallbackHost", "localhost", true},
        {"fallbackHost", "10.0.0.7", true},
        {"fallbackHost", "::1", true},
        {"fallbackHost", "a..b", false},
        {"fallbackHost", "lobby.example.", false},
        {"fallbackHost", "300.1.2.3", false},
        {"fallbackHost", "[::1", false},
        {"fallbackHost", "lobby.example:1731", false},
        {"fallbackHost", "user@lobby.example", false},
        {"fallbackHost", "", false},
    };
    for (const Case& setting : cases) {
        const auto read = [&] { Settings::Read({{setting.name, setting.value}}); };
        if (setting.taken)
            EXPECT_NO_THROW(read()) << setting.name << "=" << setting.value;
        else
            EXPECT_THAT(read, testing::ThrowsMessage<Settings::Error>(HasSubstr(setting.name)))
                << setting.name << "=" << setting.value;
    }
}

TEST(Settings, APortIsDecimalDigitsFrom1To65535AsInAnAddressAndASwitchTrueOrFalse) {
    const struct {
        std::string port;
        bool taken;
    } ports[] = {
        {"1", true},     {"80", true},
        {"080", true},   {"65535", true},
        {"0", false},    {"65536", false},
        {"0x10", false}, {"+80", false},
        {"-1", false},   {" 80", false},
        {"80 ", false},  {"8o", false},
        {"1e3", false},  {"99999999999999999999", false},
    };
    for (const auto& [port, taken] : ports) {
        for (const auto& setting :
             {std::pair("fallbackPort", port), std::pair("gateway", "http://a.example:" + port)}) {
            const auto read = [&] { return Settings::Read({setting}); };
            if (taken)
                EXPECT_NO_THROW(read()) << setting.first << "=" << setting.second;
            else
                EXPECT_THAT(read, testing::ThrowsMessage<Settings::Error>(HasSubstr(setting.first)))
                    << setting.first << "=" << setting.second;
        }
    }
    EXPECT_EQ(Settings::Read({{"fallbackPort", "080"}}).fallbackPort, 80);

    for (const char* name : {"debugger", "posttest", "LOCAL_FLAG", "bLocal"}) {
        for (const char* value : {"true", "false"})
            EXPECT_NO_THROW(Settings::Read({{name, value}})) << name << "=" << value;
        for (const char* value : {"yes", "maybe", "1", "TRUE", ""})
            EXPECT_THAT(
                [&] {
                    Settings::Read({{name, value}});
                },
                testing::ThrowsMessage<Settings::Error>(HasSubstr(name)))
                << name << "=" << value;
    }
}

TEST(Settings, AMalformedValueEndsTheProgramWithALineThatNamesIt) {
    for (const std::string argument :
         {"gateway=127.0.0.1:1780", "gateway=http://[::1", "website=file:///etc", "fallbackHost=a..b",
          "fallbackPort=65536", "fallbackPort=0x10", "bLocal=1", "debugger=yes", "posttest=maybe"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(ApplicationMain::main({argument}), 2);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(argument.substr(0, argument.find('='))));
    }

    setenv("BRISQ_GUEST_PASS", "hunter2", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ApplicationMain::main({}), 2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("BRISQ_GUEST_PASS"), Not(HasSubstr("hunter2"))));
    unsetenv("BRISQ_GUEST_PASS");
}

} // namespace brisq
