#include "support/Inventory.h"

#include "platform/Bitmap.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TileBatch.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/widgets/CButton.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace brisq::test {
namespace {

Rect Within(const Rect& a, const Rect& b) {
    const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const double right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
    return {left, top, std::max(right - left, 0.0), std::max(bottom - top, 0.0)};
}

std::string ClassName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    std::string plain = status == 0 ? name.get() : type.name();
    constexpr std::string_view NAMESPACE = "brisq::";
    for (size_t at; (at = plain.find(NAMESPACE)) != std::string::npos;)
        plain.erase(at, NAMESPACE.size());
    return plain;
}

bool ListensForPresses(const DisplayObject& object) {
    constexpr Event::Type PRESSES[] = {Event::MOUSE_DOWN, Event::MOUSE_UP, Event::CLICK};
    return std::ranges::any_of(PRESSES, [&](Event::Type type) { return object.HasEventListener(type); });
}

/// Where a press on something drawn by `owners.back()` goes, as the pointer's hit test finds it: the nearest
/// interactive object, or the highest sprite above it that keeps its children from the pointer.
const InteractiveObject* PressTarget(const std::vector<const DisplayObject*>& owners) {
    for (const DisplayObject* owner : owners)
        if (const auto* sprite = dynamic_cast<const Sprite*>(owner); sprite && !sprite->mouseChildren)
            return sprite;
    for (auto owner = owners.rbegin(); owner != owners.rend(); ++owner)
        if (const auto* interactive = dynamic_cast<const InteractiveObject*>(*owner))
            return interactive;
    return nullptr;
}

/// The object that a press on something drawn by `owners.back()` acts on; null if none does.
const DisplayObject* PressedObject(const std::vector<const DisplayObject*>& owners) {
    const InteractiveObject* target = PressTarget(owners);
    // A press passes through a label that ignores the pointer, to its button beneath.
    while (target && !target->mouseEnabled)
        target = target->Parent();
    if (!target)
        return nullptr;
    if (const auto* field = dynamic_cast<const TextField*>(target); field && field->input)
        return target;
    // Owners listen on their button, whose plate is the target.
    if (target->Parent() && ListensForPresses(*target->Parent()) && !ListensForPresses(*target))
        return target->Parent();
    if (ListensForPresses(*target))
        return target;
    // Or the highest sprite from the target up that shows the hand.
    const auto last = std::ranges::find(owners, target) + 1;
    const auto shown = std::find_if(owners.begin(), last, [](const DisplayObject* owner) {
        const auto* sprite = dynamic_cast<const Sprite*>(owner);
        return sprite && sprite->buttonMode;
    });
    return shown == last ? nullptr : *shown;
}

class Walk {
public:
    std::vector<Drawn> found;

    void Visit(const DisplayObject& object, const std::string& path, double alpha, std::optional<Rect> clip) {
        if (!object.visible || object.IsMask())
            return;
        alpha *= object.Alpha() * object.colorTransform.alphaMultiplier;
        if (alpha <= 0)
            return;
        if (const DisplayObject* mask = object.Mask()) {
            const Rect shape = object.MaskMatrix().Apply(mask->LocalBounds());
            clip = clip ? Within(*clip, shape) : shape;
        }
        m_owners.push_back(&object);
        const Matrix toStage = object.GlobalMatrix();
        const auto add = [&](Drawn::Kind kind, const Rect& local) {
            Drawn thing{.kind = kind, .bounds = toStage.Apply(local), .clip = clip, .path = path, .alpha = alpha};
            thing.object = &object;
            thing.owners = m_owners;
            thing.control = PressedObject(m_owners);
            thing.pressable = thing.control != nullptr;
            if (thing.Visible().Empty())
                return static_cast<Drawn*>(nullptr);
            found.push_back(std::move(thing));
            return &found.back();
        };

        if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            if (Drawn* text = add(Drawn::Kind::TEXT, field->LocalBounds())) {
                text->text = field->Text();
                const Rect ink = field->InkBounds();
                text->ink = ink.Empty() ? Rect{} : toStage.Apply(ink);
                for (const Rect& letter : field->LetterInks())
                    text->letters.push_back(toStage.Apply(letter));
                if (const auto caps = field->CapHeight())
                    text->capHeight = *caps * std::abs(toStage.d);
            }
        } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
            if (bitmap->bitmapData)
                add(Drawn::Kind::BITMAP, bitmap->LocalBounds());
        } else if (dynamic_cast<const TileBatch*>(&object) && dynamic_cast<const CRenderEngine*>(object.Parent())) {
            AddEngine(*static_cast<const CRenderEngine*>(object.Parent()), alpha, clip);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            if (sprite->graphics.GetArtwork())
                add(Drawn::Kind::VECTOR, sprite->graphics.Bounds());
            const auto& children = sprite->Children();
            for (size_t i = 0; i < children.size(); ++i)
                Visit(*children[i], fmt::format("{}/{}", path, Name(*children[i], i)), alpha, clip);
        }
        m_owners.pop_back();
    }

    static std::string Name(const DisplayObject& object, size_t index) {
        std::string name = fmt::format("{}#{}", ClassName(typeid(object)), index);
        if (const auto* button = dynamic_cast<const CButton*>(&object))
            name += fmt::format("[{}]", button->LabelText());
        return name;
    }

private:
    void AddEngine(const CRenderEngine& engine, double alpha, const std::optional<Rect>& clip) {
        for (const RenderHandle* handle : engine.DrawnHandles()) {
            Drawn thing{.kind = Drawn::Kind::TILE, .clip = clip, .layer = handle->DrawnLayer()};
            thing.handle = handle;
            if (const auto& own = handle->Clip())
                thing.clip = clip ? Within(*clip, *own) : *own;
            if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle)) {
                if (tile->ShownImage().empty())
                    continue;
                thing.bounds = {tile->x, tile->y, tile->width, tile->height};
                thing.alpha = alpha * tile->Alpha();
                thing.pressable = tile->IsOn() && tile->LooksPressable();
                thing.path = fmt::format("engine[{}]/{}", thing.layer, tile->ShownImage());
            } else if (const auto* text = dynamic_cast<const CRenderText*>(handle)) {
                if (text->str.empty())
                    continue;
                thing.kind = Drawn::Kind::ENGINE_TEXT;
                thing.bounds = text->Bounds();
                thing.alpha = alpha * text->Alpha();
                thing.text = text->str;
                for (const auto& letter : text->Letters()) {
                    thing.letters.push_back(letter.ink);
                    thing.ink = thing.ink.Union(letter.ink);
                }
                thing.capHeight = text->CapHeight();
                thing.cutShort = text->CutShort();
                thing.pressable = !text->urlData.empty();
                thing.path = fmt::format("engine[{}]/\"{}\"", thing.layer, text->str);
            } else {
                continue;
            }
            if (thing.alpha > 0 && !thing.Visible().Empty())
                found.push_back(std::move(thing));
        }
    }

    std::vector<const DisplayObject*> m_owners;
};

} // namespace

Rect Drawn::Visible() const {
    return clip ? Within(bounds, *clip) : bounds;
}

bool Drawn::Shows(Point point) const {
    if (clip && !clip->Contains(point.x, point.y))
        return false;
    switch (kind) {
    case Kind::VECTOR:
        return static_cast<const Sprite*>(object)->graphics.Shows(object->GlobalToLocal(point));
    case Kind::TEXT:
    case Kind::ENGINE_TEXT:
        return std::ranges::any_of(letters, [&](const Rect& letter) { return letter.Contains(point.x, point.y); });
    default:
        return bounds.Contains(point.x, point.y);
    }
}

std::string Drawn::Describe() const {
    static constexpr const char* KINDS[] = {"bitmap", "vector", "text", "tile", "engine text"};
    const auto text = [](const Rect& r) {
        return fmt::format("({:.1f}, {:.1f}) {:.1f} x {:.1f}", r.x, r.y, r.width, r.height);
    };
    std::string line = fmt::format("{} {} at {}", KINDS[static_cast<int>(kind)], path, text(bounds));
    if (kind == Kind::TEXT || kind == Kind::ENGINE_TEXT)
        line += fmt::format(" \"{}\", ink {}", this->text, text(ink));
    if (clip)
        line += fmt::format(", clipped to {}", text(*clip));
    return line;
}

std::vector<Drawn> TakeInventory() {
    Walk walk;
    walk.Visit(Stage::Current(), "Stage", 1, std::nullopt);
    return std::move(walk.found);
}

bool IsPartOf(const Drawn& thing, const DisplayObject* owner) {
    return owner && std::ranges::find(thing.owners, owner) != thing.owners.end();
}

} // namespace brisq::test
