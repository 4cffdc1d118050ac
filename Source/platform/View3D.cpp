#include "platform/View3D.h"

#include "platform/backend/Renderer.h"

namespace brisq {

void View3D::Render() {
    if (auto* renderer = backend::Renderer::Current())
        renderer->RenderUnderlay(*this);
}

} // namespace brisq
