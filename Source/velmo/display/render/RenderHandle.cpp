#include "velmo/display/render/RenderHandle.h"

#include "platform/Assert.h"
#include "velmo/display/render/CRenderEngine.h"

#include <algorithm>

namespace brisq {

RenderHandle::RenderHandle(int layer) {
    SetLayer(layer);
}

void RenderHandle::SetLayer(int layer) {
    BRISQ_ASSERT(layer >= 0 && layer < CRenderEngine::MAX_LAYERS);
    m_layer = layer;
}

void RenderHandle::Attach() {
    if (IsDrawn())
        return;
    m_engine = &CRenderEngine::Current();
    m_drawnLayer = m_layer;
    m_engine->m_layers[m_drawnLayer].push_back(this);
    Changed();
}

void RenderHandle::Detach() {
    if (!IsDrawn())
        return;
    Changed();
    std::erase(m_engine->m_layers[m_drawnLayer], this);
    m_engine = nullptr;
}

void RenderHandle::MoveToLayer(int layer) {
    SetLayer(layer);
    if (IsDrawn() && layer != m_drawnLayer) {
        Detach();
        Attach();
    }
}

TileBatch::Quad RenderHandle::MakeQuad(const Rect& source, const Rect& target, double angle, double alpha) {
    return {float(source.x), float(source.y),     float(source.width),  float(source.height), float(target.x),
            float(target.y), float(target.width), float(target.height), float(angle),         float(alpha)};
}

void RenderHandle::Changed() {
    if (m_engine)
        m_engine->m_changed = true;
}

} // namespace brisq
