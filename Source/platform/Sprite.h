#pragma once

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

#include <vector>

namespace brisq {

/// A container with a vector drawing of its own beneath its children.
class Sprite : public InteractiveObject {
public:
    Sprite();
    ~Sprite() override;

    Graphics graphics;
    bool buttonMode = false;   ///< Shows the hand cursor.
    bool mouseChildren = true; ///< When false this sprite is the target in place of its children.

    /// Puts the child on top, taking it from wherever it was.
    void AddChild(std::shared_ptr<DisplayObject> child);
    /// The index is clamped.
    void AddChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Makes a child and puts it on top.
    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        AddChild(child);
        return child;
    }

    /// Harmless for null and for a non-child. The child lives at least until the current event or frame is over.
    void RemoveChild(const std::shared_ptr<DisplayObject>& child);
    void RemoveChildren();
    /// Makes `child` the only child.
    void ShowOnly(std::shared_ptr<DisplayObject> child);

    /// Whether `object` is this sprite or lies anywhere below it.
    bool Contains(const DisplayObject* object) const;
    bool Contains(const std::shared_ptr<DisplayObject>& object) const { return Contains(object.get()); }
    const std::vector<std::shared_ptr<DisplayObject>>& Children() const { return m_children; }
    int NumChildren() const { return static_cast<int>(m_children.size()); }
    /// -1 for a non-child.
    int GetChildIndex(const DisplayObject* child) const;
    /// The index is clamped.
    void SetChildIndex(const DisplayObject* child, int index);

    /// Follows the pointer until StopDrag. `bounds` limits x and y. One sprite is dragged at a time.
    void StartDrag(std::optional<Rect> bounds = {});
    void StopDrag();

    Rect LocalBounds() const override;
    Appearance GetAppearance() const override;

private:
    friend class DisplayObject;

    void Detach(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> m_children;
};

} // namespace brisq
