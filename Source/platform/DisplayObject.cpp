#include "platform/DisplayObject.h"

#include "platform/Stage.h"
#include "platform/backend/InputRouter.h"
#include "platform/backend/Pixels.h"

#include <numbers>

namespace brisq {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    SetMask(nullptr);
}

void DisplayObject::SetMask(std::shared_ptr<DisplayObject> mask) {
    if (m_mask)
        --m_mask->m_maskedObjects;
    m_mask = std::move(mask);
    if (m_mask)
        ++m_mask->m_maskedObjects;
}

void DisplayObject::SetAlpha(double alpha) {
    m_alpha = backend::Limit(alpha, 0, 1);
}

double DisplayObject::Width() const {
    return LocalMatrix().Apply(LocalBounds()).width;
}

double DisplayObject::Height() const {
    return LocalMatrix().Apply(LocalBounds()).height;
}

void DisplayObject::SetWidth(double width) {
    if (const double natural = LocalBounds().width; natural > 0)
        scaleX = width / natural;
}

void DisplayObject::SetHeight(double height) {
    if (const double natural = LocalBounds().height; natural > 0)
        scaleY = height / natural;
}

Matrix DisplayObject::LocalMatrix() const {
    if (rotation == 0)
        return {scaleX, 0, 0, scaleY, x, y};
    const double radians = rotation * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Matrix DisplayObject::GlobalMatrix() const {
    return m_parent ? LocalMatrix().Then(m_parent->GlobalMatrix()) : LocalMatrix();
}

Matrix DisplayObject::MaskMatrix() const {
    return m_mask->m_parent || !m_parent ? m_mask->GlobalMatrix()
                                         : m_mask->LocalMatrix().Then(m_parent->GlobalMatrix());
}

Point DisplayObject::LocalToGlobal(Point local) const {
    return GlobalMatrix().Apply(local);
}

Point DisplayObject::GlobalToLocal(Point global) const {
    return GlobalMatrix().Inverted().Apply(global);
}

Point DisplayObject::MousePosition() const {
    const auto* input = backend::InputRouter::Current();
    return GlobalToLocal(input ? input->Pointer() : Point{});
}

bool DisplayObject::OnStage() const {
    return m_parent ? m_parent->OnStage() : dynamic_cast<const Stage*>(this) != nullptr;
}

void DisplayObject::RemoveFromParent() {
    if (m_parent)
        m_parent->Detach(*this);
}

} // namespace brisq
