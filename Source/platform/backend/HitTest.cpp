#include "platform/backend/HitTest.h"

#include "platform/BitmapData.h"
#include "platform/Sprite.h"
#include "platform/backend/Artwork.h"
#include "platform/backend/Pixels.h"

namespace brisq::backend {
namespace {

bool Shows(const DisplayObject& object, const Matrix& toStage, Point point);

bool OwnContentCovers(const Appearance& look, const Matrix& toStage, Point point) {
    const Point local = toStage.Inverted().Apply(point);
    return (look.artwork && look.artwork->Covers(local)) ||
           (look.picture && look.picture->Bounds().Contains(local.x, local.y));
}

bool FamilyCovers(const DisplayObject& object, const Matrix& toStage, Point point) {
    const Appearance look = object.GetAppearance();
    return OwnContentCovers(look, toStage, point) || std::ranges::any_of(look.children, [&](const auto& child) {
               return Shows(*child, child->LocalMatrix().Then(toStage), point);
           });
}

bool MayShow(const DisplayObject& object, const Matrix& toStage, Point point) {
    return object.visible && !object.IsMask() && IsDrawable(toStage) &&
           (!object.Mask() || FamilyCovers(*object.Mask(), object.MaskMatrix(), point));
}

bool Shows(const DisplayObject& object, const Matrix& toStage, Point point) {
    return MayShow(object, toStage, point) && FamilyCovers(object, toStage, point);
}

DisplayObject* Find(InteractiveObject& object, const Matrix& toStage, Point point) {
    if (!MayShow(object, toStage, point))
        return nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && !sprite->mouseChildren)
        return object.mouseEnabled && FamilyCovers(object, toStage, point) ? &object : nullptr;

    // A sprite's bitmaps count as part of the sprite, so they never shield its child sprites.
    const Appearance look = object.GetAppearance();
    bool covered = false;
    for (auto child = look.children.rbegin(); child != look.children.rend(); ++child) {
        const Matrix childToStage = (*child)->LocalMatrix().Then(toStage);
        if (auto* interactive = dynamic_cast<InteractiveObject*>(child->get())) {
            if (DisplayObject* target = Find(*interactive, childToStage, point))
                return target;
        } else {
            covered = covered || Shows(**child, childToStage, point);
        }
    }
    return object.mouseEnabled && (covered || OwnContentCovers(look, toStage, point)) ? &object : nullptr;
}

} // namespace

DisplayObject* FindPointerTarget(InteractiveObject& root, Point stagePoint) {
    return Find(root, root.GlobalMatrix(), stagePoint);
}

} // namespace brisq::backend
