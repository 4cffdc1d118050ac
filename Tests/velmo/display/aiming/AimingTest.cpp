#include "support/Peer.h"
#include "support/Practice.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/aiming/Angles.h"
#include "velmo/display/aiming/CMobileStrike.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/DrawAimFineTuner.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/aiming/DrawSightLine.h"
#include "velmo/display/callShots/CCallShots.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/uI/MouseCtrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace brisq::test {
namespace {

using AdvanceAiming = Practice;

struct BasicAiming : Practice {
    BasicAiming() : Practice(Main::CONTROL_TYPE_PC_BASIC) {}
};

struct MobileAiming : Practice {
    MobileAiming() : Practice(Main::CONTROL_TYPE_MOBILE) {}
};

Point CentreOf(const CRenderSprite& tile) {
    return {tile.x + tile.width / 2, tile.y + tile.height / 2};
}

struct OverTheList {
    bool enlarged = false; ///< The list is drawn over the table.
    bool finger = false;   ///< The moves are made with a finger down.
};

/// Aims at a red, sweeps the pointer about the player list, and then moves it back onto the cloth. Returns the cue's
/// turn over the list and back on the cloth, in degrees.
std::pair<double, double> TurnOverThePlayerList(Client& client, Player& player, const Shot& shot, OverTheList how) {
    const Cue& cue = *Player::Table().cue;
    player.Aim(shot.target);
    if (how.enlarged)
        client.ClickTile("usersicon.png");
    const Rect list = client.FindTile("playerlistbg.png").value();
    const auto at = [&](double across, double down) {
        return Point{list.x + across * list.width, list.y + down * list.height};
    };
    const double angle = cue.cueAngle;
    const Point aim = ScreenDisplay().AimPoint();
    client.MoveTo(at(0.05, 0.03));
    if (how.finger)
        client.Press();
    for (const Point& point : {at(0.1, 0.06), at(0.5, 0.5), at(0.8, 0.3), at(0.15, 0.35)})
        client.MoveTo(point);
    EXPECT_EQ(ScreenDisplay().AimPoint(), aim);
    const double overList = std::abs(Cue::GetShortAngle(angle, cue.cueAngle));
    client.MoveTo({list.x - 150, 300});
    const double backOnCloth = std::abs(Cue::GetShortAngle(angle, cue.cueAngle));
    if (how.finger)
        client.Release();
    return {overList, backOnCloth};
}

TEST_F(AdvanceAiming, TheGhostBallTellsALegalTargetFromAnIllegalOneAndFromNone) {
    player.Aim(EasyRed().target);
    EXPECT_TRUE(client.FindTile("cueballghost.png"));
    EXPECT_GT(table.m_cueError, 0);

    player.Aim(physics::Spot(physics::BLUE));
    EXPECT_FALSE(client.FindTile("cueballghost.png"));
    EXPECT_TRUE(client.FindTile("cueballnoghost.png"));
    client.Capture("illegal-target");

    player.SetShot({2150, 1800});
    client.Wheel(1);
    EXPECT_FALSE(client.FindTile("cueballnoghost.png"));
    EXPECT_FALSE(table.drawSightLineObjectBall->IsShowing());
    EXPECT_EQ(table.m_cueError, 0);
}

TEST_F(AdvanceAiming, TheErrorGoesByTheDistanceAndTheCutBetweenTheTwoBallsCentres) {
    // Power 20 and no cushion; the struck ball's centre from the cue ball, aimed along +x. Measured from where the
    // balls touch, the errors would be 0.38890, 0.35252 and 0.80556.
    const struct {
        CVector offset;
        double distance, cut, error, length; // Centre to centre, degrees, the error, and the spread's length factor.
    } cases[] = {{{120, 0}, 120, 0, 0.024150, 14.230769},
                 {{300, 26.88}, 301.201817, 24.878432, 0.205785, 28.169371},
                 {{300, 46.55}, 303.590024, 51.159293, 0.658391, 28.353079}};
    const CVector start{1400, 500};
    const auto onTable = [](Point area) { return StageToTable(TableOrigin() + CVector{area.x, area.y}); };
    for (const auto& c : cases) {
        const CVector red = start + c.offset;
        player.Arrange({{0, start}, {1, red}});
        player.Aim(red);
        table.powerBar->powerPercent = 20;
        table.TestBall(TableToStage(start - CVector{500, 0}));

        ASSERT_EQ(table.cushionErr, 0) << c.offset.y;
        // The cue in hand makes every error this much larger.
        const double multiplier = Main::gameCtrl->cueChangerEx->GetCueErrorMultiplier();
        EXPECT_NEAR(table.m_strikeDist, c.distance, 1e-4) << c.offset.y;
        EXPECT_NEAR(table.m_cueError / multiplier, c.error, 1e-4) << c.offset.y;
        // The object ball's line starts at its centre and runs the cut away from the line of the centres, in a beam
        // 3.2 pixels plus 10 for each unit of spread.
        const DrawSightLine& line = *table.drawSightLineObjectBall;
        EXPECT_NEAR(line.p1.x, TableToArea(red).x, 1e-6);
        EXPECT_NEAR(line.p1.y, TableToArea(red).y, 1e-6);
        const CVector away = (onTable(line.p2) - onTable(line.p1)).Normalized();
        EXPECT_NEAR(std::acos(std::clamp(away.Dot(c.offset.Normalized()), -1.0, 1.0)) * RAD2DEG, c.cut, 1e-4)
            << c.offset.y;
        EXPECT_NEAR((line.Beam().height - 3.2) / 10 / table.m_cueError, c.length, 1e-4) << c.offset.y;
        // The ghost stands 60 units back from the struck ball's centre, along its path.
        const Rect ghost = client.FindTile("cueballghost.png").value();
        const Point ghostCentre = TableToStage(red - away * 60);
        EXPECT_NEAR(ghost.x + ghost.width / 2, ghostCentre.x, 0.5) << c.offset.y;
        EXPECT_NEAR(ghost.y + ghost.height / 2, ghostCentre.y, 0.5) << c.offset.y;
    }
    client.Capture("aim-error-wide-cut");
}

TEST_F(AdvanceAiming, TheCueStaysPutWhileThePointerIsOverThePlayerList) {
    const auto [overList, backOnCloth] = TurnOverThePlayerList(client, player, EasyRed(), {});
    EXPECT_EQ(overList, 0);
    EXPECT_GT(backOnCloth, 1);
}

TEST_F(AdvanceAiming, SmallMovementsAreDampedOnlyWhileABallIsAimedAt) {
    const auto turnFor12Pixels = [&](const CVector& target) {
        player.Aim(target);
        client.Step(200); // The precision zone comes to rest on the pointer.
        const double before = cue.cueAngle;
        client.MoveTo(Point{Main::commonCtrl->mouseX, Main::commonCtrl->mouseY} + LeftOf(cue.vectd) * 12);
        return std::abs(Cue::GetShortAngle(before, cue.cueAngle));
    };
    const double atBall = turnFor12Pixels(EasyRed().target);
    EXPECT_NEAR(turnFor12Pixels({2150, 1800}) / atBall, 16, 0.5);
}

TEST_F(AdvanceAiming, ARightClickCancelsAndOnlyTheCueBallCanBeSet) {
    player.SetShot(EasyRed().target);
    EXPECT_TRUE(client.ShowsText("Right Click to Cancel"));
    client.Capture("shot-set");
    client.Click({600, 500}, MouseButton::RIGHT);
    EXPECT_EQ(cue.select, Cue::AIMING);
    for (const char* tile : {"cue_house.png", "torchline.png", "cueballghost.png", "finetuner.png"})
        EXPECT_FALSE(client.FindTile(tile)) << tile;

    client.Click(TableToStage(Player::BallAt(1)));
    EXPECT_EQ(cue.ball_select, 1);
    client.Click(Player::TipPoint({}));
    EXPECT_EQ(cue.select, Cue::AIMING);
    EXPECT_TRUE(client.Sent<wire::StrikeRequest>().empty());
}

TEST_F(AdvanceAiming, TheBarAndTheWheelSetThePowerAndLeaveTheAim) {
    player.SetShot(EasyRed().target);
    const double angle = cue.cueAngle;
    for (const bool left : {false, true}) {
        table.powerBar->SetPositionLeft(left);
        const Point middle = CentreOf(table.powerBar->PowerBarBg);
        client.Drag(middle + CVector{0, -1}, middle + CVector{0, -2});
        EXPECT_TRUE(client.ShowsText("SHOT POWER 45%")) << left;
    }
    client.Capture("bar-left");
    const double gentleError = table.m_cueError;
    client.Wheel(-3);
    EXPECT_NEAR(cue.cuePower, 44, 1e-6);

    client.Drag(CentreOf(table.powerBar->PowerBarBg), {10, 50});
    client.Wheel(1);
    EXPECT_TRUE(client.ShowsText("SHOT POWER 90%"));
    EXPECT_GT(table.m_cueError, gentleError);
    EXPECT_NEAR(cue.cueAngle, angle, 1e-6);
}

TEST_F(AdvanceAiming, TheFineTunerTurnsTheShotALittleAndThenCloses) {
    player.SetShot(EasyRed().target);
    const double angle = cue.cueAngle, power = cue.cuePower;
    const Point middle = CentreOf(table.drawAimFineTuner->finetuner);
    const auto slideTo = [&](double offset) {
        client.MoveTo(middle + CVector{0, offset * Main::gameScale});
        return cue.cueAngle - angle;
    };
    client.Press();
    EXPECT_NEAR(slideTo(-30), 0.033 * Main::gameScale * Main::gameScale, 0.001);
    EXPECT_NEAR(slideTo(0), 0, 1e-9);
    const double turn = slideTo(85);
    EXPECT_NEAR(turn, -0.24 * Main::gameScale * Main::gameScale, 0.005); // The end of the track.
    client.Release();
    EXPECT_EQ(cue.cuePower, power);

    client.MoveTo({300, 500});
    client.Step(60);
    EXPECT_TRUE(client.FindTile("finetuner.png"));
    client.Step(30);
    EXPECT_FALSE(client.FindTile("finetuner.png"));

    client.Click(Player::TipPoint({}));
    const wire::Stroke stroke = client.Sent<wire::StrikeRequest>().at(0).stroke;
    const Point from = TableToStage({stroke.cueBallPos.x, stroke.cueBallPos.y});
    EXPECT_NEAR(AngleOf(from - TableToStage({stroke.aimPoint.x, stroke.aimPoint.y})), angle + turn, 0.001);
}

TEST_F(AdvanceAiming, RaisingTheCueStrikesNothingAndLastsForOneShot) {
    player.SetShot(EasyRed().target);
    const Point slider = CentreOf(table.drawMiniCam->raiseCueRSprite);
    client.MoveTo(slider);
    client.Press();
    for (int up = 10; up <= 120; up += 10)
        client.MoveTo(slider + CVector{0, -1.0 * up});
    client.Release();
    EXPECT_TRUE(client.ShowsText("Raise 80°"));
    client.Capture("raised");
    client.Drag({600, 500}, Player::TipPoint({}));
    EXPECT_EQ(cue.select, Cue::SHOT_SET);

    client.Click(Player::TipPoint({0.4, 0}));
    client.Settle();
    player.WaitForRest();
    player.Play({physics::Spot(physics::BLACK), 10});
    const auto strikes = client.Sent<wire::StrikeRequest>();
    ASSERT_EQ(strikes.size(), 2U);
    EXPECT_NEAR(strikes[0].stroke.cueTip.x, 0.4, 1e-4);
    EXPECT_NEAR(strikes[0].stroke.cueTip.z, 0.8, 1e-4);
    EXPECT_EQ(strikes[1].stroke.cueTip.z, 0);
}

TEST_F(AdvanceAiming, TheTipStaysOnTheBallAndClearOfACushion) {
    player.SetShot(EasyRed().target);
    client.MoveTo(Player::TipPoint({0, -0.72}));
    EXPECT_NEAR(table.drawMiniCam->GetSpin().y, -0.5962, 1e-4);
    client.Click({600, 500}, MouseButton::RIGHT);

    player.Arrange({{0, {1400, physics::BED_BOTTOM - 30}}, {1, {1400, 900}}});
    player.SetShot(Player::BallAt(1));
    client.MoveTo(Player::TipPoint({0, -0.5}));
    EXPECT_GT(table.drawMiniCam->GetSpin().y, 0);
}

TEST_F(AdvanceAiming, TheHintsStayOnTheStageBesideACushion) {
    player.Arrange({{0, {physics::BED_LEFT + 30, 500}}});
    client.Click(TableToStage(Player::BallAt(0)));
    client.Click({1160, 38});
    client.Capture("hints-at-cushions");
    EXPECT_GE(client.FindText("Right Click to Cancel").value().x, -0.01);
    const Rect adjust = client.FindText("Adjust Shot").value();
    EXPECT_GE(adjust.y, 0);
    EXPECT_LE(adjust.Right(), 1200.01);
}

/// The frames for which a text stays on the screen from now on, up to `most`.
int FramesShown(Client& client, std::string_view text, int most = 400) {
    int frames = 0;
    while (frames < most && client.FindText(text)) {
        client.Step();
        ++frames;
    }
    return frames;
}

TEST_F(AdvanceAiming, TheHintsBesideTheBallLeaveWhenTheirTimeIsUpWhateverTheShotDoes) {
    // A hint is drawn for the 119 frames that follow the press that shows it, and is gone after the 120th.
    const struct {
        const char* hint;
        bool setShot;
        const char* then;
    } cases[] = {{"Click again to Set Shot", false, "cancel"},
                 {"Right Click to Cancel", true, "cancel"},
                 {"Right Click to Cancel", true, "strike"}};
    for (const auto& [hint, setShot, then] : cases) {
        SCOPED_TRACE(std::string(hint) + ", then " + then);
        if (setShot) {
            player.Aim(EasyRed().target);
        } else {
            player.Arrange({{0, {2150, 1100}}, {1, {1900, 400}}});
            client.MoveTo(TableToStage(Player::BallAt(0)));
        }
        client.App().MouseDown();
        client.App().MouseUp();
        ASSERT_TRUE(client.FindText(hint));
        client.Step(10);
        const bool strike = std::string_view(then) == "strike";
        strike ? client.Click(Player::TipPoint({}))
               : client.Click(Stage::Current().MousePosition(), MouseButton::RIGHT);
        EXPECT_EQ(10 + 3 + FramesShown(client, hint), 120);
        EXPECT_EQ(client.Sent<wire::StrikeRequest>().size(), strike ? 1U : 0U);
        player.WaitForRest();
    }
}

TEST_F(AdvanceAiming, AdjustShotFadesOnlyTheFirstTimeAndThenStaysWithTheTuner) {
    player.Aim(EasyRed().target);
    client.App().MouseDown();
    client.App().MouseUp();
    EXPECT_EQ(FramesShown(client, "Adjust Shot"), 120);
    EXPECT_TRUE(table.drawAimFineTuner);

    client.Click(Stage::Current().MousePosition(), MouseButton::RIGHT);
    player.SetShot(EasyRed().target);
    EXPECT_EQ(FramesShown(client, "Adjust Shot"), 400);
    EXPECT_TRUE(table.drawAimFineTuner);

    client.Click(Stage::Current().MousePosition(), MouseButton::RIGHT);
    EXPECT_FALSE(client.FindText("Adjust Shot")) << "it leaves with the tuner";
    player.SetShot(EasyRed().target);
    EXPECT_TRUE(client.FindText("Adjust Shot"));
}

TEST_F(AdvanceAiming, ASetShotKeepsItsTunerThroughAResizeAndFullScreen) {
    player.SetShot(EasyRed().target);
    const DrawAimFineTuner* tuner = table.drawAimFineTuner.get();
    const Point track = CentreOf(tuner->finetuner_bg), knob = CentreOf(tuner->finetuner);
    const CVector onTable = StageToTable(track);
    client.Drag(knob, knob + CVector{0, 30}); // Resizing puts the knob back in the middle.
    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "1100 x 760");
        fullScreen ? client.Key(KEY_F11) : client.Resize(1100, 760);
        client.Settle();
        ASSERT_EQ(table.drawAimFineTuner.get(), tuner);
        EXPECT_EQ(cue.select, Cue::SHOT_SET);
        EXPECT_TRUE(client.FindText("Adjust Shot"));
        EXPECT_TRUE(client.FindTile("finetuner.png"));
        const Point set = TableToStage(onTable), centre = CentreOf(tuner->finetuner_bg);
        EXPECT_NEAR(centre.x, set.x, 1e-6) << "where the shot was set on the table";
        EXPECT_NEAR(centre.y, set.y, 1e-6) << "where the shot was set on the table";
        EXPECT_NEAR(tuner->finetuner_bg.height, 180 * Main::gameScale, 1e-6) << "as large as one set in this window";
        EXPECT_EQ(CentreOf(tuner->finetuner), centre);
    }
    client.Click(Player::TipPoint({}));
    EXPECT_EQ(client.Sent<wire::StrikeRequest>().size(), 1U);
    EXPECT_FALSE(table.drawAimFineTuner);
}

// The hint over the cue ball outlasts a resize, and stands over the ball where the new layout puts it.
TEST_F(AdvanceAiming, TheAimingHintFollowsTheCueBallThroughAResize) {
    player.Aim(EasyRed().target);
    ASSERT_TRUE(client.FindText("Click again to Set Shot"));
    const struct { int width, height; } sizes[] = {{1100, 760}, {1920, 1080}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        client.Resize(size.width, size.height);
        client.Step();
        const std::optional<Rect> hint = client.FindText("Click again to Set Shot");
        ASSERT_TRUE(hint);
        const Point ball = TableToStage(Player::BallAt(0));
        EXPECT_NEAR(hint->x + hint->width / 2, ball.x, 1) << "over the ball";
        EXPECT_LT(hint->y, ball.y) << "above the ball";
        EXPECT_GT(hint->y, ball.y - 60) << "by the ball";
    }
}

/// The power written beside the ball: the one engine text that is a number and a per cent sign.
const CRenderText* PowerReadOut() {
    for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
        if (const auto* text = dynamic_cast<const CRenderText*>(handle))
            if (!text->str.empty() && text->str.ends_with('%') && std::isdigit(text->str.front()))
                return text;
    return nullptr;
}

/// The tiles of a part of the stage that are drawn at or below a layer and share some of this area.
std::vector<std::string> TilesUnder(const Rect& area, int layer, const Rect& part) {
    std::vector<std::string> images;
    for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
        if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle)) {
            const Rect box{tile->x, tile->y, tile->width, tile->height};
            const Point centre = Client::Centre(box);
            if (tile->DrawnLayer() <= layer && box.Intersects(area) && part.Contains(centre.x, centre.y))
                images.push_back(tile->ShownImage());
        }
    return images;
}

TEST_F(AdvanceAiming, TheReadOutTheCloseUpAndTheHelpStandWhereTheyBelongInWindowsOfEverySize) {
    const DrawMiniCam& closeUp = *table.drawMiniCam;
    const CControlsHelper& help = *table.controlsHelper;
    for (const auto& [width, height] : {std::pair{1200, 800}, {1920, 1080}, {900, 700}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        if (cue.select != Cue::AIMING)
            client.Click(Stage::Current().MousePosition(), MouseButton::RIGHT);
        client.Resize(width, height);
        client.Settle();

        // The power: right of the ball and below it, whichever way the cue lies.
        player.Arrange({{0, {1500, 1450}}});
        for (const double degrees : {-150.0, -60.0, 42.0, 80.0, 150.0}) {
            const double radians = degrees * std::numbers::pi / 180;
            player.Aim(Player::BallAt(0) - CVector{std::cos(radians), std::sin(radians)} * 600);
            EXPECT_NEAR(cue.cueAngle, degrees, 3);
            const CRenderText* readOut = PowerReadOut();
            ASSERT_TRUE(readOut) << degrees;
            const Point ball = TableToStage(Player::BallAt(0));
            EXPECT_NEAR(readOut->Bounds().x, ball.x + 6 * Main::gameScaleX, 1e-6) << degrees;
            EXPECT_NEAR(readOut->Bounds().y, ball.y + 12 * Main::gameScaleY, 1e-6) << degrees;
            for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
                if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle);
                    tile && tile->ShownImage().starts_with("cue_")) {
                    EXPECT_GT(readOut->DrawnLayer(), tile->DrawnLayer()) << "the cue hides the power at " << degrees;
                }
        }

        // The close-up: "Strike" at its top, over the picture alone; the slider in its lower right corner.
        const Rect square = client.FindTile("minicam.jpg").value();
        const Rect strike = client.FindText("Strike").value();
        EXPECT_NEAR(strike.x + strike.width / 2, square.x + square.width / 2, 1e-6);
        EXPECT_NEAR(strike.y, square.y + Main::gameScaleY, 1e-6);
        for (const std::string& image : TilesUnder(strike, 4, square))
            EXPECT_TRUE(image == "minicam.jpg" || image == "beetle.png" || image == "arrowcueball.png") << image;
        const CRenderSprite& slider = closeUp.raiseCueRSprite;
        EXPECT_EQ(slider.ShownImage(), "scrollbar.png");
        EXPECT_EQ(slider.DrawnLayer(), 4);
        EXPECT_EQ(slider.Alpha(), 0.5);
        EXPECT_NEAR(slider.width, 0.1 * square.width, 1e-6);
        EXPECT_NEAR(slider.height, 0.3 * square.height, 1e-6);
        EXPECT_NEAR(slider.x, square.Right() - slider.width, 1e-6);
        EXPECT_NEAR(slider.y, square.Bottom() - slider.height, 1e-6);
        client.MoveTo(CentreOf(slider));
        EXPECT_EQ(slider.ShownImage(), "scrollbar_mo.png");
        EXPECT_EQ(slider.Alpha(), 0.5);

        // The help once the shot is set: the mouse centred 50 across from the middle and 16 down, "Cancel" on it.
        player.SetShot(EasyRed().target);
        table.controlsHelper->ResetHelpDelay(); // Its run starts again, as a drag would have it.
        ASSERT_TRUE(client.RunUntil([&] { return help.visible && help.MouseIcon().Alpha() > 0.9; }, 700));
        client.Capture(fmt::format("help-{}x{}", width, height));
        const Rect icon = Client::BoundsOf(help.MouseIcon());
        const double middle = Stage::Current().StageWidth() / 2.0 - 50 * Main::gameScaleY;
        EXPECT_NEAR(icon.x + icon.width / 2, middle, 1e-6);
        EXPECT_NEAR(icon.y + icon.height / 2, 16, 1e-6);
        EXPECT_GE(icon.y, 0) << "the whole mouse is on the stage";
        const Rect cancel = client.FindText("Cancel").value();
        EXPECT_NEAR(cancel.x, middle + icon.width / 2 - cancel.width / 2 - 10, 1e-6);
        EXPECT_NEAR(cancel.y, 16 + 5, 1e-6);
    }
}

TEST_F(AdvanceAiming, ATunerFollowsTheTableIntoASmallerWindowAndStaysOnTheStageWithItsWords) {
    client.Resize(1920, 1080);
    client.Settle();
    player.Arrange({{0, {3300, 1000}}, {1, {3500, 1600}}});
    player.SetShot(Player::BallAt(1)); // Near the right of the stage, beyond 1200.
    const CRenderSprite& track = table.drawAimFineTuner->finetuner_bg;
    ASSERT_GT(track.x, 1000);
    const CVector onTable = StageToTable(CentreOf(track));
    client.Resize(800, 600);
    client.Settle();
    const Point set = TableToStage(onTable);
    const double right = std::min(set.x + track.width / 2, 800.0), bottom = std::min(set.y + track.height / 2, 600.0);
    EXPECT_NEAR(track.x + track.width, right, 1e-6);
    EXPECT_NEAR(track.y + track.height, bottom, 1e-6);
    const Rect words = client.FindText("Adjust Shot").value();
    EXPECT_LE(words.Right(), 800 + 1e-6);
    EXPECT_NEAR(words.y, track.y + track.height / 2 - 40, 1e-6) << "beside the tuner";
    const Point knob = CentreOf(table.drawAimFineTuner->finetuner);
    const double angle = cue.cueAngle;
    client.Drag(knob, knob + CVector{0, 30});
    EXPECT_NE(cue.cueAngle, angle) << "the knob can be reached";
}

/// The alpha of the cue's tile, or nothing while it is not drawn.
std::optional<double> CueAlpha() {
    for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
        if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle);
            tile && tile->ShownImage().starts_with("cue_"))
            return tile->Alpha();
    return std::nullopt;
}

TEST_F(AdvanceAiming, TheStrokeFadesAFrameBehindItsTimerAndATenthAboveIt) {
    player.Deliver(EasyRed());
    ASSERT_TRUE(client.RunUntil([&] { return table.SimStage != Console::SIM_IDLE; }, 600));
    std::vector<double> shown; // In each frame of the stroke.
    while (shown.size() < 100 && CueAlpha()) {
        shown.push_back(*CueAlpha());
        client.Step();
    }
    ASSERT_GE(shown.size(), 60U);
    // With t frames left, a frame shows (t + 1) / 30 + 0.1 of the cue: full until 26 are left, then down to 0.1 + 2/30.
    for (size_t back = 1; back <= shown.size(); ++back) {
        const double left = double(back);
        EXPECT_NEAR(shown[shown.size() - back], std::min(1.0, (left + 1) / 30 + 0.1), 1e-9) << left << " frames left";
    }
}

TEST_F(AdvanceAiming, ADoubleClickStrikesOnce) {
    player.SetShot(EasyRed().target);
    client.Click(Player::TipPoint({}));
    client.Click(Player::TipPoint({}));
    client.Click(Player::TipPoint({}));
    EXPECT_EQ(client.Sent<wire::StrikeRequest>().size(), 1U);
}

TEST_F(AdvanceAiming, AWatcherIsSentTheAimOnlyWhenItHasChangedAndSeldom) {
    Peer& watcher = client.AddPeer("Watcher");
    watcher.Join(Main::commonCtrl->myTableIdx, -1);
    player.Aim(EasyRed().target);
    client.Step(400);
    const auto updates = watcher.Received<wire::CueMoved>();
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_NEAR(updates[0].angle, cue.cueAngle, 1e-4);

    for (int frame = 0; frame < 170; ++frame)
        client.MoveTo({300.0 + frame, 500});
    EXPECT_EQ(watcher.Received<wire::CueMoved>().size(), 3U);

    client.Click({600, 500}, MouseButton::RIGHT);
    client.Settle();
    EXPECT_FALSE(watcher.Received<wire::ShotCancelled>().empty());
}

TEST(RemoteCue, TurnsTheShortWayAndIgnoresNonsense) {
    Client client;
    client.LogIn();
    client.AddPeer("Alice").Join(3, 0);
    client.JoinTable(3, -1);
    const Cue& cue = *Player::Table().cue;
    client.Receive(wire::CueMoved{3, 0, 40, 0, 0, 22});
    client.Receive(wire::CueMoved{3, NAN, 40, 0, 0, 0});
    EXPECT_FALSE(cue.IsShowing());

    Main::clientShell->m_users.Find("Alice")->cueIdx = 16;
    client.Receive(wire::CueMoved{3, 170, 40, 0, 0, 0});
    EXPECT_TRUE(client.FindTile("cue_house.png"));
    Main::clientShell->m_users.Find("Alice")->cueIdx = 15;
    client.Receive(wire::CueMoved{3, -170, 40, 0, 0, 0});
    EXPECT_TRUE(client.FindTile("cue_killer.png"));
    EXPECT_NEAR(cue.cueAngle, 172, 1e-9);
    client.Step(60);
    EXPECT_EQ(Cue::GetShortAngle(cue.cueAngle, -170), 0);
    client.Capture("remote-cue");

    client.Receive(wire::ShotCancelled{3});
    EXPECT_FALSE(cue.IsShowing());
}

TEST_F(BasicAiming, TheCueIsHeldOnlyOverTheClothAndAClickWithoutAPullStrikesNothing) {
    client.MoveTo({500, 200});
    EXPECT_TRUE(cue.IsShowing());
    client.MoveTo({500, 700});
    EXPECT_FALSE(cue.IsShowing());
    client.Click({500, 400});
    EXPECT_TRUE(cue.IsShowing());
    EXPECT_EQ(cue.select, Cue::AIM_CHOSEN);
    EXPECT_TRUE(client.Sent<wire::StrikeRequest>().empty());

    client.Drag({500, 400}, {1100, 400});
    EXPECT_NEAR(client.Sent<wire::StrikeRequest>().at(0).stroke.power, 90, 1e-4);
}

TEST_F(BasicAiming, TheCueStaysPutWhileThePointerIsOverTheEnlargedPlayerList) {
    const auto [overList, backOnCloth] = TurnOverThePlayerList(client, player, EasyRed(), {.enlarged = true});
    EXPECT_EQ(overList, 0);
    EXPECT_GT(backOnCloth, 1);
}

TEST_F(BasicAiming, APullIsTakenBackByReturningOrByARightClick) {
    for (const bool rightClick : {false, true}) {
        client.MoveTo({500, 400});
        client.Press();
        client.MoveTo({600, 450});
        rightClick ? client.Click({600, 450}, MouseButton::RIGHT) : client.MoveTo({500, 400});
        client.Release();
        EXPECT_EQ(cue.select, Cue::AIM_CHOSEN) << rightClick;
    }
    EXPECT_TRUE(client.Sent<wire::StrikeRequest>().empty());
}

TEST_F(BasicAiming, ACueChangedOutOfTurnGivesItsOwnPower) {
    player.Play(EasyRed());
    table.powerBar->MAX_POWER_AVAILABLE = 100; // The last cue's.
    client.ForgetSent();
    client.Drag({500, 400}, {1100, 400});
    EXPECT_NEAR(client.Sent<wire::StrikeRequest>().at(0).stroke.power, 90, 1e-4);
}

TEST_F(BasicAiming, PickingTheCueBallUpPutsTheCueDown) {
    player.Aim(Player::BallAt(1));
    const Point ball = TableToStage(Player::BallAt(0));
    client.MoveTo(ball);
    client.Press();
    client.MoveTo(ball + CVector{2, 2});
    EXPECT_FALSE(cue.IsShowing() || table.drawSightLineCueBall->IsShowing());
}

TEST_F(BasicAiming, WithCallShotsOnTheShotWaitsForAPocket) {
    player.Play(EasyRed());
    table.drawTable->callShotsCtrl->SetCallShots(true);
    client.ForgetSent();
    client.Drag({500, 400}, {600, 400});
    EXPECT_TRUE(client.ShowsText("Click pocket to call shot"));
    EXPECT_TRUE(client.Sent<wire::StrikeRequest>().empty());

    table.drawTable->callShotsCtrl->CallPocket(2);
    EXPECT_EQ(client.Sent<wire::StrikeRequest>().at(0).pocketIdx, 2);
}

TEST_F(MobileAiming, TheCueStaysPutWhileTheFingerIsOverThePlayerList) {
    const auto [overList, backOnCloth] = TurnOverThePlayerList(client, player, EasyRed(), {.finger = true});
    EXPECT_EQ(overList, 0);
    EXPECT_GT(backOnCloth, 1);
}

TEST_F(MobileAiming, LiftingTheFingerOffTheDiscCancelsAndLeavesTheAim) {
    player.Aim(EasyRed().target);
    const double angle = cue.cueAngle;
    const Point disc = table.drawTable->mobileBallStrike->Centre();
    client.MoveTo(disc);
    client.Press();
    client.MoveTo(disc + CVector{40, 40});
    client.Capture("disc-armed");
    client.MoveTo(disc + CVector{130, 0});
    client.Release();
    EXPECT_TRUE(client.Sent<wire::StrikeRequest>().empty());
    EXPECT_EQ(cue.cueAngle, angle);

    client.Drag(disc, disc + CVector{120, 0});
    EXPECT_NEAR(client.Sent<wire::StrikeRequest>().at(0).stroke.power, 15, 1e-4);
}

} // namespace
} // namespace brisq::test
