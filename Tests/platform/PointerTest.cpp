#include "platform/StageFixture.h"

#include "platform/Bitmap.h"
#include "platform/Graphics.h"
#include "platform/TextField.h"
#include "platform/TextLine.h"

namespace brisq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public HeadlessStage {
protected:
    DisplayObject* TargetAt(double x, double y) {
        DisplayObject* target = nullptr;
        Receiver listener;
        stage.AddEventListener(Event::MOUSE_MOVE, &listener, [&](const Event& event) { target = event.target; });
        app.MouseMove(x, y);
        return target;
    }

    void LogHover(Sprite& sprite, const std::string& name) {
        Log(sprite, Event::MOUSE_OVER, name + " over");
        Log(sprite, Event::MOUSE_OUT, name + " out");
        Log(sprite, Event::ROLL_OVER, name + " roll over");
        Log(sprite, Event::ROLL_OUT, name + " roll out");
    }

    static std::shared_ptr<Bitmap> Picture() { return std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 20)); }

    const std::shared_ptr<Sprite> panel = AddBox(stage, {10, 10, 100, 100});
    const std::shared_ptr<Sprite> button = AddBox(*panel, {10, 10, 20, 20});
};

TEST_F(PointerTest, EventsBubbleFromTheTargetAndAClickNeedsBothEnds) {
    Log(*button, Event::CLICK, "button");
    Log(*panel, Event::CLICK, "panel");
    Log(*panel, Event::RIGHT_MOUSE_DOWN, "right");
    stage.AddEventListener(Event::MOUSE_WHEEL, this, [&](const Event& event) {
        log.push_back(std::to_string(event.delta) + " at " + std::to_string(int(event.localX)));
    });
    Click(25, 25);
    app.MouseDown(MouseButton::RIGHT);
    app.MouseUp(MouseButton::RIGHT);
    app.MouseWheel(-2);
    EXPECT_THAT(TakeLog(), ElementsAre("button", "panel", "right", "-2 at 5"));

    app.MouseDown();
    app.MouseMove(80, 80);
    app.MouseUp();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PointerTest, OverAndOutBubbleButRollEventsDoNot) {
    LogHover(*panel, "panel");
    LogHover(*button, "button");
    app.MouseMove(80, 80);
    EXPECT_THAT(TakeLog(), ElementsAre("panel roll over", "panel over"));
    app.MouseMove(25, 25);
    EXPECT_THAT(TakeLog(), ElementsAre("panel out", "button roll over", "button over", "panel over"));

    panel->visible = false;
    app.MouseMove(26, 25);
    EXPECT_THAT(TakeLog(), ElementsAre("button out", "panel out", "button roll out", "panel roll out"));
}

TEST_F(PointerTest, SwappingAButtonsPictureLosesNeitherHoverNorClick) {
    button->graphics.Clear();
    button->ShowOnly(Picture());
    app.MouseMove(25, 25);
    LogHover(*button, "button");
    Log(*button, Event::CLICK, "click");
    app.MouseDown();
    button->ShowOnly(Picture());
    app.MouseMove(26, 26);
    app.MouseUp();
    EXPECT_THAT(log, ElementsAre("click"));
}

TEST_F(PointerTest, TheFlagsDecideWhoIsTheTarget) {
    const auto label = panel->Add<TextField>();
    EXPECT_EQ(TargetAt(25, 25), label.get());
    label->mouseEnabled = false;
    EXPECT_EQ(TargetAt(25, 25), button.get());

    panel->mouseChildren = false;
    EXPECT_EQ(TargetAt(25, 25), panel.get());
    panel->mouseChildren = true;
    panel->mouseEnabled = false;
    EXPECT_EQ(TargetAt(25, 25), button.get());
    EXPECT_EQ(TargetAt(80, 80), &stage);
}

TEST_F(PointerTest, TheHandShowsOverAShownButtonAndItsChildrenAndOverLinks) {
    panel->buttonMode = true;
    const auto input = AddBox(stage, {150, 0, 50, 50})->Add<TextField>();
    input->input = true;
    const auto links = stage.Add<TextField>();
    links->MoveTo(0, 150);
    links->SetHtmlText("plain <a href='http://a.example'>link</a>");
    const Point toLink{2 + TextLine::Measure("plain ", links->DefaultTextFormat()) + 5, 160};

    const struct {
        Point at;
        Cursor shape;
    } cases[] = {{{80, 80}, Cursor::HAND},  {{25, 25}, Cursor::HAND},  {{5, 5}, Cursor::ARROW},
                 {{160, 10}, Cursor::TEXT}, {{5, 160}, Cursor::ARROW}, {toLink, Cursor::HAND}};
    for (const auto& [at, shape] : cases) {
        app.MouseMove(at.x, at.y);
        EXPECT_EQ(app.CursorShape(), shape) << at.x << ", " << at.y;
    }

    app.MouseMove(80, 80);
    panel->visible = false;
    EXPECT_EQ(app.CursorShape(), Cursor::ARROW) << "without a move";
}

TEST_F(PointerTest, HolesAndMasksLetThePointerThrough) {
    panel->graphics.DrawCircle(70, 70, 20);
    EXPECT_EQ(TargetAt(80, 80), &stage);
    EXPECT_EQ(TargetAt(62, 62), panel.get());

    button->SetMask(AddBox(*panel, {10, 10, 10, 50}));
    EXPECT_EQ(TargetAt(25, 25), button.get());
    EXPECT_EQ(TargetAt(35, 25), panel.get());
    EXPECT_EQ(TargetAt(25, 55), panel.get());
}

// A transparent fill is a hit area: it takes the pointer, but nothing is seen of it, nor of a shape's hole.
TEST_F(PointerTest, AnInvisibleHitAreaTakesThePointerButShowsNothing) {
    Graphics& drawing = panel->graphics;
    drawing.Clear();
    drawing.BeginFill(0x000000, 0);
    drawing.DrawRect(0, 0, 100, 50);
    drawing.BeginFill(0xFF0000, 0.5);
    drawing.DrawRoundRect(0, 50, 100, 50, 10);
    drawing.DrawRect(40, 60, 20, 20);
    EXPECT_EQ(TargetAt(80, 30), panel.get());
    EXPECT_FALSE(drawing.Shows({70, 20}));
    EXPECT_TRUE(drawing.Shows({10, 70}));
    EXPECT_FALSE(drawing.Shows({50, 70})) << "the hole";
    EXPECT_FALSE(drawing.Shows({1, 99})) << "the rounded corner";
    drawing.LineStyle(2, 0x000000, 1);
    drawing.MoveTo(0, 25);
    drawing.LineTo(100, 25);
    EXPECT_TRUE(drawing.Shows({50, 25}));
    EXPECT_FALSE(drawing.Shows({50, 30}));
}

TEST_F(PointerTest, OneSpriteAtATimeFollowsThePointerWithinItsBounds) {
    panel->SetScale(2);
    app.MouseMove(40, 40);
    panel->StartDrag();
    button->StartDrag(Rect{10, 0, 0, 50});
    app.MouseMove(90, 60);
    EXPECT_EQ((Point{button->x, button->y}), (Point{10, 20}));
    app.MouseMove(0, 500);
    EXPECT_EQ(button->y, 50);
    EXPECT_EQ(panel->x, 10);

    button->StopDrag();
    app.MouseMove(40, 40);
    EXPECT_EQ(button->y, 50);
}

} // namespace
} // namespace brisq
