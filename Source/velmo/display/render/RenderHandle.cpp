#include "velmo/display/render/RenderHandle.h"

#include "platform/Assert.h"
#include "velmo/display/render/CRenderEngine.h"

#include <algorithm>

namespace brisq {

namespace {

/// Cuts one axis of a quad, and its source with it, to `from`..`to`. False when nothing is left.
bool ClipSpan(float& start, float& length, float& sourceStart, float& sourceLength, double from, double to) {
    const float first = std::max(start, float(from)), last = std::min(start + length, float(to));
    if (!(first < last))
        return false;
    const float sourceStep = sourceLength / length;
    sourceStart += (first - start) * sourceStep;
    sourceLength = (last - first) * sourceStep;
    start = first;
    length = last - first;
    return true;
}

} // namespace

RenderHandle::RenderHandle(int layer) {
    SetLayer(layer);
}

void RenderHandle::SetLayer(int layer) {
    BRISQ_ASSERT(layer >= 0 && layer < CRenderEngine::MAX_LAYERS);
    m_layer = layer;
}

void RenderHandle::SetClip(const Rect& clip) {
    m_clip = clip;
    Changed();
}

void RenderHandle::EmitClipped(std::vector<TileBatch::Quad>& quads) {
    size_t kept = quads.size();
    Emit(quads);
    if (!m_clip)
        return;
    for (size_t i = kept; i < quads.size(); ++i) {
        TileBatch::Quad quad = quads[i];
        if (ClipSpan(quad.x, quad.width, quad.sourceX, quad.sourceWidth, m_clip->x, m_clip->Right()) &&
            ClipSpan(quad.y, quad.height, quad.sourceY, quad.sourceHeight, m_clip->y, m_clip->Bottom()))
            quads[kept++] = quad;
    }
    quads.resize(kept);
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
