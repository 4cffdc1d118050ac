#include "platform/Browser.h"
#include "platform/Sprite.h"
#include "support/Client.h"
#include "support/Peer.h"
#include "support/Practice.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/chalkLines/CChalkLines.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/CueBallMarker.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/gui/CChatField.h"
#include "velmo/physics/Table.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <utility>

namespace brisq::test {
namespace {

using TableScreen = Practice;

TEST_F(TableScreen, TheTableIsAsLargeAsFitsAndCentred) {
    const struct {
        int width, height;
        bool fullScreen;
        Rect table;
    } cases[] = {
        // Windows of 1920 x 1080 and 2560 x 1440 draw a stage of 1422 x 800, full screen too.
        {1200, 800, false, {0, 0, 1200, 635.6}},     {1920, 1080, false, {106.9, 0, 1208.3, 640}},
        {800, 1000, false, {0, 0, 800, 423.7}},      {2560, 1440, false, {106.9, 0, 1208.3, 640}},
        {2560, 1440, true, {106.9, 0, 1208.3, 640}}, {1200, 800, true, {0, 0, 1200, 635.6}},
    };
    for (const auto& c : cases) {
        if (c.fullScreen != (Main::displayState == DisplayState::FULL_SCREEN)) {
            client.Key(KEY_F11);
            client.Settle();
        }
        client.Resize(c.width, c.height);
        const Rect drawn = client.FindTile("table1699x900.png").value();
        EXPECT_NEAR(drawn.x, c.table.x, 0.1) << c.width << (c.fullScreen ? " full screen" : "");
        EXPECT_NEAR(drawn.width, c.table.width, 0.1) << c.width << (c.fullScreen ? " full screen" : "");
        EXPECT_NEAR(drawn.height, c.table.height, 0.1) << c.width << (c.fullScreen ? " full screen" : "");
        EXPECT_LE(client.FindTile("cross.png")->Right(), Stage::Current().StageWidth() + 0.01);
    }
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

Rect BoxOf(const CButtonRender& button) {
    return {button.x, button.y, button.width, button.height};
}

TEST_F(TableScreen, TheRailsStayInOrderInWindowsOfEveryShape) {
    Main::gameCtrl->ShowUndoButton(true);
    for (const auto& [width, height] :
         {std::pair{1200, 800}, {1920, 1080}, {900, 900}, {800, 1000}, {900, 700}, {1200, 1000}}) {
        client.Resize(width, height);
        client.Settle();
        const CGameCtrl& game = *Main::gameCtrl;
        const Rect nextBall = client.FindText("Next Ball:").value();
        const Rect name = table.drawTable->playerNames[0]->Bounds();
        const Rect buttons[] = {BoxOf(*game.shopButton), BoxOf(*game.cueChangerExButton), BoxOf(*game.undoButton),
                                nextBall};
        for (size_t i = 1; i < std::size(buttons); ++i)
            EXPECT_LE(buttons[i - 1].Right(), buttons[i].x) << width << 'x' << height << ", after " << i - 1;
        EXPECT_FALSE(Overlap(BoxOf(*table.drawTable->standButton), name)) << width << 'x' << height;
        const Rect plate = client.FindTile("buttonbg.png", BoxOf(*table.drawTable->standButton)).value();
        const Rect letters = client.FindLetters("STAND").value();
        EXPECT_TRUE(letters.y >= plate.y && letters.Bottom() <= plate.Bottom()) << width << 'x' << height;
    }
    client.Capture("rails-narrow");
}

TEST(TableLayout, UnderTheMobileTypeTheCloseUpsSquareIsOverTheBottomOfTheCloth) {
    Client client;
    client.LogIn();
    Main::g_bContrlType = Main::CONTROL_TYPE_MOBILE;
    client.ClickPicture("img/gamepracticebtn.png");
    client.Settle();
    const struct {
        int width, height;
        double tableWidth, tableHeight, scale;
    } cases[] = {{1200, 800, 1200, 635.6, 800 / 768.0}, {900, 700, 900, 476.7, 900 / 1024.0}};
    for (const auto& c : cases) {
        client.Resize(c.width, c.height);
        ASSERT_NEAR(Main::_tableWidth, c.tableWidth, 0.1) << c.width;
        const double side = 200 * c.scale;
        const Rect square = ScreenDisplay().CloseUpBox();
        EXPECT_NEAR(square.x, (c.tableWidth - side) / 2, 0.01) << c.width;
        EXPECT_NEAR(square.y, c.tableHeight - side - 50 * c.scale, 0.1) << c.width;
        EXPECT_NEAR(square.width, side, 0.01) << c.width;
        EXPECT_NEAR(square.height, side, 0.01) << c.width;
        // The strike disc takes the close-up's part, and the chat its room under the table.
        EXPECT_FALSE(client.FindTile("minicam.jpg")) << c.width;
        EXPECT_TRUE(client.FindTile("mobileballstrike128x128.png")) << c.width;
    }
    client.Capture("mobile-table");
}

TEST_F(TableScreen, TheCloseUpLeavesTheChatRoomInATallWindow) {
    const struct {
        int width, height;
        double side;
    } cases[] = {{1200, 800, 800 - 635.6}, {1920, 1080, 800 - 640}, {800, 1000, 800 - 300 - 39 - 200}};
    for (const auto& [width, height, side] : cases) {
        client.Resize(width, height);
        const Rect closeUp = client.FindTile("minicam.jpg").value();
        EXPECT_NEAR(closeUp.width, side, 0.1) << width << 'x' << height;
        EXPECT_NEAR(closeUp.height, side, 0.1) << width << 'x' << height;
        EXPECT_NEAR(closeUp.y, Main::_tableHeight, 0.1) << width << 'x' << height;
        const CChatField& chat = *Main::commonCtrl->chatEdit;
        EXPECT_GE(chat.width, 200) << width << 'x' << height;
        EXPECT_GE(chat.x, closeUp.Right()) << width << 'x' << height;
    }
    client.Capture("close-up-tall");

    player.Strike(EasyRed()); // On the smaller close-up.
}

TEST_F(TableScreen, UnderACloseUpThatLeavesRoomBelowItTheChatsBackdropCarriesOnToTheWindowsBottom) {
    for (const auto& [width, height] : {std::pair{800, 1000}, {768, 1024}, {900, 1200}}) {
        client.Resize(width, height);
        client.Settle();
        const Rect closeUp = client.FindTile("minicam.jpg").value();
        const Rect below{closeUp.x, closeUp.Bottom(), closeUp.width, height - closeUp.Bottom()};
        ASSERT_GE(below.height, 1) << width << 'x' << height;
        const auto backdrop = client.FindTile("greybox_mo.png", below);
        ASSERT_TRUE(backdrop) << width << 'x' << height;
        EXPECT_TRUE(backdrop->Inflated(0.01, 0.01).Contains(below.x, below.y) &&
                    backdrop->Inflated(0.01, 0.01).Contains(below.Right(), below.Bottom()))
            << width << 'x' << height;
    }
    client.Capture("under-close-up");
}

TEST_F(TableScreen, TheMarkerIsAHandThenAnArrowAndLeavesWhileTheShotIsMade) {
    const CRenderSprite& marker = table.drawTable->marker->imgArrow;
    EXPECT_TRUE(marker.IsDrawn());
    EXPECT_EQ(marker.ShownImage(), "bih_hand.png");
    player.Strike(EasyRed());
    EXPECT_FALSE(marker.IsDrawn());
    player.WaitForRest();
    EXPECT_TRUE(marker.IsDrawn());
    EXPECT_EQ(marker.ShownImage(), "arrowwhite.png");
}

TEST_F(TableScreen, TheControlsHelpComesToAPlayerWhoHesitates) {
    player.Aim(EasyRed().target);
    EXPECT_TRUE(client.RunUntil([&] { return client.FindPicture("img/help/mouseicon_lb.png").has_value(); }, 600));
    client.Capture("controls-help");
}

TEST_F(TableScreen, OnlyAHardLowShotAtHighDetailLeavesChalkAndItStaysAtTheTable) {
    CChalkLines& chalk = *table.drawTable->chalkLines;
    const struct {
        int detail;
        double top, power;
        int marks;
    } cases[] = {{3, -0.5, 50, 0}, {4, -0.3, 50, 0}, {4, -0.5, 15, 0}, {4, -0.5, 50, 1}};
    for (const auto& c : cases) {
        Main::g_graphicsDetail = c.detail;
        chalk.CreateChalkLine({0, 0}, {2000, 900}, {0, c.top}, c.power);
        EXPECT_EQ(chalk.NumChildren(), c.marks) << c.detail << ' ' << c.top << ' ' << c.power;
    }
    client.LeaveTable();
    EXPECT_EQ(chalk.NumChildren(), 0);
    EXPECT_FALSE(chalk.OnStage());
}

TEST_F(TableScreen, TheBallStripHolderLivesOnlyAtTheTable) {
    const std::shared_ptr<Sprite>& holder = table.drawTable->drawBallStats;
    EXPECT_TRUE(holder->OnStage());
    EXPECT_NEAR(holder->x, TableOrigin().x + Main::_tableWidth / 2 + 30, 0.01);
    client.LeaveTable();
    EXPECT_FALSE(holder->OnStage());
    client.JoinTable(4, -1);
    EXPECT_TRUE(holder->OnStage());
    EXPECT_EQ(holder->NumChildren(), 0);
}

TEST_F(TableScreen, AStrikeThatMakesNoSenseStartsNothing) {
    EXPECT_FALSE(table.StartShot({.ballIdx = 22, .aim = {1, 1}, .ballPosition = {500, 500}, .power = 20}));
    EXPECT_FALSE(table.StartShot({.aim = {NAN, 1}, .ballPosition = {500, 500}, .power = 20}));
    EXPECT_FALSE(table.StartShot({.aim = {1, 1}, .ballPosition = {500, 500}, .power = INFINITY}));
    player.Play(EasyRed());
    EXPECT_EQ(Rules().m_score1P, 1);
}

TEST_F(TableScreen, TheBadgeOnTheOptionsComesBackAtEveryTableUntilItIsClicked) {
    client.LeaveTable();
    Main::clientShell->m_users.Me().newfeatures = 1 << CNewFeature::NEW_FEATURE_OPTIONS;
    for (int visit = 0; visit < 2; ++visit) {
        client.JoinTable(4, -1);
        EXPECT_TRUE(client.FindTile("newon.png")) << visit;
        if (visit == 0)
            client.LeaveTable();
    }
    client.ClickTile("settings.png");
    EXPECT_FALSE(client.FindTile("newon.png"));
    EXPECT_EQ(Main::clientShell->m_users.Me().newfeatures, 0);
}

TEST_F(TableScreen, AShareWaitsForTheNormalWindowAndIsPostedOnce) {
    struct Page : ExternalInterface::Host {
        void Call(const std::string& name, const ExternalInterface::Arguments& arguments) override {
            if (name == "FBShare")
                messages.push_back(std::get<std::string>(arguments.at(1)));
        }
        void AddCallback(const std::string&, ExternalInterface::Callback) override {}
        std::vector<std::string> messages;
    } page;
    ExternalInterface::SetHost(&page);
    CScreenDisplay& screen = ScreenDisplay();
    screen.SetFullScreen(true);
    client.Settle();
    screen._shareType = CScreenDisplay::SHARE_LEVEL_UP;
    screen._shareData = 12;
    screen.SetFullScreen(false, false, false, true);
    EXPECT_TRUE(page.messages.empty());
    client.Settle();
    client.Resize(1000, 700);
    ExternalInterface::SetHost(nullptr);
    EXPECT_EQ(page.messages, std::vector<std::string>{"Congratulations! You have reached level 12 on Brisq Snooker"});
}

TEST_F(TableScreen, ANarrowTableHasSmallIconsAtItsOwnWidthAndALowButtonRowOnlyBelowIt) {
    // 760 high, each table is as wide as its window, and a row of 26 at this height scale is the least row, 26.
    const struct {
        int width;
        double iconWidth, rowHeight;
    } cases[] = {{1099, 33, 26}, {1100, 33, 28 * 760 / 768.0}, {1101, 44, 28 * 760 / 768.0}};
    for (const auto& c : cases) {
        client.Resize(c.width, 760);
        client.Settle();
        ASSERT_EQ(Main::_tableWidth, c.width);
        EXPECT_EQ(client.FindTile("settings.png").value().width, c.iconWidth) << c.width;
        EXPECT_NEAR(Main::gameCtrl->shopButton->height, c.rowHeight, 1e-9) << c.width;
    }
}

TEST(TableSeats, TheSeatsAndTheRailsAreDrawnAtTheHeightScale) {
    Client client;
    client.LogIn();
    client.AddPeer("Wolfgang", "wolfgang").Join(3, 0);
    client.JoinTable(3, -1);
    const struct {
        int width, height;
        double left, tableWidth, tableHeight; // Of the table, on the stage.
    } cases[] = {{1200, 800, 0, 1200, 635.6}, {1024, 768, 0, 1024, 542.4}, {1920, 1080, 106.857385, 1208.285229, 640}};
    for (const auto& c : cases) {
        client.Resize(c.width, c.height);
        client.Settle();
        const double s = Stage::Current().StageHeight() / 768.0, right = c.left + c.tableWidth;
        EXPECT_NEAR(Main::gameScaleY, s, 1e-9) << c.width;
        const DrawTable& table = *Player::Table().drawTable;
        // A watcher has the second seat's SIT, and its player the STAND there, each on the table's bottom edge.
        const auto expectOnSecondSeat = [&](const CButtonRender& button, std::string_view label, double inset) {
            EXPECT_NEAR(button.x + button.width / 2, right - inset * s, 0.01) << c.width << ' ' << label;
            EXPECT_NEAR(Client::Centre(client.FindText(label).value()).x, right - inset * s, 1.01) << c.width << label;
            EXPECT_NEAR(button.width, 75 * s, 0.01) << c.width << ' ' << label;
            EXPECT_NEAR(button.height, 26 * s, 0.01) << c.width << ' ' << label;
            EXPECT_NEAR(button.y + button.height, c.tableHeight, 0.1) << c.width << ' ' << label;
        };
        expectOnSecondSeat(*table.sit2PButton, "SIT", 124);
        client.ClickText("SIT");
        client.Settle();
        expectOnSecondSeat(*table.standButton, "STAND", 120);
        client.ClickText("STAND");
        client.Settle();

        const Rect options = client.FindTile("settings.png").value();
        EXPECT_NEAR(options.x, c.left + 40 * s, 0.01) << c.width;
        EXPECT_EQ(options.width, c.tableWidth <= 1100 ? 33 : 44) << c.width << ": as on a table entered at this size";
        const Rect fullScreen = client.FindTile("fullscreen.png").value();
        EXPECT_NEAR(fullScreen.width, 39 * 1.1 * s, 0.01) << c.width;
        EXPECT_NEAR(fullScreen.x, right - fullScreen.width - 100 * s, 0.01) << c.width;
        const CButtonRender& shop = *Main::gameCtrl->shopButton;
        EXPECT_NEAR(shop.x, c.left + 260 * s, 0.01) << c.width;
        EXPECT_NEAR(shop.width, 68 * s, 0.01) << c.width;
    }
    client.Capture("seats-to-scale");
}

TEST(TableSeats, TheStackOfButtonsAndTheListsToggleKeepClearOfTheTablesTextsAndSeats) {
    Client client;
    client.LogIn();
    client.AddPeer("Wolfgang", "wolfgang").Join(3, 0);
    client.JoinTable(3, 1);
    client.Settle();
    for (const auto& [width, height] :
         {std::pair{1200, 800}, {1024, 768}, {900, 700}, {800, 600}, {1200, 1000}, {1600, 800}, {800, 1000}}) {
        client.Resize(width, height);
        client.Settle();
        const Rect stack = Player::Table().gameButtons->StackBounds();
        EXPECT_LE(stack.Bottom(), Main::gameCtrl->TextLinesTop() + 0.01) << width << 'x' << height;
        EXPECT_LE(stack.Bottom(), client.FindText("Click 'Start' to begin game")->y + 0.01) << width << 'x' << height;
        EXPECT_GE(stack.y, 0) << width << 'x' << height;
        const Rect toggle = client.FindTile("usersicon.png").value();
        EXPECT_FALSE(Overlap(BoxOf(*Player::Table().drawTable->standButton), toggle)) << width << 'x' << height;
    }
    client.Capture("stack-narrow");
}

TEST(TableSeats, TheLettersOfTheTopRowAndOfStandLieOnTheirPlatesAndStandLeavesTheNameRoom) {
    Client client;
    client.LogIn();
    client.AddPeer("Wolfgang", "wolfgang").Join(3, 0);
    client.JoinTable(3, 1);
    client.Settle();
    // Inside the gold edge of the plate's picture, which is 1.3 of its 96 by 28.
    const auto face = [](const Rect& plate) {
        const double side = 1.3 * plate.width / 96, edge = 1.3 * plate.height / 28;
        return Rect{plate.x + side, plate.y + edge, plate.width - 2 * side, plate.height - 2 * edge};
    };
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.Right() <= outer.Right() && inner.y >= outer.y &&
               inner.Bottom() <= outer.Bottom();
    };
    for (const auto& [width, height] :
         {std::pair{1200, 800}, {1920, 1080}, {1024, 768}, {900, 700}, {800, 1000}, {768, 1024}, {900, 1200}}) {
        client.Resize(width, height);
        client.Settle();
        const std::string shape = fmt::format("{}x{}", width, height);
        const DrawTable& table = *Player::Table().drawTable;
        const auto plateOf = [&](const CButtonRender& button) {
            return client.FindTile("buttonbg.png", BoxOf(button)).value();
        };
        for (const auto& [label, button] : {std::pair{"SHOP", Main::gameCtrl->shopButton.get()},
                                            {"CUE", Main::gameCtrl->cueChangerExButton.get()},
                                            {"STAND", table.standButton.get()}})
            EXPECT_TRUE(within(client.FindLetters(label).value(), face(plateOf(*button)))) << shape << ' ' << label;

        // The player's name on the second seat ends left of the STAND there, with room between the words.
        const Rect name = table.playerNames[1].value().Bounds(), stand = client.FindLetters("STAND").value();
        EXPECT_GE(stand.x - name.Right(), stand.height / 3) << shape;
    }
}

/// A seated player after a shot, with BET, SHOP, CUE and UNDO in the top row, in the window sizes that draw it
/// unscaled.
class TopRow : public testing::Test {
protected:
    TopRow() {
        client.LogIn();
        client.AddPeer("Wolfgang", "wolfgang").Join(3, 0);
        client.JoinTable(3, 1);
        client.Settle();
        Main::gameCtrl->ShowUndoButton(true);
    }

    static constexpr std::pair<int, int> WINDOWS[] = {{800, 600}, {800, 1000}, {1024, 600}, {1200, 800}};

    Rect PlateOf(const CButtonRender& button) const { return client.FindTile("buttonbg.png", BoxOf(button)).value(); }

    Client client;
};

TEST_F(TopRow, ItsPlatesAreAlikeInHeightAndTop) {
    for (const auto& [width, height] : WINDOWS) {
        client.Resize(width, height); // From the window that the game started in, whose scale BET once kept.
        client.Settle();
        const std::string shape = fmt::format("{}x{}", width, height);
        const CGameCtrl& game = *Main::gameCtrl;
        const Rect shop = PlateOf(*game.shopButton);
        for (const auto& [label, button] : {std::pair{"BET", &*game.betDlg->_betDisp->_betButton},
                                            {"CUE", game.cueChangerExButton.get()},
                                            {"UNDO", game.undoButton.get()}}) {
            const Rect plate = PlateOf(*button);
            EXPECT_NEAR(plate.y, shop.y, 0.01) << shape << ' ' << label;
            EXPECT_NEAR(plate.height, shop.height, 0.01) << shape << ' ' << label;
        }
    }
}

TEST_F(TopRow, UndoEndsBeforeTheTopMiddlePocket) {
    for (const auto& [width, height] : WINDOWS) {
        client.Resize(width, height);
        client.Settle();
        // The picture's hole, with its leather, reaches 59 from the pocket's centre in table units.
        const double holeLeft =
            Main::gameCtrl->x + (physics::POCKETS[1].m_pos.x - 59) * Main::_tableWidth / physics::TABLE_WIDTH;
        const Rect undo = PlateOf(*Main::gameCtrl->undoButton), cue = PlateOf(*Main::gameCtrl->cueChangerExButton);
        EXPECT_LE(undo.Right() + 5, holeLeft) << width << 'x' << height;
        EXPECT_GE(undo.x - cue.Right(), 10) << width << 'x' << height;
    }
}

TEST_F(TopRow, StandKeepsItsLabelOffThePlatesEndsAndTheNameOffThePlate) {
    for (const auto& [width, height] : WINDOWS) {
        client.Resize(width, height);
        client.Settle();
        const std::string shape = fmt::format("{}x{}", width, height);
        const DrawTable& table = *Player::Table().drawTable;
        const Rect plate = PlateOf(*table.standButton), letters = client.FindLetters("STAND").value();
        // At 1200 x 800, where the label has its own size, it leaves a seventh of the plate at each end.
        EXPECT_GE(letters.x - plate.x, plate.width / 10) << shape;
        EXPECT_GE(plate.Right() - letters.Right(), plate.width / 10) << shape;
        EXPECT_GE(plate.x - table.playerNames[1].value().Bounds().Right(), 6) << shape;
    }
}

TEST(TableSeats, TheChallengeButtonStandsLeftOfTheMiddleUnlessTheRowOfShopAndCueReachesThere) {
    Client client;
    client.LogIn();
    client.JoinTable(3, 0); // Alone at the table, where the button is offered.
    const struct {
        int width, height;
        bool atItsPlace;
    } windows[] = {{1200, 800, true},  {1920, 1080, true}, {900, 700, false},
                   {1024, 768, false}, {800, 600, false},  {800, 1000, false}};
    for (const auto& [width, height, atItsPlace] : windows) {
        client.Resize(width, height);
        client.Settle();
        const std::string shape = fmt::format("{}x{}", width, height);
        const Rect challenge = client.FindTile("challengebtn.png").value();
        const Rect cue = BoxOf(*Main::gameCtrl->cueChangerExButton);
        EXPECT_FALSE(Overlap(challenge, cue)) << shape;
        const double place = Main::stageWidth / 2 - challenge.width - 20 * Main::gameScaleX;
        if (atItsPlace)
            EXPECT_NEAR(challenge.x, place, 1e-6) << shape;
        else
            EXPECT_NEAR(challenge.x, cue.Right() + 5 * Main::gameScaleY, 1e-6) << shape;
        EXPECT_LT(challenge.Right(), client.FindText("Next Ball:").value_or(Rect{1e9, 0, 0, 0}).x) << shape;
        // Where the row leaves it too little room, it narrows rather than hide the top middle pocket's hole, and
        // stays on the rail's line.
        EXPECT_LE(challenge.Right(), DrawTable::TopMiddlePocket().x + 1e-6) << shape;
        const double fullHeight = 0.4 * 60 * Main::gameScaleY; // Its picture is 60 high.
        EXPECT_NEAR(challenge.y + challenge.height / 2, 2 + fullHeight / 2, 1e-6) << shape;
        if (atItsPlace)
            EXPECT_NEAR(challenge.height, fullHeight, 1e-6) << shape;
        else
            EXPECT_GT(challenge.height, 0.7 * fullHeight) << shape;
    }
}

TEST(TableSeats, AWatcherMaySitAndAPlayerMayStandUntilTheGameStarts) {
    Client client;
    client.LogIn();
    client.Receive(wire::ReRack{}); // There is no table to rack yet.
    Peer& other = client.AddPeer("Wolfgang Müller-Lüdenscheidt", "wolfgang");
    other.Join(3, 0);
    client.JoinTable(3, -1);
    EXPECT_TRUE(client.FindText("Wolfgang Müller-L"));
    EXPECT_FALSE(client.FindText("STAND"));
    client.Capture("seats-watching");

    client.ClickText("SIT");
    client.Settle();
    EXPECT_EQ(Main::clientShell->m_users.Me().seatIdx, 1);
    EXPECT_FALSE(client.FindText("SIT"));
    client.ClickText("STAND");
    client.Settle();
    EXPECT_EQ(Main::clientShell->m_users.Me().seatIdx, -1);

    client.ClickText("SIT");
    client.Settle();
    client.Capture("seats-taken");
    EXPECT_FALSE(client.FindTile("turn_p1.png") || client.FindTile("turn_p2.png"));
    other.Send(wire::StartRequest{3, 0});
    Main::clientShell->SendServerStartPressed(1, 3, 1);
    client.Settle();
    EXPECT_FALSE(client.FindText("STAND"));
    EXPECT_NE(client.FindTile("turn_p1.png").has_value(), client.FindTile("turn_p2.png").has_value());
    client.Step(70);
    client.Capture("seats-playing");
}

} // namespace
} // namespace brisq::test
