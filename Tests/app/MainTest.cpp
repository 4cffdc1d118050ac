#include "platform/Browser.h"
#include "support/Client.h"
#include "support/Practice.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/datatypes/User.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/title/CTitlePage.h"
#include "velmo/display/widgets/CNewFeature.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CLobbyCtrl.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

namespace brisq::test {

TEST(TitlePage, FollowsAResizeAndLeavesNothingBehind) {
    Client client;
    client.Resize(1920, 700);
    // A window wider than the widest stage has a stage of that shape, 1245 x 700, in its middle.
    ASSERT_EQ(Stage::Current().StageWidth(), 1245);
    const Rect background = client.FindTile("title.jpg").value(), guest = client.FindTile("loginguestbtn.png").value();
    EXPECT_NEAR(background.width, 1245, 1e-6);
    EXPECT_LT(background.y, 0) << "it covers the stage and is cropped";
    EXPECT_NEAR(Client::Centre(guest).x, 622.5, 1e-6);
    EXPECT_NEAR(guest.width, 0.6 * 1245 / 1000 * 460, 1e-6);
    EXPECT_NEAR(Client::Centre(client.FindText("Welcome to Brisq Snooker v1.9.054").value()).x, 622.5, 1);
    EXPECT_NEAR(client.FindText("Brisq Snooker").value().Right(), 1235, 1);

    client.Click({5, 350});
    EXPECT_FALSE(Main::_started);
    client.ClickTile("loginguestbtn.png");
    EXPECT_TRUE(Main::_started);
    for (const char* text : {"login guest", "Nuvo-Engine", "Welcome to Brisq Snooker v1"})
        EXPECT_FALSE(client.ShowsText(text)) << text;
}

TEST(TitlePage, TheProgressLineStandsTopLeftUntilAResizeTakesItToTheFoot) {
    Client client;
    Main::titlePage->UpdateDebugInfo("Asking the social network");
    const auto line = [&](std::string_view text) { return client.FindText(text).value(); };
    EXPECT_NEAR(line("Asking the social network").x, 10, 1);
    EXPECT_NEAR(line("Asking the social network").y, 30 * Main::gameScaleY, 1);

    client.Resize(1000, 600);
    EXPECT_NEAR(Client::Centre(line("Asking the social network")).x, 500, 1);
    EXPECT_NEAR(line("Asking the social network").y, 0.95 * 600, 1);
    client.Capture("title-progress");

    Main::titlePage->UpdateDebugInfo("Logging in");
    EXPECT_NEAR(line("Logging in").x, 10, 1);
    EXPECT_FALSE(client.ShowsText("Asking"));
}

TEST(TitlePage, GuestTakesThePassOfItsSetting) {
    setenv("BRISQ_GUEST_PASS", "246810", 1);
    Client client;
    unsetenv("BRISQ_GUEST_PASS");
    client.ClickTile("loginguestbtn.png");
    EXPECT_EQ(Main::fbProfileData->fbName, "Guest");
    EXPECT_EQ(Main::fbProfileData->fbPass, "246810");
}

TEST(Main, AStageWithoutAreaKeepsTheLastLayout) {
    Client client;
    client.LogIn();
    const auto scales = [] {
        return std::vector{Main::stageWidth, Main::stageHeight, Main::_screenWidth, Main::_screenHeight,
                           Main::gameScale,  Main::gameScaleX,  Main::gameScaleY,   Main::ScreenToVPTableWidth};
    };
    const auto header = [&] { return client.FindTile("bq_header.jpg").value(); };
    for (const bool atTable : {false, true}) {
        if (atTable)
            client.Practise();
        const auto before = scales();
        const Rect top = atTable ? Rect{} : header();
        for (const auto& [width, height] : {std::pair{0, 0}, {1200, 0}, {0, 800}}) {
            client.Resize(width, height);
            client.MoveTo({0, 0});
            client.Step();
            EXPECT_EQ(scales(), before) << width << " x " << height << (atTable ? " at a table" : " in the lobby");
            if (!atTable) {
                EXPECT_EQ(header(), top) << width << " x " << height;
            }
        }
        client.Resize(1200, 800);
    }
}

TEST(Main, TheScalesFollowTheStageAndOnlyATableNarrowsTheHeightScale) {
    Client client;
    client.LogIn();
    const struct {
        int width, height; // Of the window.
        double x, yAtTable, stageY, table;
    } cases[] = {
        {1200, 800, 1.171875, 1.0416667, 1.0416667, 1.6116035},
        {1100, 700, 1.0742188, 0.9114583, 0.9114583, 1.4198893},  // The table keeps to 80% of the height.
        {768, 1024, 0.75, 0.75, 1.3333333, 1.0314263},            // Narrower than 4:3.
        {2560, 1440, 1.3886719, 1.0416667, 1.0416667, 1.6227306}, // A stage of 1422 x 800.
        {1440, 2560, 1.171875, 1.171875, 2.0833333, 1.6116035},   // A stage of 1200 x 1600.
    };
    for (const bool atTable : {false, true}) {
        if (atTable)
            client.Practise();
        for (const auto& c : cases) {
            client.Resize(c.width, c.height);
            client.Settle();
            const std::string where = fmt::format("{} x {}{}", c.width, c.height, atTable ? " at a table" : "");
            EXPECT_NEAR(Main::gameScaleX, c.x, 1e-6) << where;
            EXPECT_NEAR(Main::gameScaleY, atTable ? c.yAtTable : c.stageY, 1e-6) << where;
            EXPECT_NEAR(Main::gameScaleBaseY, c.stageY, 1e-6) << where;
            if (atTable) {
                EXPECT_NEAR(Main::_scaleFactor, c.table, 1e-6) << where;
            }
        }
    }
}

TEST(Main, F11TogglesFullScreenWhichFollowsTheFocus) {
    Client client;
    client.LogIn();
    const auto state = [&] {
        client.Settle();
        return Stage::Current().GetDisplayState();
    };

    client.Key(KEY_F11);
    EXPECT_EQ(state(), DisplayState::FULL_SCREEN);
    EXPECT_FALSE(client.ShowsText("Say: z"));
    client.App().SetActive(false);
    EXPECT_EQ(state(), DisplayState::NORMAL);
    client.App().SetActive(true);
    client.App().SetActive(false);
    client.App().SetActive(true);
    EXPECT_EQ(state(), DisplayState::FULL_SCREEN) << "the last request of a frame wins";
    client.Key(KEY_F11);
    EXPECT_EQ(state(), DisplayState::NORMAL);
}

TEST(Main, WithoutItsStageListenersOnlyTheFocusAndTheKeysReachIt) {
    Client client;
    client.LogIn();
    Main* main = nullptr;
    for (const auto& child : Stage::Current().Children())
        if (const auto document = std::dynamic_pointer_cast<Main>(child))
            main = document.get();
    ASSERT_TRUE(main);
    main->RemoveEventListeners();
    main->RemoveEventListeners();
    client.Resize(1000, 700);
    EXPECT_EQ(Main::stageWidth, 1200);
    client.Key(KEY_F11);
    client.Settle();
    EXPECT_EQ(Stage::Current().GetDisplayState(), DisplayState::FULL_SCREEN);
    client.App().SetActive(false);
    client.Settle();
    EXPECT_EQ(Stage::Current().GetDisplayState(), DisplayState::NORMAL) << "it still follows the focus";

    main->AddEventListeners();
    main->AddEventListeners();
    client.Resize(1100, 700);
    EXPECT_EQ(Main::stageWidth, 1100);
}

using MainAtTable = Practice;

TEST_F(MainAtTable, TheWheelOfAHostingPageAndTheStagesSilenceEachOtherForTenFrames) {
    player.SetShot(EasyRed().target);
    Main* main = nullptr;
    for (const auto& child : Stage::Current().Children())
        if (const auto document = std::dynamic_pointer_cast<Main>(child))
            main = document.get();
    ASSERT_TRUE(main);
    const double power = cue.cuePower;
    const auto hostWheel = [&] {
        main->MouseWheel(-1);
        client.Step();
    };

    client.Wheel(-1);
    client.Wheel(-1);
    EXPECT_NEAR(cue.cuePower, power - 2, 1e-6) << "the stage's wheel never silences itself";
    hostWheel();
    EXPECT_NEAR(cue.cuePower, power - 2, 1e-6) << "within ten frames of the stage's wheel";
    client.Step(9);
    hostWheel();
    EXPECT_NEAR(cue.cuePower, power - 3, 1e-6);
    client.Wheel(-1);
    EXPECT_NEAR(cue.cuePower, power - 3, 1e-6) << "within ten frames of the page's wheel";
    client.Step(9);
    client.Wheel(-1);
    EXPECT_NEAR(cue.cuePower, power - 4, 1e-6);
}

TEST(Main, AnExitThatWaitsForTheWindowGoesOutEvenIfTheWindowNeedNotChange) {
    Client client;
    client.LogIn();
    client.Practise();
    client.Key(KEY_F11);
    client.Settle();
    client.App().SetActive(false);
    client.Settle();

    Main::commonCtrl->screenDisplay->SetFullScreen(false, true);
    EXPECT_EQ(client.Sent<wire::ExitRequest>().size(), 1u);
    EXPECT_TRUE(client.RunUntil([] { return Main::commonCtrl->InLobby(); }, 60));
}

TEST(Main, TheFullScreenIconAndItsBadgeShowOnlyAtATable) {
    Client client;
    client.LogIn();
    User& me = Main::clientShell->m_users.Me();
    me.newfeatures = 1 << CNewFeature::NEW_FEATURE_FULLSCREEN;
    const auto shown = [&] { return client.FindTile("fullscreen.png") || client.FindTile("newon.png"); };
    client.Resize(1300, 800);
    EXPECT_FALSE(shown()) << "in the lobby";

    client.Practise();
    for (const auto& [width, height] : {std::pair{1200, 800}, {1920, 1080}}) {
        client.Resize(width, height);
        const Rect icon = client.FindTile("fullscreen.png").value(), badge = client.FindTile("newon.png").value();
        EXPECT_NEAR(badge.Right(), icon.Right(), 1e-6) << width;
        EXPECT_NEAR(badge.y, icon.y + 2 * Main::gameScale, 1e-6) << width;
    }
    client.LeaveTable();
    EXPECT_FALSE(shown()) << "back in the lobby";

    client.Practise();
    client.ForgetSent();
    client.ClickTile("fullscreen.png");
    EXPECT_FALSE(client.FindTile("newon.png"));
    EXPECT_EQ(me.newfeatures, 0);
    EXPECT_EQ(client.Sent<wire::NewFeaturesRequest>().size(), 1u);
}

TEST(Main, BackFromATableTheLobbyLiesUnderWhatWasOpenedThere) {
    Client client;
    client.LogIn();
    client.Practise();
    const auto openedAtTable = Main::_contentLayer->Add<Sprite>();
    client.LeaveTable();
    EXPECT_EQ(Main::_contentLayer->GetChildIndex(Main::lobbyCtrl.get()), 0);
    EXPECT_GT(Main::_contentLayer->GetChildIndex(openedAtTable.get()), 0);

    Main::JoinLobby();
    EXPECT_EQ(Main::_contentLayer->GetChildIndex(Main::lobbyCtrl.get()), 0) << "rebuilt in place";
    EXPECT_TRUE(client.FindTile("bq_header.jpg"));
}

TEST(Main, TheSessionSecretComesFromEitherOfItsParameters) {
    const std::pair<LaunchParameters, std::optional<std::string>> cases[] = {
        {{{"apiSessionSecret", "a"}, {"fb_sig_ss", "b"}}, "a"},
        {{{"fb_sig_ss", "b"}}, "b"},
        {{{"brisqServerBase", "x"}}, std::nullopt},
    };
    for (const auto& [parameters, secret] : cases) {
        Main::launchParameters = parameters;
        EXPECT_EQ(Main::get_sessionSecret(), secret);
    }
    Main::launchParameters.clear();
}

TEST(Main, AHostingPageCanLogThePlayerIn) {
    struct Page : ExternalInterface::Host {
        void Call(const std::string& name, const ExternalInterface::Arguments&) override { calls.push_back(name); }
        void AddCallback(const std::string& name, ExternalInterface::Callback callback) override {
            callbacks[name] = std::move(callback);
        }
        std::vector<std::string> calls;
        std::map<std::string, ExternalInterface::Callback> callbacks;
    } page;
    ExternalInterface::SetHost(&page);
    Client client;

    page.callbacks.at("UpdateUserDetailsAndLogin")({std::string("u7"), std::string("Una")});
    client.LogIn();
    EXPECT_EQ(Main::fbProfileData->fbName, "Una");
    EXPECT_THAT(page.calls, testing::IsSupersetOf({"Loaded()", "InitStart()", "UpdateLobby"}));
    ExternalInterface::SetHost(nullptr);
}

} // namespace brisq::test
