#include "velmo/display/render/FontEngineEx.h"

namespace brisq {

void FontEngineEx::Create(std::string text, double x, double y, int layer, int align, int life, double sx, double sy) {
    m_text.emplace(std::move(text), x, y, sx, sy, layer, align, FONT_SET_SMALL);
    m_text->AddToRender();
    m_life = life;
}

void FontEngineEx::Update(std::string text) {
    if (!m_text)
        return;
    m_text->UpdateText(std::move(text));
    m_text->AddToRender();
}

void FontEngineEx::SetPosition(double x, double y, int align) {
    if (m_text)
        m_text->SetPosition(x, y, align);
}

void FontEngineEx::SetScale(double sx, double sy) {
    if (m_text)
        m_text->SetScale(sx, sy);
}

void FontEngineEx::Process() {
    if (m_life > 0 && --m_life == 0)
        Destroy();
}

} // namespace brisq
