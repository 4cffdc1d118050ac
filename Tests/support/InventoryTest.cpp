#include "support/Inventory.h"

#include "Main.h"
#include "platform/TextField.h"
#include "support/Client.h"
#include "velmo/display/widgets/CButton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brisq::test {
namespace {

TEST(Inventory, ListsWhatIsDrawnFromTheBottomUpWithItsPlaceAndWhetherItTakesPresses) {
    Client client({.width = 800, .height = 600});
    auto panel = Main::_contentLayer->Add<Sprite>();
    panel->MoveTo(100, 50);
    panel->SetScale(2);
    panel->SetAlpha(0.5);
    panel->graphics.BeginFill(0x336699);
    panel->graphics.DrawRect(0, 0, 100, 40);
    auto label = panel->Add<TextField>(TextFormat{.size = 10});
    label->MoveTo(10, 5);
    label->SetText("Ok then");
    auto button = panel->Add<CButton>("Go", 30, 12, 8);
    button->MoveTo(60, 20);
    bool pressed = false;
    button->AddEventListener(Event::CLICK, button.get(), [&] { pressed = true; });
    auto hidden = panel->Add<Sprite>();
    hidden->visible = false;
    hidden->graphics.BeginFill(0);
    hidden->graphics.DrawRect(0, 0, 10, 10);
    auto strip = panel->Add<Sprite>();
    strip->graphics.BeginFill(0);
    strip->graphics.DrawRect(0, 0, 100, 5);
    auto mask = panel->Add<Sprite>();
    mask->graphics.BeginFill(0);
    mask->graphics.DrawRect(0, 0, 50, 40);
    strip->SetMask(mask);
    client.Step();

    const std::vector<Drawn> drawn = TakeInventory();
    const auto indexOf = [&](const DisplayObject* object) {
        return std::ranges::find(drawn, object, &Drawn::object) - drawn.begin();
    };
    const auto panelAt = indexOf(panel.get());
    ASSERT_LT(panelAt, std::ssize(drawn));

    // The title page's tiles lie beneath the display list, layer by layer.
    const auto firstObject = std::ranges::find_if(drawn, [](const Drawn& d) { return d.object; }) - drawn.begin();
    ASSERT_GT(firstObject, 0);
    EXPECT_TRUE(std::ranges::is_sorted(drawn.begin(), drawn.begin() + firstObject, {}, &Drawn::layer));
    EXPECT_TRUE(
        std::ranges::none_of(drawn.begin() + firstObject, drawn.end(), [](const Drawn& d) { return d.handle; }));

    const Drawn& own = drawn[panelAt];
    EXPECT_EQ(own.kind, Drawn::Kind::VECTOR);
    EXPECT_EQ(own.bounds, (Rect{100, 50, 200, 80}));
    EXPECT_DOUBLE_EQ(own.alpha, 0.5);
    EXPECT_FALSE(own.pressable);

    const Drawn& text = drawn[indexOf(label.get())];
    EXPECT_GT(indexOf(label.get()), panelAt);
    EXPECT_EQ(text.text, "Ok then");
    EXPECT_FALSE(text.pressable);
    EXPECT_GT(text.ink.x, text.bounds.x);
    EXPECT_LT(text.ink.Right(), text.bounds.Right());
    ASSERT_TRUE(text.capHeight);
    EXPECT_NEAR(*text.capHeight, 2 * 0.72 * 10, 1) << "on the stage, at the panel's scale";
    EXPECT_NE(text.path.find("/Sprite#"), std::string::npos) << text.path;
    EXPECT_NE(text.path.rfind("/TextField#0"), std::string::npos) << text.path;

    // Every part of the button takes presses, and names it.
    const auto parts = std::ranges::count_if(drawn, [&](const Drawn& d) { return IsPartOf(d, button.get()); });
    EXPECT_GT(parts, 1);
    for (const Drawn& part : drawn)
        if (IsPartOf(part, button.get())) {
            EXPECT_TRUE(part.pressable) << part.Describe();
            EXPECT_NE(part.path.find("CButton#1[Go]"), std::string::npos) << part.path;
        }

    client.Click(Client::Centre(text.bounds));
    EXPECT_FALSE(pressed);
    client.Click({250, 102});
    EXPECT_TRUE(pressed) << "the button is where the inventory has it";

    EXPECT_EQ(indexOf(hidden.get()), std::ssize(drawn));
    EXPECT_EQ(indexOf(mask.get()), std::ssize(drawn)) << "a mask is not drawn";
    const Drawn& clipped = drawn[indexOf(strip.get())];
    ASSERT_TRUE(clipped.clip);
    EXPECT_EQ(clipped.bounds, (Rect{100, 50, 200, 10}));
    EXPECT_EQ(clipped.Visible(), (Rect{100, 50, 100, 10}));
}

} // namespace
} // namespace brisq::test
