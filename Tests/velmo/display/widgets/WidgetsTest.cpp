#include "support/Client.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/display/widgets/CNumBox.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/display/widgets/Panel.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

namespace brisq::test {

TEST(ShiftInside, MovesABoxInAtTheEdgesAskedForAndKeepsTheLowEdgeOfOneLongerThanTheArea) {
    const Rect area{0, 0, 100, 50};
    struct Case {
        const char* what;
        Rect box;
        Edges edges;
        double slack;
        Point shift;
    };
    const Case cases[] = {
        {"inside", {10, 10, 20, 20}, Edges::ALL, 0, {0, 0}},
        {"over the right and the bottom", {95, 45, 15, 10}, Edges::ALL, 0, {-10, -5}},
        {"over the left and the top", {-5, -3, 10, 10}, Edges::ALL, 0, {5, 3}},
        {"wider than the area", {20, 0, 150, 10}, Edges::ALL, 0, {-20, 0}},
        {"taller than the area, above it", {0, -8, 10, 80}, Edges::ALL, 0, {0, 8}},
        {"below, held at the top and sides", {95, 45, 10, 20}, Edges::TOP_AND_SIDES, 0, {-5, 0}},
        {"above, held at the top and sides", {0, -4, 10, 10}, Edges::TOP_AND_SIDES, 0, {0, 4}},
        {"over the right and the bottom, held at the top left", {95, 45, 10, 10}, Edges::TOP_LEFT, 0, {0, 0}},
        {"over the left and the top, held at the top left", {-2, -3, 10, 10}, Edges::TOP_LEFT, 0, {2, 3}},
        {"over by the slack", {91, -1, 10, 10}, Edges::ALL, 1, {0, 0}},
        {"over by more than the slack", {92, -2, 10, 10}, Edges::ALL, 1, {-2, 2}},
    };
    for (const Case& c : cases) {
        const Point shift = ShiftInside(c.box, area, c.edges, c.slack);
        EXPECT_EQ(shift.x, c.shift.x) << c.what;
        EXPECT_EQ(shift.y, c.shift.y) << c.what;
    }
}

TEST(ScaleToFit, TakesTheTighterAxisAndNoMoreThanTheMostAllowed) {
    EXPECT_EQ(ScaleToFit({0, 0, 200, 100}, {0, 0, 100, 100}), 0.5);
    EXPECT_EQ(ScaleToFit({0, 0, 50, 100}, {0, 0, 100, 50}), 0.5);
    EXPECT_EQ(ScaleToFit({0, 0, 10, 10}, {0, 0, 100, 50}), 5);
    EXPECT_EQ(ScaleToFit({0, 0, 10, 10}, {0, 0, 100, 50}, 1), 1);
}

class Widgets : public testing::Test {
protected:
    template <class Widget, class... Args>
    std::shared_ptr<Widget> Place(Args&&... args) {
        auto widget = Main::_contentLayer->Add<Widget>(std::forward<Args>(args)...);
        widget->MoveTo(200, 200);
        return widget;
    }

    Client client;
};

TEST_F(Widgets, ButtonsFollowThePointerAndLoseNoClickToTheirHoverLook) {
    int clicks = 0;
    const auto button = Place<CButton>("Yes");
    button->AddEventListener(Event::CLICK, button.get(), [&] { ++clicks; });
    client.ClickText("Yes");
    EXPECT_TRUE(button->_bMouseOver);
    client.MoveTo({5, 5});
    EXPECT_FALSE(button->_bMouseOver);

    const auto cross = Place<CButtonImage>("img/cross.png", "img/cross_mo.png", [&] { ++clicks; });
    client.Click(*cross);
    EXPECT_TRUE(client.FindPicture("img/cross_mo.png"));
    EXPECT_EQ(clicks, 2);

    button->RemoveFromParent();
    cross->SetEnabled(false);
    client.Click(*cross);
    EXPECT_TRUE(client.FindPicture("img/cross.png"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, ACheckBoxTogglesOncePerPressWhileItListens) {
    const auto box = Place<CCheckBox>(0.6);
    client.Click(*box);
    EXPECT_FALSE(box->bChecked);
    box->AddEventListeners();
    box->AddEventListeners();
    client.Press();
    EXPECT_TRUE(box->bChecked);
    EXPECT_TRUE(client.FindPicture("img/checkboxon.png"));
    client.Release();
    box->RemoveEventListeners();
    client.Click(*box);
    EXPECT_TRUE(box->bChecked);
}

TEST_F(Widgets, ANumberBoxStepsBetweenItsLimits) {
    const auto box = Place<CNumBox>(0, 2, std::vector<std::string>{"Club", "Tourney.", "Pro"});
    box->UpdatePositions(160);
    for (const int expected : {1, 2, 2}) {
        client.ClickPicture("img/numbox_arrowr.png");
        EXPECT_EQ(box->GetValue(), expected);
    }
    client.MoveTo(Client::Centre(client.FindPicture("img/numbox_arrowr.png").value()));
    client.Press();
    EXPECT_FALSE(client.FindPicture("img/numbox_arrowr_md.png")) << "the dimmed arrow hears no press";
    client.Release();
    client.ClickPicture("img/numbox_arrowl.png");
    EXPECT_TRUE(client.FindText("Tourney."));

    box->SetValue(7);
    EXPECT_TRUE(client.FindText("Tourney.")) << "SetValue leaves the text alone";
    box->Reset(7, true);
    EXPECT_EQ(box->ValueText(), "");
    box->Reset(7);
    EXPECT_TRUE(client.FindText("Pro"));
    EXPECT_THROW(CNumBox(3, 1), std::logic_error);
}

TEST_F(Widgets, ANumberBoxPutOutsideItsLimitsStepsBackIn) {
    const auto box = Place<CNumBox>(0, 2);
    box->UpdatePositions(160);
    const auto pressHears = [&](const char* arrow, const char* pressed) {
        client.MoveTo(Client::Centre(client.FindPicture(arrow).value()));
        client.Press();
        const bool heard = client.FindPicture(pressed).has_value();
        client.Release();
        return heard;
    };
    struct Case {
        int start;
        const char *toward, *back, *backPressed;
        int reached;
    };
    for (const auto& [start, toward, back, backPressed, reached] :
         {Case{-1, "img/numbox_arrowr.png", "img/numbox_arrowl.png", "img/numbox_arrowl_md.png", 0},
          Case{3, "img/numbox_arrowl.png", "img/numbox_arrowr.png", "img/numbox_arrowr_md.png", 2}}) {
        box->Reset(start, true);
        EXPECT_EQ(box->ValueText(), std::to_string(start));
        client.ClickPicture(toward);
        ASSERT_EQ(box->GetValue(), reached);
        EXPECT_TRUE(pressHears(back, backPressed)) << "a step lights the other arrow, also at its end: " << start;
        EXPECT_EQ(box->GetValue(), reached) << "but it takes the value no further";
    }
}

TEST_F(Widgets, ANumberBoxMarksItsValueOnABarThatANarrowedRangeTakesAwayForGood) {
    const auto box = Place<CNumBox>(0, 2);
    box->UpdatePositions(70);
    box->Reset(1);
    // Bottom to top: the left arrow, the text, the right arrow, the bar and the mark.
    ASSERT_EQ(box->NumChildren(), 5);
    const auto part = [&](int index) { return box->Children()[index]; };
    const double barWidth = std::trunc(part(2)->Width() + 70);
    EXPECT_EQ(part(3)->Width(), barWidth);
    EXPECT_EQ(part(3)->x, part(0)->x);
    EXPECT_EQ(part(3)->y, part(0)->y + part(0)->Height()) << "just below the arrows";
    EXPECT_EQ(part(4)->Width(), std::trunc(barWidth / 3));
    EXPECT_DOUBLE_EQ(part(4)->x, part(0)->x + barWidth / 3);

    box->SetMinMax(0, 0);
    box->UpdatePositions(70);
    EXPECT_EQ(box->NumChildren(), 3);
    box->SetMinMax(0, 2);
    box->UpdatePositions(70);
    EXPECT_EQ(box->NumChildren(), 3);
    client.ClickPicture("img/numbox_arrowr.png");
    EXPECT_EQ(box->GetValue(), 1) << "the arrows work over the wider range";
}

TEST_F(Widgets, APanelIsDraggedAndShieldsEngineButtonsOnlyWhileItIsThere) {
    client.LogIn();
    CButtonRender button("SIT");
    button.SetPosition(300, 300);
    auto panel = Place<Panel>();
    panel->DrawBacking(100, 100);
    panel->ShieldPointer();
    panel->MakeDraggable();

    client.Drag({210, 210}, {310, 310});
    client.MoveTo({320, 320});
    EXPECT_EQ(panel->x, 300);
    EXPECT_FALSE(button.MouseDown(320, 320));
    Retire(panel);
    EXPECT_TRUE(button.MouseDown(320, 320));

    button.Show(false);
    button.SetPosition(0, 0);
    button.Show(true);
    EXPECT_TRUE(button.MouseDown(320, 320)) << "a hidden button is not moved";
}

TEST_F(Widgets, ANewEngineButtonDrawsItsLabelInTheMiddleTextObjects) {
    client.LogIn();
    const auto inUse = [] {
        return std::pair{Main::renderEngine->GetTotalTextObjectsActive(TEXT_OBJECT_TINY),
                         Main::renderEngine->GetTotalTextObjectsActive(TEXT_OBJECT_SMALL)};
    };
    client.Step();
    const auto [tiny, small] = inUse();
    const CButtonRender button("STAND");
    client.Step();
    EXPECT_EQ(inUse(), std::pair(tiny, small + 1));
    EXPECT_TRUE(client.FindText("STAND"));
}

TEST_F(Widgets, AnEngineButtonLiesInsetInItsBoxAndKeepsItsStatesApart) {
    client.LogIn();
    CButtonRender button("Hz"); // Its letters lie on the plate where the line puts them.
    button.x = 100;
    button.y = 50;
    button.InvalidatePosition();
    const auto background = [&]() -> std::optional<Rect> {
        for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
            if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle);
                tile && tile->image == "buttonbg.png" && tile->x == 101)
                return Rect{tile->x, tile->y, tile->width, tile->height};
        return std::nullopt;
    };
    EXPECT_EQ(background(), (Rect{101, 51, 88, 28}));
    const Rect label = client.FindText("Hz").value();
    EXPECT_NEAR(Client::Centre(label).x, 145, 0.5);
    EXPECT_NEAR(label.y, 65 - 0.45 * label.height, 0.5);

    button.SetActive(false);
    EXPECT_FALSE(button.MouseDown(145, 65));
    button.SetActive(true);
    EXPECT_TRUE(button.MouseDown(145, 65));

    button.SetSize(150, 50);
    EXPECT_EQ(background(), (Rect{101, 51, 150, 50})) << "a set size has no inset";
    EXPECT_EQ(std::pair(button.width, button.height), std::pair(150.0, 50.0));
    EXPECT_NEAR(Client::Centre(client.FindText("Hz").value()).x, 176, 0.5);

    button.Destroy();
    EXPECT_FALSE(background());
    button.Show(true);
    EXPECT_TRUE(background()) << "a destroyed button can still be drawn";
    EXPECT_FALSE(button.MouseDown(145, 65)) << "but it answers nothing";
}

TEST_F(Widgets, AnEngineButtonLettersItsLabelAtOneSizeWhateverItsFontSizeUnlessTheLettersWouldLeaveThePlate) {
    client.LogIn();
    enum Fit { AS_DRAWN, MOVED_IN, SMALLER };
    const struct {
        const char* label; // One that the lobby does not show.
        double width, height;
        int fontSize;
        Fit fit;
    } cases[] = {
        {"BET", 70, 28, 14, AS_DRAWN},   {"Weekly Lists", 160, 40, 22, AS_DRAWN},
        {"Yes", 90, 50, 28, AS_DRAWN},   {"Tourney Hall", 180, 25, 16, MOVED_IN},
        {"STAND", 78, 27, 15, AS_DRAWN}, {"Lobby", 150, 29, 22, MOVED_IN},
        {"Lobby", 150, 16, 22, SMALLER}, {"Wide", 24, 30, 22, SMALLER},
    };
    for (const auto& c : cases) {
        const std::string name = fmt::format("{} in {}x{}", c.label, c.width, c.height);
        CButtonRender button(c.label, c.width, c.height, c.fontSize);
        button.SetPosition(300, 200);
        client.Step();
        const CRenderText& text = *client.FindDrawnText(c.label);
        const Rect plate = client.FindTile("buttonbg.png", {300, 200, c.width, c.height}).value();
        const Rect letters = client.FindLetters(c.label).value();
        constexpr double ROUNDING = 1e-9;
        EXPECT_TRUE(letters.x >= plate.x - ROUNDING && letters.Right() <= plate.Right() + ROUNDING &&
                    letters.y >= plate.y - ROUNDING && letters.Bottom() <= plate.Bottom() + ROUNDING)
            << name;
        EXPECT_NEAR(Client::Centre(letters).x, Client::Centre(plate).x, 0.5) << name;
        EXPECT_EQ(text.sx, text.sy) << name;
        const double top = Client::Centre(plate).y - 0.45 * text.th;
        if (c.fit == SMALLER) {
            EXPECT_LT(text.sy, 1) << name;
            // A pixel and a half is kept between the letters and either end; their rims, a pixel at any size, leave
            // a smaller label up to a pixel more.
            EXPECT_GE(std::min(letters.x - plate.x, plate.Right() - letters.Right()), 1.5 - 0.5) << name;
            EXPECT_TRUE(letters.height > plate.height - 1 || letters.width > plate.width - 2 * (1.5 + 1))
                << name << ": no smaller than it must be";
            continue;
        }
        EXPECT_DOUBLE_EQ(text.sy, 1) << name << ": the font size changes nothing";
        EXPECT_DOUBLE_EQ(text.th, 26) << name;
        if (c.fit == AS_DRAWN)
            EXPECT_NEAR(text.y, top, 0.5) << name;
        else
            EXPECT_TRUE(text.y < top - 0.5 && letters.Bottom() > plate.Bottom() - 0.5) << name << ": just on the plate";
    }
}

TEST_F(Widgets, AnEngineButtonAnswersThePointerThatItsOwnerHandsOn) {
    client.LogIn();
    Main::clientShell->m_users.Me().loginType = LOGIN_FACEBOOK; // Guests have no weekly rank to ask for.
    const Point button = Client::Centre(client.FindText("Weekly Ranks").value());
    const auto background = [&] {
        for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
            if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle);
                tile && tile->image == "buttonbg.png" &&
                Rect{tile->x, tile->y, tile->width, tile->height}.Contains(button.x, button.y))
                return tile->ShownImage();
        return std::string("none");
    };
    client.MoveTo(button);
    EXPECT_EQ(background(), "buttonbg_mo.png");
    client.MoveTo({button.x, button.y + 40});
    EXPECT_EQ(background(), "buttonbg.png");
    client.Click(button);
    EXPECT_EQ(client.Sent<wire::WeeklyRanksRequest>().size(), 1u);
}

TEST_F(Widgets, EngineButtonsRefusePressesWhileAimingButNotBackInTheLobby) {
    client.LogIn();
    client.Practise();
    Main::gameCtrl->console->cue->select = Cue::AIM_CHOSEN;
    EXPECT_FALSE(CButtonRender("A").MouseDown(10, 10));
    client.LeaveTable();
    Main::gameCtrl->console->cue->select = Cue::AIM_CHOSEN;
    EXPECT_TRUE(CButtonRender("A").MouseDown(10, 10));
}

TEST_F(Widgets, TheColourPickerPreviewsUnderThePointerAndSendsOnlyAClickedColour) {
    client.LogIn();
    const auto picker = Main::commonCtrl->colorPicker;
    Main::_contentLayer->AddChild(picker);
    picker->MoveTo(1150, 760);
    client.Click(*picker->button_spr);
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_TRUE(client.ShowsText("Level 7 required"));

    Main::clientShell->m_users.Me().level = 7;
    client.Click(*picker->button_spr);
    const Rect palette = client.FindPicture("img/colorpicker.png").value();
    const Point spot{palette.x + palette.width / 3, palette.y + palette.height / 2};
    client.MoveTo(spot);
    client.Capture("colour-picker");
    const int previewed = picker->color;
    EXPECT_NE(picker->hexColor, "FFFFFF");
    client.MoveTo({5, 5});
    EXPECT_EQ(picker->hexColor, "FFFFFF");

    client.Click(spot);
    client.MoveTo({5, 5});
    const auto sent = client.Sent<wire::TextColourRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, previewed);
    EXPECT_EQ(picker->color, previewed);
}

TEST_F(Widgets, AtATableAPressAwayFromTheColourPickerClosesItsPaletteAndAPressOnItDoesNot) {
    client.LogIn();
    Main::clientShell->m_users.Me().level = 7;
    client.Practise();
    const auto picker = Main::commonCtrl->colorPicker;
    Main::_contentLayer->AddChild(picker);
    ASSERT_TRUE(picker->visible);
    client.Click(*picker->button_spr);
    ASSERT_TRUE(picker->IsOpen());

    const Rect palette = client.FindPicture("img/colorpicker.png").value();
    client.MoveTo(Client::Centre(palette));
    client.Press();
    EXPECT_TRUE(picker->IsOpen()) << "the table's press handler leaves a palette under the pointer open";
    client.Release();
    EXPECT_FALSE(picker->IsOpen()) << "the click on it adopts a colour";

    client.Click(*picker->button_spr);
    ASSERT_TRUE(picker->IsOpen());
    client.MoveTo({palette.x - 60, palette.y + palette.height / 2});
    client.Press();
    EXPECT_FALSE(picker->IsOpen());
    client.Release();
}

} // namespace brisq::test
