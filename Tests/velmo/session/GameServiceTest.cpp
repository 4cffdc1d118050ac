#include "velmo/session/GameService.h"

#include "support/Client.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/session/CGameCenter.h"
#include "velmo/session/CGooglePlay.h"
#include "velmo/session/CSession.h"

#include <gmock/gmock.h>

namespace brisq::test {
namespace {

struct FakeService : GameService {
    std::optional<Player> player;
    int signIns = 0;
    std::vector<std::string> imagesAsked;

    std::optional<Player> SignedInPlayer() const override { return player; }
    void SignIn() override { ++signIns; }
    void RequestPlayerImage(const std::string& id) override { imagesAsked.push_back(id); }
};

TEST(GameService, GooglePlaySignsInOnceAndBringsThePlayersPicture) {
    Client client;
    const auto service = std::make_shared<FakeService>();
    GameService::googlePlay = service;
    CSession& session = *Main::commonCtrl->sessionCtrl;
    session.googleplaySession->Login();

    service->onSignIn(GameService::NOT_SIGNED_IN);
    EXPECT_EQ(service->signIns, 1);
    service->player = {"g0123", "Ann"};
    service->onSignIn(GameService::SIGNED_IN);
    service->onSignIn(GameService::SIGNED_IN);
    client.LogIn();
    EXPECT_EQ(Main::clientShell->m_users.Me().uid, "g0123");
    EXPECT_EQ(session.GetMyLoginType(), LOGIN_GOOGLE_PLAY);
    EXPECT_THAT(service->imagesAsked, testing::ElementsAre("g0123"));

    service->onPlayerImage("g0123", "mine");
    service->onPlayerImage("other", "theirs");
    EXPECT_EQ(Main::fbProfileData->fbImageURL, "mine");
    EXPECT_EQ(Main::commonCtrl->playerList->GetPictureUrl("g0123"), "mine");
    EXPECT_EQ(session.GetPictureUrl(), "theirs");

    EXPECT_EQ(CGooglePlay::GooglePlayerIDFix("abc"), "");
    EXPECT_EQ(CGooglePlay::GooglePlayerIDFix16("g:12345678901234567890"), "5678901234567890");
}

TEST(GameService, GameCenterLogsInOnlyAnAuthenticatedPlayer) {
    Client client;
    CSession& session = *Main::commonCtrl->sessionCtrl;
    session.GameCenter().Login();
    EXPECT_TRUE(client.ShowsText("Please login to Game Center, then restart game!"));
    EXPECT_FALSE(Main::GetStarted());

    const auto service = std::make_shared<FakeService>();
    service->player = {"G:987", "Ann"};
    GameService::gameCenter = service;
    session.GameCenter().Login();
    client.LogIn();
    EXPECT_EQ(Main::clientShell->m_users.Me().uid, "987");
    EXPECT_EQ(session.GetMyLoginType(), LOGIN_GAME_CENTER);
}

} // namespace
} // namespace brisq::test
