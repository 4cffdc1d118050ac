#include "platform/StageFixture.h"

#include "platform/Timer.h"

namespace brisq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DisplayListTest = HeadlessStage;

TEST_F(DisplayListTest, AddingAgainMovesAChildAndRemovingAStrangerIsHarmless) {
    const auto a = stage.Add<Sprite>(), b = stage.Add<Sprite>(), inner = b->Add<Sprite>();
    Log(*a, Event::ADDED_TO_STAGE, "added");
    stage.AddChild(a);
    stage.RemoveChild(inner);
    stage.RemoveChild(nullptr);
    EXPECT_THAT(stage.Children(), ElementsAre(b, a));
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(stage.Contains(inner));

    stage.AddChildAt(inner, -5);
    EXPECT_THAT(stage.Children(), ElementsAre(inner, b, a));
    EXPECT_EQ(b->NumChildren(), 0);
    EXPECT_THROW(a->AddChild(a), std::logic_error);
}

TEST_F(DisplayListTest, SizeIsLiveOffStageAndSettingItScales) {
    Sprite parent;
    parent.Add<Sprite>()->MoveTo(-500, -500);
    parent.SetWidth(50);
    EXPECT_EQ(parent.scaleX, 1) << "an empty sprite has no size to scale";

    AddBox(parent, {10, 10, 20, 20});
    const auto turned = AddBox(parent, {100, 10, 40, 10});
    turned->rotation = 90;
    EXPECT_NEAR(parent.Width(), 90, 1e-9);
    EXPECT_NEAR(parent.Height(), 40, 1e-9);
    parent.SetWidth(45);
    EXPECT_NEAR(parent.scaleX, 0.5, 1e-9);
    EXPECT_NEAR(turned->GlobalToLocal({50, 50}).x, 40, 1e-9);
}

TEST_F(DisplayListTest, StageEventsReachEachDescendantOnceInsideTheCall) {
    const auto panel = std::make_shared<Sprite>(), late = std::make_shared<Sprite>(), child = panel->Add<Sprite>();
    panel->AddEventListener(Event::ADDED_TO_STAGE, this, [&] { panel->AddChild(late); });
    Log(*child, Event::ADDED_TO_STAGE, "child");
    Log(*late, Event::ADDED_TO_STAGE, "late");
    Log(*child, Event::REMOVED_FROM_STAGE, "gone");
    stage.AddChild(panel);
    panel->RemoveFromParent();
    EXPECT_THAT(log, ElementsAre("late", "child", "gone"));
}

TEST_F(DisplayListTest, AListenerIsAddedOnceAndEndsWithItsOwner) {
    struct Counter : Receiver {
        explicit Counter(int& target) : count(target) {}
        void Count() { ++count; }
        int& count;
    };
    int count = 0;
    auto counter = std::make_unique<Counter>(count);
    const auto offStage = std::make_shared<Sprite>();
    offStage->AddEventListener(Event::ENTER_FRAME, counter.get(), &Counter::Count);
    offStage->AddEventListener(Event::ENTER_FRAME, counter.get(), &Counter::Count);
    app.Post(counter->Life(), [&] { count += 10; });
    app.Step();
    EXPECT_EQ(count, 11);

    app.Post(counter->Life(), [&] { count += 10; });
    counter.reset();
    app.Step();
    EXPECT_EQ(count, 11);
}

TEST_F(DisplayListTest, ListenersMayChangeDuringDispatch) {
    for (const Event::Type type : {Event::RESIZE, Event::ENTER_FRAME}) {
        Receiver first, second;
        stage.AddEventListener(type, &first, [&] {
            stage.RemoveListenersOf(&first);
            stage.RemoveListenersOf(&second);
            Log(stage, type, "added");
        });
        stage.AddEventListener(type, &second, [&] { log.push_back("removed"); });
        const auto raise = [&] { type == Event::RESIZE ? app.Resize(10, 10) : app.Step(); };
        raise();
        EXPECT_THAT(TakeLog(), IsEmpty());
        raise();
        EXPECT_THAT(TakeLog(), ElementsAre("added"));
    }
}

TEST_F(DisplayListTest, ADialogMayDestroyItselfInItsOwnHandler) {
    auto dialog = stage.Add<Sprite>();
    const std::weak_ptr<Sprite> watched = dialog;
    AddBox(*dialog, {0, 0, 50, 50})->AddEventListener(Event::CLICK, dialog.get(), [&] {
        Retire(dialog);
        log.push_back(watched.expired() ? "dead" : "alive");
    });
    Log(stage, Event::CLICK, "stage");
    Click(10, 10);
    EXPECT_THAT(log, ElementsAre("alive", "stage"));
    EXPECT_TRUE(watched.expired());

    // Even an owner that simply lets go.
    auto loose = std::make_shared<Sprite>();
    loose->AddEventListener(Event::ENTER_FRAME, this, [&](const Event& event) {
        loose.reset();
        event.currentTarget->x = 1;
    });
    app.Step();
    app.Step();
    EXPECT_FALSE(loose);
}

TEST_F(DisplayListTest, TimersKeepGameTimeAndMayEndInTheirOwnTick) {
    int ticks = 0;
    Timer steady(100, [&] { ++ticks; });
    std::unique_ptr<Timer> once = std::make_unique<Timer>(500, [&] {
        once.reset();
        log.push_back("once");
    });
    steady.Start();
    once->Start();
    for (int frame = 0; frame < 120; ++frame)
        app.Step();
    EXPECT_EQ(ticks, 20);
    EXPECT_THAT(log, ElementsAre("once"));
}

TEST_F(DisplayListTest, FullScreenIsAnnouncedBetweenFramesAndRunEndsWithTheExitCode) {
    Log(stage, Event::FULL_SCREEN, "full");
    Log(stage, Event::RESIZE, "resize");
    stage.AddEventListener(Event::ENTER_FRAME, this, [&] { app.Quit(3); });
    stage.SetDisplayState(DisplayState::FULL_SCREEN);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(app.Run(), 3);
    EXPECT_THAT(log, ElementsAre("full", "resize"));
}

} // namespace
} // namespace brisq
