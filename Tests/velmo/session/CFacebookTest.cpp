#include "velmo/session/CFacebook.h"

#include "support/Chat.h"
#include "support/Client.h"
#include "support/HttpStub.h"
#include "support/Peer.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CFriendsList.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/facebook/FBSession.h"
#include "velmo/facebook/FacebookGraph.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/session/CSession.h"

#include <gmock/gmock.h>

namespace brisq::test {
namespace {

using namespace testing;

struct SocialLogin : Test {
    SocialLogin() {
        Main::settings.socialGraph = graph.Url("/");
        graph.Serve("/me?", R"({"id": "123", "name": "Ann", "picture": {"data": {"url": ")" + graph.Url("/ann.png") +
                                R"("}}})");
    }

    static CSession& session() { return *Main::commonCtrl->sessionCtrl; }
    static Users& users() { return Main::clientShell->m_users; }

    HttpStub graph;
    Client client;
};

TEST_F(SocialLogin, TheTokenFromTheServerLeadsToASecondLogInEvenFromATable) {
    client.ClickTile("loginfacebookbtn.png");
    EXPECT_EQ(session().GetMyLoginType(), LOGIN_AWAITING_TOKEN);
    client.LogIn();
    client.openedLinks.clear();
    client.Receive(wire::LoginResult{.user = {.socketIdx = 7, .uid = client.Uid(), .loginType = LOGIN_AWAITING_TOKEN}});
    EXPECT_EQ(users().Me().loginType, LOGIN_FACEBOOK);
    EXPECT_THAT(client.openedLinks, IsEmpty());
    client.Receive(wire::UserGroup{});
    client.Receive(wire::UserGroup{});
    EXPECT_THAT(
        client.openedLinks,
        ElementsAre(fmt::format(
            "https://www.social.example/dialog/"
            "oauth?client_id=0&redirect_uri=https%3A%2F%2Fwww.brisq.example%2Ffblogin2.php&state=7%24127.0.0.1%24{}",
            client.Server().Port())));

    client.JoinTable(3, 0);
    for (const char* token : {"s3cret&x", "one too many"})
        Main::clientShell->Receive(wire::Encode(wire::AccessToken{client.Uid(), token}));
    ASSERT_TRUE(client.Await([] { return users().Me().uid == "123"; }));
    EXPECT_EQ(graph.Requests().at(0),
              "/me?fields=id%2Cname%2Cpicture.width%28200%29.height%28200%29&access_token=s3cret%26x");
    EXPECT_THAT(graph.Requests(), Each(Not(HasSubstr("many"))));
    EXPECT_EQ(users().Me().name, "Ann");
    EXPECT_EQ(session().GetMyLoginType(), LOGIN_FACEBOOK);
    EXPECT_EQ(Main::fbProfileData->fbPass, "");
    EXPECT_EQ(Main::fbProfileData->fbImageURL, graph.Url("/ann.png"));
    EXPECT_THAT(Chat(), Each(Not(HasSubstr("s3cret"))));
    EXPECT_TRUE(Main::commonCtrl->InLobby());
    EXPECT_FALSE(Main::commonCtrl->mDisconnectCtrl);
    client.JoinTable(4, 0);
}

TEST_F(SocialLogin, AGuestTakesNoTokenAndPicturesAreAskedForByEncodedUid) {
    client.LogIn();
    client.Receive(wire::AccessToken{client.Uid(), "token"});

    const std::string uid = "45/../me";
    graph.Serve("/45%2F..%2Fme?", R"({"id": "45/../me", "picture": {"data": {"url": "pic"}}})");
    client.Receive(wire::UserPresent{{.socketIdx = 9, .uid = uid, .loginType = LOGIN_FACEBOOK}});
    session().GetPicture(uid);
    ASSERT_TRUE(client.Await([] { return session().GetPictureUrl() == "pic"; }));
    EXPECT_THAT(graph.Requests(), Each(AllOf(Not(StartsWith("/me")), Not(HasSubstr("=token")))));
    EXPECT_EQ(Main::fbProfileData->fbName, "Guest");

    users().Me().loginType = LOGIN_GUEST;
    session().GetPicture(uid);
    EXPECT_EQ(Main::commonCtrl->playerList->GetPictureUrl(uid), graph.Url("/45%2F..%2Fme/picture?type=large"));
}

TEST_F(SocialLogin, AHostingPagesTokenLogsInFromTheTitlePageOnceTheNetworkNamesThePlayer) {
    graph.Serve("/me?", R"({"name": "No id"})");
    Main::UpdateFacebookAccessToken("token", true);
    ASSERT_TRUE(client.Await([&] { return client.ShowsText("facebook login error"); }));
    EXPECT_FALSE(Main::GetStarted());

    graph.Serve("/me?", R"({"id": 123, "name": "Ann"})");
    client.ClickTile("loginfacebookbtn.png");
    ASSERT_TRUE(client.Await([] { return Main::clientShell && Main::clientShell->bLoggedIn; }));
    EXPECT_EQ(users().Me().uid, "123");

    const auto answer = GraphUser::Parse(R"({"id": "123", "friends": {"data": [{"id": "1"}, {}, {"id": "2"}]}})");
    EXPECT_THAT(Printed([&] { session().facebookSession->onGetFriendsSuccess(answer.value()); }),
                ElementsAre("2 friends have played Brisq Pool"));
}

TEST_F(SocialLogin, TheProfilePanelOffersChatAndBlockOnlyForOtherMembers) {
    client.LogIn();
    client.Receive(wire::UserGroup{{{.socketIdx = 8, .uid = "bob", .db_memberID = 80, .loginType = LOGIN_FACEBOOK},
                                    {.socketIdx = 9, .uid = "guest", .db_memberID = 90}}});
    users().AddBlocked(80);
    const auto buttons = [](const std::string& uid) {
        Main::_fbSession->UpdateProfile(uid);
        std::string labels;
        for (const auto& button : {Main::lobbyCtrl->_chatBtn, Main::lobbyCtrl->_blockBtn})
            labels += button->visible ? button->LabelText() : "-";
        return labels;
    };
    EXPECT_EQ(buttons("bob"), "ChatUnBlock");
    EXPECT_EQ(buttons("guest"), "--");
    EXPECT_EQ(buttons(client.Uid()), "--");
    users().Me().loginType = LOGIN_GUEST;
    EXPECT_EQ(buttons("bob"), "Chat-");
}

TEST(GraphUser, AnAnswerOfAnyShapeIsSafe) {
    for (const char* text : {"", "{", "[]", "7", R"({"id": null})", R"({"error": {"message": "expired"}})"})
        EXPECT_FALSE(GraphUser::Parse(text)) << text;
    const auto user = GraphUser::Parse(R"({"id": "1", "name": [], "picture": "x", "friends": {"data": 3}})").value();
    EXPECT_EQ(user.name + user.pictureUrl, "");
    EXPECT_FALSE(user.friendIds);
}

} // namespace
} // namespace brisq::test
