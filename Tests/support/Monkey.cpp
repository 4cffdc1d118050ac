#include "support/Monkey.h"

#include "support/Client.h"
#include "support/HostileServer.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/util/Utf8.h"

namespace brisq::test {

namespace {

void CollectLeaves(const DisplayObject& object, std::vector<Rect>& bounds) {
    if (!object.visible)
        return;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite || sprite->Children().empty())
        return bounds.push_back(Client::BoundsOf(object));
    for (const auto& child : sprite->Children())
        CollectLeaves(*child, bounds);
}

void CollectTiles(std::vector<Rect>& bounds) {
    for (const RenderHandle* handle : Main::renderEngine->DrawnHandles()) {
        if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle))
            bounds.push_back({tile->x, tile->y, tile->width, tile->height});
        else if (const auto* text = dynamic_cast<const CRenderText*>(handle))
            bounds.push_back(text->Bounds());
    }
}

} // namespace

void Monkey::Act() {
    const int roll = m_dice.Below(100);
    if (roll < 55)
        Click();
    else if (roll < 70)
        Drag();
    else if (roll < 78)
        m_client.MoveTo(AnyTarget());
    else if (roll < 83)
        m_client.Wheel(m_dice.Pick({-100, -3, -1, 1, 3, 100}));
    else if (roll < 91)
        PressKey();
    else if (roll < 95)
        TypeLine();
    else
        ChangeWindow();
}

Point Monkey::AnyTarget() {
    const double width = Stage::Current().StageWidth(), height = Stage::Current().StageHeight();
    const Rect window{-0.05 * width, -0.05 * height, 1.1 * width, 1.1 * height}; // A drag can leave it.
    std::vector<Rect> areas{window};
    if (const int roll = m_dice.Below(10); roll < 4)
        CollectLeaves(Stage::Current(), areas);
    else if (roll < 8)
        CollectTiles(areas);
    const Rect area = m_dice.Pick(areas);
    const Point point{m_dice.Between(area.x, area.Right()), m_dice.Between(area.y, area.Bottom())};
    return window.Contains(point.x, point.y) ? point : Client::Centre(window);
}

void Monkey::Click() {
    const Point target = AnyTarget();
    const MouseButton button = m_dice.Chance(0.1) ? MouseButton::RIGHT : MouseButton::LEFT;
    for (int clicks = m_dice.Pick({1, 1, 1, 2}); clicks > 0; --clicks)
        m_client.Click(target, button);
}

/// The button may stay down, so that messages arrive in mid-drag.
void Monkey::Drag() {
    m_client.MoveTo(AnyTarget());
    m_client.Press();
    m_client.MoveTo(AnyTarget());
    if (m_dice.Chance(0.7))
        m_client.Release();
}

void Monkey::PressKey() {
    const int key = m_dice.Pick<int>({KEY_BACKSPACE,
                                      KEY_TAB,
                                      KEY_ENTER,
                                      KEY_ESCAPE,
                                      KEY_SPACE,
                                      KEY_PAGE_UP,
                                      KEY_PAGE_DOWN,
                                      KEY_END,
                                      KEY_HOME,
                                      KEY_ARROW_LEFT,
                                      KEY_ARROW_UP,
                                      KEY_ARROW_RIGHT,
                                      KEY_ARROW_DOWN,
                                      KEY_DELETE,
                                      KEY_F1,
                                      KEY_F11,
                                      'A',
                                      'C',
                                      'V',
                                      'X',
                                      '9'});
    const int character = key <= KEY_SPACE || (key >= '0' && key <= 'Z') ? key : 0;
    const bool ctrl = m_dice.Chance(0.3), shift = m_dice.Chance(0.3);
    m_client.App().KeyDown(key, character, ctrl, shift);
    m_client.App().KeyUp(key, character);
}

void Monkey::TypeLine() {
    const std::string start = m_dice.Pick({"", "", "", "/", "/tutorialreset", "/rating 1 ", "/cleartable "});
    m_client.Type(start + utf8::Left(HostileText(m_dice), 12) + "\n");
}

void Monkey::ChangeWindow() {
    switch (m_dice.Below(8)) {
    case 0:
        return m_client.App().MouseLeave();
    case 1:
        return m_client.App().SetActive(m_dice.Chance(0.5));
    case 2:
    case 3: {
        constexpr int SIDES[] = {1, 2, 40, 200, 640, 2560, 7680};
        const int width = m_dice.Pick(SIDES), height = m_dice.Pick(SIDES);
        return m_client.Resize(width, height);
    }
    case 4:
        return m_client.Resize(1920, 1080);
    default:
        return m_client.Resize(1200, 800);
    }
}

} // namespace brisq::test
