#include "velmo/comms/ShellFixture.h"

#include "velmo/display/table/CScreenDisplay.h"

#include <climits>

namespace brisq::test {
namespace {

using namespace testing;

TEST(Users, AFreedSlotIsReusedAndUntilThenKeepsOnlyTheLooks) {
    Shell shell;
    shell.serverTimeStamp = 1000;
    Users& users = shell.m_users;
    EXPECT_EQ(
        users.AddUser({.socketIdx = 4, .uid = "ann", .rating = 1600, .highestRating = 1500, .expirationts = 1000}), 0);
    EXPECT_EQ(users.AddUser({.socketIdx = 5, .uid = "bob", .vcash = -50, .avatarData = 6, .expirationts = 1001}), 1);
    EXPECT_EQ(users.Me().highestRating, 1600);
    EXPECT_EQ(users.GetPlayerType("ann"), "|T|");
    EXPECT_EQ(users.GetPlayerType("bob"), "|R|");
    EXPECT_EQ(users.GetVCashFromUID("bob"), 0);

    users.RemoveUser(5);
    EXPECT_EQ(users.GetVCashFromUID("bob"), -1);
    EXPECT_EQ(users.AvatarData("bob"), 6);
    EXPECT_FALSE(users.GetUIDFromSocketIdx(User::FREE));
    EXPECT_EQ(users.GetUserIdxFromUID(std::nullopt), -1);
    EXPECT_EQ(users.AddUser({.socketIdx = 6, .uid = "cat"}), 1);
}

TEST(Users, AUserWhoComesBackIsNotMistakenForTheOldRecord) {
    Shell shell;
    Users& users = shell.m_users;
    for (const int socketIdx : {1, 2})
        users.AddUser({.socketIdx = socketIdx, .uid = "bob"});
    users.RemoveUser(1);
    users.UpdateAvatar("bob", 9);
    EXPECT_EQ(users.Find("bob")->avatarData, 9);
}

TEST(Users, OnlyWhatTheCatalogueHasCanBeOwned) {
    Shell shell;
    Users& users = shell.m_users;
    users.AddUser({.socketIdx = 1, .uid = "ann", .vcash = 6000, .inventory = 0, .cuedatalevels = {0, 0x3F000, 0, -1}});
    EXPECT_TRUE(users.PurchasedCloth(0, 0));
    EXPECT_TRUE(users.PurchaseCloth(0, 3, 5000));
    EXPECT_FALSE(users.PurchaseCloth(0, 3, 5000));
    EXPECT_EQ(users.Me().inventory, 1 << 19);
    EXPECT_EQ(users.GetMyVCash(), 1000);
    for (const int cue : {5, 6, 7, 8, 9})
        EXPECT_EQ(users.GetCueDataLevelMyself(cue), cue == 7 ? 63 : 0);

    users.Me().inventory = -1;
    for (const int item : {-1, 16, 32, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(users.PurchasedCue(0, item) || users.PurchasedCloth(0, item)) << item;
        EXPECT_EQ(users.GetCueDataLevelMyself(item), 0);
    }
}

using UsersGameOver = ShellFixture;

TEST_F(UsersGameOver, ABigBreakIsCountedOnceInItsRange) {
    client.Receive(wire::UserPresent{Bob()});
    const auto lines = Printed([] {
        for (const int points : {49, 50, 59, 60, 99, 100, 146, 147})
            users().UpdateGameOver(3, {.uid = "bob", .rating = 1100 + points, .level = 9, .highestBreak = points});
    });
    const User& bob = *users().Find("bob");
    EXPECT_THAT((std::array{bob._50s, bob._60s, bob._70s, bob._80s, bob._90s, bob._100s, bob._147s}),
                ElementsAre(2, 1, 0, 0, 1, 3, 1));
    EXPECT_THAT((std::array{bob.ratingOld, bob.rating, bob.highestRating}), ElementsAre(1246, 1247, 1247));
    EXPECT_THAT(lines, AllOf(SizeIs(7), Each(StartsWith("Bob made a break of "))));
}

TEST_F(UsersGameOver, ThePlayersNewLevelIsAnnouncedOnceAndInFullScreenOffersAShare) {
    client.JoinTable(3, 0);
    CScreenDisplay& display = *Main::commonCtrl->screenDisplay;
    display._bFullScreenMode = true;
    const auto finish = [&] { users().UpdateGameOver(3, {.uid = client.Uid(), .level = 7}); };
    EXPECT_THAT(Printed(finish),
                ElementsAre(EndsWith(" has reached level 7!"), "Congratulations, you can now access Text Colours."));
    EXPECT_TRUE(client.ShowsText("Congrats! You have reached level 7!"));
    EXPECT_EQ(display._shareType, CScreenDisplay::SHARE_LEVEL_UP);
    EXPECT_THAT(Printed(finish), IsEmpty());
}

TEST_F(UsersGameOver, OthersLevelUpsAreToldOnlyAtThePlayersTableAndThePlayersOwnPlayOffersOneShare) {
    client.Receive(wire::UserPresent{Bob()});
    client.JoinTable(3, 0);
    EXPECT_THAT(Printed([] { users().UpdateGameOver(3, {.uid = "bob", .level = 9}); }),
                ElementsAre("Bob has reached level 9!"));
    EXPECT_THAT(Printed([] { users().UpdateGameOver(4, {.uid = "bob", .level = 10}); }), IsEmpty());

    CScreenDisplay& display = *Main::commonCtrl->screenDisplay;
    display._bFullScreenMode = true;
    users().Me().highestStreak = 4;
    struct Case {
        int bestStreak, highBreak;
        CScreenDisplay::ShareType offer;
        int value;
        const char* question;
    };
    const Case cases[] = {
        {5, 50, CScreenDisplay::SHARE_WIN_STREAK, 5, "High Break & New Win Streak +5."},
        {6, 0, CScreenDisplay::SHARE_WIN_STREAK, 6, "New Win Streak +6."},
        {6, 80, CScreenDisplay::SHARE_HIGH_BREAK, 6, "High Break of 80"},
        {2, 49, CScreenDisplay::SHARE_NONE, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestStreak * 1000 + c.highBreak);
        Main::commonCtrl->DestroyNoticeDlg();
        display._shareType = CScreenDisplay::SHARE_NONE;
        display._shareData = 0;
        client.Settle();
        users().UpdateGameOver(3, {.uid = client.Uid(), .highestStreak = c.bestStreak, .highestBreak = c.highBreak});
        client.Settle();
        EXPECT_EQ(display._shareType, c.offer);
        EXPECT_EQ(display._shareData, c.value);
        EXPECT_EQ(Main::commonCtrl->noticeDlg != nullptr, c.question != nullptr);
        if (c.question) {
            EXPECT_TRUE(client.ShowsText(c.question));
        }
    }
    EXPECT_EQ(users().Me().highestStreak, 6);
}

} // namespace
} // namespace brisq::test
