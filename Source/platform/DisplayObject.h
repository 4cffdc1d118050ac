#pragma once

#include "platform/Color.h"
#include "platform/EventDispatcher.h"
#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <span>

namespace brisq {

namespace backend {
class Artwork;
}

class BitmapData;
class DisplayObject;
class Sprite;
class Stage;
class TileBatch;

/// What an object consists of, for drawing it and for finding it under the pointer.
struct Appearance {
    const backend::Artwork* artwork = nullptr;
    const BitmapData* picture = nullptr;
    bool smoothing = true;
    const TileBatch* tiles = nullptr;
    std::span<const std::shared_ptr<DisplayObject>> children;
};

/// A node of the display list. Always made with std::make_shared: a parent holds its children.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0; ///< Degrees, clockwise.
    bool visible = true;

    /// Shows this object only within the mask's shape. The mask itself is not drawn; one without a parent lies in
    /// this object's parent's coordinates.
    void SetMask(std::shared_ptr<DisplayObject> mask);
    const DisplayObject* Mask() const { return m_mask.get(); }
    bool IsMask() const { return m_maskedObjects > 0; }
    std::optional<GlowFilter> glow;
    std::optional<DropShadowFilter> dropShadow;
    ColorTransform colorTransform; ///< Applies to the children too.

    double Alpha() const { return m_alpha; }
    /// Clamps to 0..1.
    void SetAlpha(double alpha);

    void MoveTo(double newX, double newY) { x = newX, y = newY; }
    void SetScale(double scale) { scaleX = scaleY = scale; }

    /// The live size of graphics and children, in the parent's coordinates.
    virtual double Width() const;
    virtual double Height() const;
    /// Sets the scale so that the object has this size.
    virtual void SetWidth(double width);
    virtual void SetHeight(double height);

    /// The box around the content, in this object's own coordinates.
    virtual Rect LocalBounds() const = 0;
    virtual Appearance GetAppearance() const { return {}; }
    /// From this object's coordinates to its parent's, and to the stage's.
    Matrix LocalMatrix() const;
    Matrix GlobalMatrix() const;
    /// From the mask's coordinates to the stage's. There must be a mask.
    Matrix MaskMatrix() const;
    Point LocalToGlobal(Point local) const;
    Point GlobalToLocal(Point global) const;
    /// The pointer, in this object's coordinates.
    Point MousePosition() const;

    Sprite* Parent() const { return m_parent; }
    bool OnStage() const;
    void RemoveFromParent();

protected:
    DisplayObject();

private:
    friend class Sprite;

    Sprite* m_parent = nullptr;
    double m_alpha = 1;
    std::shared_ptr<DisplayObject> m_mask;
    int m_maskedObjects = 0;
};

/// A display object that can be the target of pointer events.
class InteractiveObject : public DisplayObject {
public:
    /// When false the object is no target itself; a sprite's child sprites and text fields still are.
    bool mouseEnabled = true;
};

} // namespace brisq
