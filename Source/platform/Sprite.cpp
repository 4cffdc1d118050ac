#include "platform/Sprite.h"

#include "platform/Assert.h"
#include "platform/backend/InputRouter.h"

#include <algorithm>

namespace brisq {
namespace {

void Collect(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& family) {
    family.push_back(object);
    for (const auto& child : object->GetAppearance().children)
        Collect(child, family);
}

/// The family is fixed first: a child that a handler adds gets its event from its own add, and only from that.
void Announce(Event::Type type, const std::shared_ptr<DisplayObject>& root) {
    std::vector<std::shared_ptr<DisplayObject>> family;
    Collect(root, family);
    for (const auto& object : family)
        if (object->OnStage() == (type == Event::ADDED_TO_STAGE))
            object->DispatchEvent({type});
}

} // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Sprite::AddChild(std::shared_ptr<DisplayObject> child) {
    AddChildAt(std::move(child), NumChildren());
}

// Taken by value, so that the child outlives the removal handlers below whatever they do to the caller's pointer.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Sprite::AddChildAt(std::shared_ptr<DisplayObject> child, int index) {
    BRISQ_ASSERT(child);
    for (const Sprite* ancestor = this; ancestor; ancestor = ancestor->m_parent)
        BRISQ_ASSERT(ancestor != child.get());
    if (child->m_parent == this) {
        SetChildIndex(child.get(), index);
        return;
    }
    // A handler of the removal may have given the child yet another parent.
    while (child->m_parent)
        child->RemoveFromParent();
    child->m_parent = this;
    m_children.insert(m_children.begin() + std::clamp(index, 0, NumChildren()), child);
    if (OnStage())
        Announce(Event::ADDED_TO_STAGE, child);
}

void Sprite::RemoveChild(const std::shared_ptr<DisplayObject>& child) {
    if (child && child->m_parent == this)
        Detach(*child);
}

void Sprite::Detach(DisplayObject& child) {
    const auto place = m_children.begin() + GetChildIndex(&child);
    const auto removed = std::move(*place);
    m_children.erase(place);
    child.m_parent = nullptr;
    KeepUntilIdle(removed);
    if (!OnStage())
        return;
    if (auto* input = backend::InputRouter::Current())
        input->OnLeftStage(child);
    Announce(Event::REMOVED_FROM_STAGE, removed);
}

void Sprite::RemoveChildren() {
    ShowOnly(nullptr);
}

void Sprite::ShowOnly(std::shared_ptr<DisplayObject> child) {
    for (const auto children = m_children; const auto& other : children)
        if (other != child)
            RemoveChild(other);
    if (child)
        AddChild(std::move(child));
}

bool Sprite::Contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->m_parent;
    return object != nullptr;
}

int Sprite::GetChildIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find_if(m_children, [child](const auto& other) { return other.get() == child; });
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

void Sprite::SetChildIndex(const DisplayObject* child, int index) {
    const int from = GetChildIndex(child);
    if (from < 0)
        return;
    auto moved = std::move(m_children[from]);
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + std::clamp(index, 0, NumChildren()), std::move(moved));
}

void Sprite::StartDrag(std::optional<Rect> bounds) {
    if (auto* input = backend::InputRouter::Current())
        input->StartDrag(*this, bounds);
}

void Sprite::StopDrag() {
    if (auto* input = backend::InputRouter::Current())
        input->StopDrag();
}

Rect Sprite::LocalBounds() const {
    Rect bounds = graphics.Bounds();
    for (const auto& child : m_children)
        bounds = bounds.Union(child->LocalMatrix().Apply(child->LocalBounds()));
    return bounds;
}

Appearance Sprite::GetAppearance() const {
    return {.artwork = graphics.GetArtwork(), .children = m_children};
}

} // namespace brisq
