#include "velmo/display3D/CRender3D.h"

#include "platform/Stage3D.h"
#include "platform/View3D.h"
#include "support/Client.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display3D/CEnvMap.h"
#include "velmo/display3D/CSphere.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

namespace brisq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* HARDWARE = "OpenGL Graphics Card";
constexpr int YELLOW = 2, GREEN = 3, BLUE = 5, PINK = 6;

struct Rgb {
    int red, green, blue;

    int Sum() const { return red + green + blue; }
};

class Render3DTest : public testing::Test {
protected:
    /// Sits down at a table with the view on stage and allowed to start, which the game itself never arranges.
    void Start(std::vector<std::optional<std::string>> drivers) {
        Stage3D::ReplaceDrivers(std::move(drivers));
        client.LogIn();
        render3D = Main::gameCtrl->console->render3D.get();
        Stage::Current().AddChild(Main::gameCtrl->console->render3D);
        render3D->bSupports3D = Main::bTextures = true;
        render3D->bReady = false;
        client.Practise();
        render3D->SetDetail(5);
        client.Settle();
    }

    static const Ball& BallOf(int colour) {
        return **std::ranges::find_if(Main::gameCtrl->console->balls,
                                      [colour](const auto& ball) { return ball->m_colour == colour; });
    }

    /// At an offset in table units from the centre of a ball.
    static Rgb Near(const BitmapData& shot, int colour, double dx, double dy) {
        const CVector& centre = BallOf(colour).m_P;
        const int pixel = int(
            shot.GetPixel(int(Main::gameCtrl->x + Console::V2Sx(centre.x + dx)), int(Console::V2Sy(centre.y + dy))));
        return {pixel >> 16, pixel >> 8 & 255, pixel & 255};
    }

    void ExpectLitSpheres() {
        ASSERT_TRUE(Main::b3D);
        EXPECT_FALSE(client.FindTile("shadowb.png")) << "the 2D balls are still drawn";
        const auto shot = client.Screenshot();
        const Rgb blue = Near(*shot, BLUE, 0, 14), yellow = Near(*shot, YELLOW, 0, 14), pink = Near(*shot, PINK, 0, 14);
        EXPECT_TRUE(blue.blue > 180 && blue.red < 60);
        EXPECT_TRUE(yellow.red > 200 && yellow.green > 170 && yellow.blue < 90);
        EXPECT_TRUE(pink.red > 200 && pink.green < 140 && pink.blue > 150);
        // Just below the highlight every ball shows its own colour, from the white to the black.
        constexpr Rgb COLOURS[] = {{255, 255, 255}, {221, 0, 0},  {249, 215, 29}, {10, 103, 0},
                                   {138, 54, 6},    {3, 50, 227}, {255, 99, 191}, {0, 0, 0}};
        for (int colour = 0; colour < std::ssize(COLOURS); ++colour) {
            const Rgb seen = Near(*shot, colour, 0, 14), wanted = COLOURS[colour];
            EXPECT_LT(std::abs(seen.red - wanted.red) + std::abs(seen.green - wanted.green) +
                          std::abs(seen.blue - wanted.blue),
                      60)
                << "ball colour " << colour;
        }
        EXPECT_GT(Near(*shot, BLUE, 0, 0).red, 100) << "no highlight";
        EXPECT_LT(Near(*shot, BLUE, 0, 23).blue, blue.blue - 20) << "no shading towards the rim";
        EXPECT_LT(Near(*shot, BLUE, 0, 33).blue, 100) << "the sphere is too large";
    }

    test::Client client{{.draw = true}};
    CRender3D* render3D = nullptr;
};

TEST_F(Render3DTest, ShowsLitSpheresOnTheFirstHardwareSlot) {
    Start({"A SoftWare driver", std::nullopt, HARDWARE});
    EXPECT_THAT(Main::debugMsg, ElementsAre("context3D.driverInfo[0]: A SoftWare driver", HasSubstr("no context3D"),
                                            HasSubstr(HARDWARE)));
    ExpectLitSpheres();

    render3D->SetTableType();
    render3D->SetAntiAlias(true);
    render3D->UpdateShadowMode(CSphere::THREE_SHADOWS);
    client.Resize(1920, 1080);
    client.Settle();
    client.Capture("table-3d");
    EXPECT_EQ(Main::g_antiAlias, 3);
    const auto shot = client.Screenshot();
    EXPECT_GT(Near(*shot, BLUE, 0, 14).blue, 180);
    EXPECT_NE(Near(*shot, BLUE, 0, 100).Sum(), 3 * 0x33) << "the table is not behind the balls";

    // The finest smoothing comes only with the two highest levels of detail.
    const std::tuple<int, bool, int> levels[] = {{3, true, 1}, {4, true, 3}, {1, true, 1}, {5, false, 0}};
    for (const auto& [detail, on, level] : levels) {
        render3D->SetDetail(detail);
        render3D->SetAntiAlias(on);
        EXPECT_EQ(render3D->view->antiAlias, level) << detail;
        EXPECT_EQ(Main::g_antiAlias, level) << detail;
    }
}

TEST_F(Render3DTest, EachShadowModeDarkensTheClothMore) {
    Start({HARDWARE});
    render3D->view->background = std::make_shared<BitmapData>(1, 1, 0xFFFFFFFF);
    const auto brightnessBesideGreen = [&](int mode) {
        render3D->UpdateShadowMode(mode);
        client.Step();
        return Near(*client.Screenshot(), GREEN, 34, 0).Sum();
    };
    const int none = brightnessBesideGreen(CSphere::NO_SHADOW), one = brightnessBesideGreen(CSphere::ONE_SHADOW);
    EXPECT_EQ(none, 3 * 255);
    EXPECT_LT(one, none);
    EXPECT_LT(brightnessBesideGreen(CSphere::THREE_SHADOWS), one);
    EXPECT_EQ(brightnessBesideGreen(CSphere::NO_SHADOW), none);
}

TEST_F(Render3DTest, TheHostsClothTintsTheTableIn3DToo) {
    Start({HARDWARE});
    render3D->view->background = std::make_shared<BitmapData>(1, 1, 0xFFFFFFFF);
    const auto blueOfCloth = [&](int clothType) {
        Main::commonCtrl->SetClothType(clothType);
        const auto& table = render3D->view->background;
        EXPECT_GT(table->Width(), 1) << "the table was not drawn again";
        return int(table->GetPixel(table->Width() / 2, table->Height() / 2)) & 255;
    };
    const int untinted = blueOfCloth(-1);
    EXPECT_EQ(blueOfCloth(4), 0) << "the preset takes all blue out of the cloth";
    EXPECT_EQ(blueOfCloth(-1), untinted);
}

TEST_F(Render3DTest, EveryRackTurnsTheSpheresAtRest) {
    Start({HARDWARE});
    const Mesh& black = *render3D->Sphere(BallOf(7).m_idx)->obj;
    const auto turned = [&] {
        const Vector3D pole = black.transform.Apply({0, 0, -1}), centre = black.transform.Position();
        return Vector3D{pole.x - centre.x, pole.y - centre.y, pole.z - centre.z};
    };
    const Vector3D before = turned();
    Main::gameCtrl->console->ReRack(true, 0, 0);
    EXPECT_NE(turned(), before);
}

TEST_F(Render3DTest, FallsBackTo2DWithoutHardware) {
    Start({"software", std::nullopt});
    EXPECT_FALSE(Main::b3D || Main::b3D_HW || Main::bTextures || render3D->bSupports3D);
    EXPECT_TRUE(render3D->bReady);
    EXPECT_EQ(Main::gameCtrl->tableSetupDlg->texturesCheckBox->Alpha(), 0.5);
    Main::g_antiAlias = 1;
    render3D->SetAntiAlias(false);
    EXPECT_EQ(Main::g_antiAlias, 1) << "without a view the level in force stays";
    EXPECT_TRUE(client.FindTile("shadowb.png"));
}

TEST_F(Render3DTest, RecoversFromALostContextAndFallsBackWhenNoneComes) {
    Start({"software", HARDWARE});
    Stage3D::ReplaceDrivers({"the wrong slot", HARDWARE});
    Stage3D::LoseContext();
    client.Settle();
    EXPECT_TRUE(client.ShowsText("context3D.driverInfo = Disposed"));
    EXPECT_THAT(Main::debugMsg[0], HasSubstr("software"));
    ExpectLitSpheres();

    const int clothBefore = Near(*client.Screenshot(), BLUE, 0, 100).Sum();
    Stage3D::ReplaceDrivers({"the wrong slot", std::nullopt});
    Stage3D::LoseContext();
    client.Settle();
    EXPECT_FALSE(Main::b3D);
    EXPECT_TRUE(render3D->bReady);
    EXPECT_TRUE(client.FindTile("shadowb.png"));
    EXPECT_NE(Near(*client.Screenshot(), BLUE, 0, 100).Sum(), clothBefore) << "the 2D table did not come back";
    client.LeaveTable();
    client.Practise();
}

TEST_F(Render3DTest, ADroppedViewDrawsNothingUntilALostContextBuildsItAgain) {
    Start({HARDWARE});
    render3D->DeInitEngine();
    client.Settle();
    EXPECT_FALSE(render3D->view);
    EXPECT_EQ(render3D->NumChildren(), 0);

    Stage3D::LoseContext();
    client.Settle();
    ASSERT_TRUE(render3D->view);
    ExpectLitSpheres();
}

TEST_F(Render3DTest, IgnoresBadIndicesAndLeavesNothingBehind) {
    Start({HARDWARE});
    for (const int bad : {-1, CRender3D::MAX_OBJECTS}) {
        render3D->SetAlpha(bad, 0);
        render3D->SetScale(bad, 0);
        render3D->Click(bad);
    }
    render3D->UpdateShadowMode(CSphere::THREE_SHADOWS);
    render3D->CreateBall(0, 0, 0, BLUE);
    const auto scene = render3D->view->scene;
    EXPECT_EQ(scene->Meshes().size(), 4u * CRender3D::MAX_OBJECTS);

    render3D->ExitTable();
    client.Step();
    EXPECT_FALSE(Main::b3D);
    EXPECT_TRUE(scene->Meshes().empty());
}

TEST_F(Render3DTest, PlanesShiftWithTheLightAndSpheresRoll) {
    const auto placed = [](CBallPlane&& plane, double z) {
        plane.UpdatePosition(500, 200, z);
        return plane.planeMesh->transform.Position();
    };
    EXPECT_EQ(placed(CShadow(), 0), (Vector3D{505, 202, 0}));
    EXPECT_EQ(placed(CShadow({-800, 0}, 50), 0), (Vector3D{526, 204, 0}));
    EXPECT_EQ(placed(CEnvMap(), -37), (Vector3D{495, 197, -37}));

    // A shadow, once made for a slot, stays there whatever mode comes next.
    constexpr Vector3D LEFT{526, 204}, MIDDLE{505, 202}, RIGHT{494, 204};
    const std::pair<std::vector<int>, std::vector<Vector3D>> modes[] = {
        {{CSphere::THREE_SHADOWS}, {LEFT, MIDDLE, RIGHT}},
        {{CSphere::ONE_SHADOW, CSphere::THREE_SHADOWS}, {MIDDLE, MIDDLE, RIGHT}},
        {{CSphere::THREE_SHADOWS, CSphere::ONE_SHADOW}, {LEFT}},
        {{CSphere::THREE_SHADOWS, CSphere::NO_SHADOW}, {}},
        {{CSphere::THREE_SHADOWS, CSphere::NO_SHADOW, CSphere::THREE_SHADOWS}, {LEFT, MIDDLE, RIGHT}},
    };
    for (const auto& [sequence, wanted] : modes) {
        const auto scene = std::make_shared<Scene>();
        CSphere ball({}, scene, CSphere::NO_SHADOW);
        ball.obj->transform = Matrix3D::Translation({500, 200});
        for (const int mode : sequence)
            ball.UpdateShadowsOptions(mode);
        std::vector<Vector3D> shadows;
        for (const auto& mesh : scene->Meshes())
            if (mesh != ball.obj)
                shadows.push_back(mesh->transform.Position());
        EXPECT_EQ(shadows, wanted) << sequence.size() << " modes, the last " << sequence.back();
    }
    const auto scene = std::make_shared<Scene>();
    CSphere hidden({}, scene, CSphere::ONE_SHADOW);
    const auto shown = [&] {
        return std::ranges::count_if(scene->Meshes(), [](const auto& mesh) { return mesh->visible; });
    };
    hidden.Show(false);
    hidden.UpdateShadowsOptions(CSphere::THREE_SHADOWS);
    EXPECT_EQ(shown(), 0);
    hidden.Show(true);
    EXPECT_EQ(shown(), 4);

    // A quarter turn to the right brings the side that faced the viewer to the right.
    client.LogIn();
    CSphere sphere({}, std::make_shared<Scene>(), CSphere::NO_SHADOW);
    sphere.AdjustOrientation({std::numbers::pi / 2, 0}, {}, {}, 0, 10);
    sphere.UpdateTransform({});
    EXPECT_NEAR(sphere.obj->transform.Apply({0, 0, -1}).x - sphere.obj->transform.Position().x, 1, 1e-9);
    EXPECT_NEAR(CRender3D::SignedAngle({2, -2}), -45, 1e-9);
}

} // namespace
} // namespace brisq
