#pragma once

#include "velmo/display/render/CRenderText.h"

#include <optional>

namespace brisq {

/// One engine-drawn label that can take itself away after a number of frames.
class FontEngineEx {
public:
    /// Replaces the label. A life of -1 never runs out.
    void Create(std::string text, double x, double y, int layer = 7, int align = ALIGN_LEFT, int life = -1,
                double sx = 1, double sy = 1);
    void Update(std::string text);
    void SetPosition(double x, double y, int align = ALIGN_LEFT);
    void SetScale(double sx, double sy);
    void Process();
    void Destroy() { m_text.reset(); }

    /// Null while there is no label.
    const CRenderText* Text() const { return m_text ? &*m_text : nullptr; }
    /// Whether there is a label that takes itself away.
    bool RunsOut() const { return m_text && m_life > 0; }

private:
    std::optional<CRenderText> m_text;
    int m_life = -1;
};

} // namespace brisq
