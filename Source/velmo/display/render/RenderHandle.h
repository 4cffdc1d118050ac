#pragma once

#include "platform/TileBatch.h"

#include <optional>
#include <vector>

namespace brisq {

class CRenderEngine;

/// What the render engine draws. A handle is in one of its layers while drawn, and leaves it when destroyed.
class RenderHandle {
public:
    RenderHandle(const RenderHandle&) = delete;
    RenderHandle& operator=(const RenderHandle&) = delete;

    bool IsDrawn() const { return m_engine != nullptr; }
    /// The layer that the handle is drawn in, while it is drawn.
    int DrawnLayer() const { return m_drawnLayer; }
    /// Takes effect when the handle is next added.
    void SetLayer(int layer);
    /// Draws only what lies within this part of the stage. Not for rotated handles.
    void SetClip(const Rect& clip);
    const std::optional<Rect>& Clip() const { return m_clip; }

protected:
    explicit RenderHandle(int layer);
    ~RenderHandle() { Detach(); }

    /// Both are harmless when repeated.
    void Attach();
    void Detach();
    /// Takes effect at once; a handle that stays in its layer keeps its place there.
    void MoveToLayer(int layer);
    /// Has the batch rebuilt, if this handle is in it.
    void Changed();

    CRenderEngine* Engine() const { return m_engine; }
    static TileBatch::Quad MakeQuad(const Rect& source, const Rect& target, double angle, double alpha);

private:
    friend class CRenderEngine;

    void EmitClipped(std::vector<TileBatch::Quad>& quads);
    virtual void Emit(std::vector<TileBatch::Quad>& quads) = 0;
    virtual bool IsTextObject() const { return false; }
    /// What was painted for the picture's old pixel size is painted anew.
    virtual void PixelScaleChanged() {}
    /// The engine takes the handle off the screen.
    virtual void Evict() = 0;

    CRenderEngine* m_engine = nullptr;
    int m_layer = 0, m_drawnLayer = 0;
    std::optional<Rect> m_clip;
};

} // namespace brisq
