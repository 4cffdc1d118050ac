#include "velmo/display/adverts/Rankings.h"
#include "local-lobby/Accounts.h"
#include "local-lobby/LobbyServer.h"
#include "platform/AssetLibrary.h"
#include "platform/Timer.h"
#include "support/Client.h"
#include "support/HttpStub.h"
#include "support/Peer.h"
#include "support/Player.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/adverts/CDailyRunoutsBoard.h"
#include "velmo/display/adverts/ChallengeLeaderBaord.h"
#include "velmo/display/adverts/ProvisRankings.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/util/Numbers.h"

#include <gmock/gmock.h>

namespace brisq::test {

namespace {

wire::RankList Page(int offset, int myRank, int unit) {
    wire::RankList page{offset, myRank, {{std::string(40, 'W'), 2400 * unit}, {"Анна Каренина", 2300 * unit}}};
    for (int row = 2; row < 20; ++row)
        page.rows.push_back({fmt::format("Player {}", row + 1), (2200 - 40 * row) * unit + 147 - row});
    return page;
}

/// Ranks 1 to 30 above the player and ten below; ranks 21 and 22 have a long name and one in Cyrillic.
void FillTheLobby(Client& client) {
    constexpr int ABOVE = 30, BELOW = 10;
    for (int i = 0; i < ABOVE + BELOW; ++i) {
        const std::string name = i == 20   ? std::string(40, 'W')
                                 : i == 21 ? "Анна Каренина"
                                           : fmt::format("Player {}", i + 1);
        lobby::Account& account =
            client.Server().GetAccounts().Open({.name = name, .uid = fmt::format("ranked{}", i)}, false);
        account.details.rating = i < ABOVE ? 2400 - 30 * i : 1100 - 10 * i;
        account.details.ratingProv = (i < ABOVE ? 2200 - 20 * i : 1000 - 10 * i) * 256 + 140 - i;
        account.challengeBreak = 100 - i;
    }
}

} // namespace

TEST(Rankings, OpenFromTheLobbyDragAndShieldTheTableList) {
    Client client;
    client.LogIn();
    client.AddPeer("Alice");
    client.ClickPicture("img/rankings_btn.png");
    client.Settle();
    ASSERT_TRUE(Main::commonCtrl->rankingsDlg);
    client.Capture("rankings-few");

    const double left = Main::commonCtrl->rankingsDlg->x;
    client.Drag({250, 300}, {280, 280});
    EXPECT_EQ(Main::commonCtrl->rankingsDlg->x, left + 30);
    client.ClickPicture("img/cross_mo.png");
    EXPECT_FALSE(Main::commonCtrl->rankingsDlg);
    EXPECT_EQ(Main::mouseOverSpriteLayer, -1);
    EXPECT_TRUE(client.Sent<wire::JoinRequest>().empty());

    // The page on which the player stands.
    FillTheLobby(client);
    client.ClickPicture("img/rankings_btn.png");
    client.Settle();
    for (const char* text : {"21", "40", "Анна Каренина", "Guest"})
        EXPECT_TRUE(client.FindText(text)) << text;
    EXPECT_FALSE(client.FindText("20"));
    EXPECT_TRUE(client.FindText(std::string(28, 'W') + ".."));
    client.Capture("rankings-full");
    client.Receive(wire::AllTimeRanks{Page(990, 995, 1)});
    EXPECT_TRUE(client.FindText("1010"));
}

TEST(WeeklyRankings, ListThePlayerOnceAndLinkToTheShop) {
    Client client;
    client.LogIn();
    client.ClickText("Weekly Ranks");
    client.Settle();
    EXPECT_TRUE(client.ShowsText("Season Ends in "));
    client.Capture("weekly-few");

    // The first page, and the player's own row below it.
    FillTheLobby(client);
    client.ClickText("Weekly Ranks");
    client.Settle();
    for (const char* text : {"20", "31", "Guest", "$5 vCash", "$11 vCash"})
        EXPECT_TRUE(client.FindText(text)) << text;
    EXPECT_FALSE(client.FindText("21"));
    client.Capture("weekly-lobby");

    client.Receive(wire::WeeklyRanks{Page(0, 20, 256)});
    EXPECT_TRUE(client.FindText("$5 vCash"));
    EXPECT_FALSE(client.FindText("$0 vCash"));
    Main::clientShell->m_users.Me().bMember = false;
    client.Receive(wire::WeeklyRanks{Page(0, 345, 256)});
    EXPECT_TRUE(client.FindText("345"));
    client.Capture("weekly-full");

    client.ClickText("BUY");
    EXPECT_THAT(client.openedLinks, testing::ElementsAre(Main::settings.website + "/shop.php"));
}

TEST(RankingsDialogs, PlaceTitlesCountdownOfferAndCells) {
    Client client({.draw = true});
    client.LogIn();
    const double s = Main::gameScaleY;
    const auto near = [](double length) { return testing::DoubleNear(length, 1); };
    const auto pixel = [&](double x, double y) { return client.Screenshot()->GetPixel(ToInt(x), ToInt(y)); };

    client.Receive(wire::AllTimeRanks{Page(0, 0, 1)});
    client.Settle();
    const Rankings& allTime = *Main::commonCtrl->rankingsDlg;
    EXPECT_THAT(client.FindText("RANKINGS")->y - allTime.y, near(5 * s));
    // The name's cell starts 30 in and is painted over the end of the rank's.
    const double rowMiddle = allTime.y + 110 * s, rankLeft = allTime.x + 40 * s - 2;
    EXPECT_EQ(pixel(rankLeft + 20 * s, rowMiddle), 0x1F3867u);
    EXPECT_EQ(pixel(rankLeft + 35 * s, rowMiddle), 0x294E8Au);

    Main::clientShell->m_users.Me().bMember = false;
    client.Receive(wire::WeeklyRanks{Page(0, 0, 256)});
    client.Settle();
    const ProvisRankings& weekly = *Main::commonCtrl->provisionalRankingsDlg;
    EXPECT_THAT(client.FindText("WEEKLY RANKINGS")->y - weekly.y, near(5 * s));
    const std::vector<std::string> texts = client.Texts();
    const auto countdown =
        std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("Season Ends in "); });
    ASSERT_NE(countdown, texts.end());
    EXPECT_THAT(client.FindText(*countdown)->y - weekly.y, near(35 * s));
    const auto offer = client.FindText("• Become a Member and Win Bigger Prizes!\n• Buy a Boost! Receive x2 Weekly "
                                       "Rating Pts & Level Faster for 48 hours!");
    ASSERT_TRUE(offer);
    EXPECT_THAT(offer->y - weekly.y, near(580 * s));
    const auto buy = std::ranges::find_if(
        weekly.Children(), [](const auto& child) { return dynamic_cast<const CButton*>(child.get()) != nullptr; });
    ASSERT_NE(buy, weekly.Children().end());
    EXPECT_THAT(Client::BoundsOf(**buy).y, near(offer->y + 7 * s));
    // Here the cells stand two pixels above their texts.
    const double rankCentre = weekly.x + 50 * s - 2, weeklyTop = weekly.y + 100 * s;
    EXPECT_EQ(pixel(rankCentre, weeklyTop - 1), 0x1F3867u);
    EXPECT_NE(pixel(rankCentre, weeklyTop + 20 * s - 1), 0x1F3867u);
}

TEST(WeeklyRankings, CountDownInWords) {
    EXPECT_EQ(ProvisRankings::SeasonEndText(90'061'000), "Season Ends in 1 day 1 hour 1 min 1 sec");
    EXPECT_EQ(ProvisRankings::SeasonEndText(172'802'999), "Season Ends in 2 days 2 secs");
    EXPECT_EQ(ProvisRankings::SeasonEndText(-999), "Season Ends in ");
    EXPECT_THAT(ProvisRankings::SeasonEndText(-1e300), testing::StartsWith("Season Ended."));
}

TEST(ChallengeLeaderBoard, ShowsEightRowsAndTakesPicturesFromTheBottom) {
    Client client;
    client.LogIn();
    client.Practise();
    Main::clientShell->SendServerDailyResultsRequest(client.Uid(), 0, 10);
    client.Step(70);
    EXPECT_TRUE(client.FindText("Game Type: Snooker"));
    EXPECT_TRUE(client.ShowsText("Next season: "));
    client.Capture("challenge-empty");

    FillTheLobby(client);
    Main::clientShell->SendServerDailyResultsRequest(client.Uid(), 0, 10);
    client.Settle();
    EXPECT_TRUE(client.FindText("Player 8"));
    EXPECT_TRUE(client.FindText("93"));
    EXPECT_FALSE(client.FindText("Player 9"));
    client.Capture("challenge-lobby");

    wire::DailyResults results;
    for (const wire::RankRow& row : Page(0, 0, 0).rows)
        results.rows.push_back({row.name, row.value, row.name});
    Main::tableCtrl->rulesCtrl->m_gameType = 99;
    client.Receive(results);
    Main::tableCtrl->rulesCtrl->m_gameType = 0;
    EXPECT_TRUE(client.FindText("Game Type: "));
    EXPECT_TRUE(client.FindText("Player 8"));
    EXPECT_TRUE(client.FindText(std::string(28, 'W') + ".."));
    EXPECT_FALSE(client.FindText("Player 9"));

    HttpStub web;
    web.Serve("/face", AssetLibrary::GetText("img/avatars/FA01.png"));
    ChallengeLeaderBaord& board = *Main::commonCtrl->challengeLeaderBoardDlg;
    board.UpdateProfileImage(std::nullopt, std::nullopt);
    const auto placeholder = board.Portrait(6);
    board.UpdateProfileImage("Player 7", web.Url("/face"));
    EXPECT_TRUE(client.Await([&] { return board.Portrait(6) != placeholder; }));
    client.Capture("challenge-full");

    client.MoveTo(Client::Centre(client.FindPicture("img/cross.png").value()));
    EXPECT_TRUE(client.FindPicture("img/cross_mo.png"));
    EXPECT_EQ(client.App().CursorShape(), Cursor::ARROW);
    client.ClickPicture("img/cross_mo.png");
    EXPECT_FALSE(Main::commonCtrl->challengeLeaderBoardDlg);
}

TEST(ChallengeLeaderBoard, LaysOutARow) {
    Client client({.draw = true});
    client.LogIn();
    wire::DailyResults results;
    results.rows.push_back({"Player 3", 145, "player3"});
    client.Receive(results);
    client.Settle();
    const ChallengeLeaderBaord& board = *Main::commonCtrl->challengeLeaderBoardDlg;
    ASSERT_EQ(board.scaleY, 1);
    constexpr double ROW_TOP = 180;
    EXPECT_DOUBLE_EQ(client.FindText("Player 3")->y - board.y, ROW_TOP + 4);
    EXPECT_DOUBLE_EQ(client.FindText("145")->y - board.y, ROW_TOP + 4);
    const auto portrait = std::ranges::find_if(board.Children(), [&](const auto& child) {
        const auto* bitmap = dynamic_cast<const Bitmap*>(child.get());
        return bitmap && bitmap->bitmapData == board.Portrait(0);
    });
    ASSERT_NE(portrait, board.Children().end());
    EXPECT_EQ((*portrait)->Width(), 52);
    EXPECT_EQ((*portrait)->x, 29);
    // The divider between name and break runs from 3 to 29 below the row's top.
    const auto pixel = [&](double y) {
        return client.Screenshot()->GetPixel(ToInt(board.x + 390), ToInt(board.y + y));
    };
    EXPECT_EQ(pixel(ROW_TOP + 3), 0x0D2057u);
    EXPECT_EQ(pixel(ROW_TOP + 29), 0xFFFFFFu);
}

TEST(ChallengeLeaderBoard, OpensWithTheBreakWhenAChallengeEnds) {
    Client client({.lobby = {.gatewayPort = 0, .port = 0, .seed = 1, .errorFactor = 0.0F}});
    client.LogIn();
    client.Resize(1100, 620); // Lower than the board.
    client.JoinTable(0, 0);
    client.ClickTile("challengebtn.png");
    client.Settle();

    Player player(client);
    player.Play(Player::FindPot().value());
    EXPECT_FALSE(Main::commonCtrl->challengeLeaderBoardDlg);
    player.Strike({Player::BallAt(0) + CVector{100, 0}, 2});
    ASSERT_TRUE(client.RunUntil([] { return Main::commonCtrl->challengeLeaderBoardDlg != nullptr; }));
    ASSERT_EQ(Main::commonCtrl->dailyResults.size(), 1u);
    EXPECT_EQ(Main::commonCtrl->dailyResults[0].score, 1);
    client.Capture("challenge-ended");

    client.ClickPicture("img/cross.png");
    EXPECT_FALSE(Main::commonCtrl->challengeLeaderBoardDlg);
    EXPECT_EQ(Main::mouseOverSpriteLayer, -1);
}

TEST(DailyBoard, ShowsTheLeadersAndCountsDownToTheTournament) {
    Client client;
    client.LogIn();
    client.Receive(wire::DailyBoard{false, Page(0, 0, 0).rows});
    client.Receive(wire::DailyBoard{false, {{"Newcomer", 147}}});
    EXPECT_TRUE(client.FindText("Newcomer"));
    EXPECT_TRUE(client.FindText("Player 4"));
    EXPECT_FALSE(client.FindText("Player 5"));

    client.Receive(wire::TourneyData{7, int(EpochMilliseconds() / 1000) + 500, "Winter Open", 32});
    CDailyRunoutsBoard& board = *Main::lobbyCtrl->dailyRunoutsBoard;
    board.UpdateTourneyCountDownTime(90062);
    board.Timer1Second();
    board.Resize();
    EXPECT_TRUE(client.FindText("Next Tournament: 1 day 1 hour 1 min 1 sec - Enter"));
    client.Step();
    client.Capture("daily-board");

    board.UpdateTourneyCountDownTime(1);
    board.Timer1Second();
    board.Timer1Second();
    const auto line = client.FindText("Tournament in Progress - Standings");
    ASSERT_TRUE(line);
    client.Click({line->Right() - 15, line->y + 8});
    EXPECT_THAT(client.openedLinks, testing::ElementsAre(Main::lobbyCtrl->ts_standingsUrl));

    client.ClickText("Tourney Room");
    EXPECT_TRUE(Main::commonCtrl->gatewaylayer);
}

TEST(DailyBoard, TheClockPadsItsNumbersAndNamesTheMonth) {
    std::tm time{};
    time.tm_mday = 7, time.tm_mon = 2, time.tm_hour = 9, time.tm_min = 5, time.tm_sec = 3;
    EXPECT_EQ(CDailyRunoutsBoard::ClockText(time), "07 Mar 09:05:03");
    time.tm_mday = 31, time.tm_mon = 11, time.tm_hour = 23, time.tm_min = 59, time.tm_sec = 59;
    EXPECT_EQ(CDailyRunoutsBoard::ClockText(time), "31 Dec 23:59:59");
}

} // namespace brisq::test
