#include "velmo/session/GameService.h"

#include "support/Client.h"
#include "support/Peer.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/playerList/CPlayerListObj.h"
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

TEST(GameService, AGooglePlayUserSeenByAGuestGetsThePackagedPicture) {
    Client client({.draw = true});
    const auto service = std::make_shared<FakeService>();
    GameService::googlePlay = service;
    client.LogIn();
    client.AddPeer("Ann", "g77");
    client.AddPeer("Bob", "g78");
    client.Settle();
    Users& users = Main::clientShell->m_users;
    ASSERT_TRUE(users.Find("g77") && users.Find("g78"));
    users.Find("g77")->loginType = LOGIN_GOOGLE_PLAY;

    CSession& session = *Main::commonCtrl->sessionCtrl;
    session.GetPicture("g77");
    session.GetPicture("g78");
    client.Settle();
    client.Capture("googleplay-picture");
    const CPlayerList& list = *Main::commonCtrl->playerList;
    EXPECT_EQ(list.Find("g77")->PictureName(), "img/googleplayplayer.png");
    EXPECT_NE(list.Find("g78")->PictureName(), "img/googleplayplayer.png") << "a guest keeps the avatar";
    EXPECT_TRUE(service->imagesAsked.empty());
    EXPECT_TRUE(client.FindTile("img/googleplayplayer.png"));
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
