#include "velmo/display/render/FontEngine.h"

#include "platform/Assert.h"

namespace brisq {

FontEngine::FontEngine(int maxLabels) : m_maxLabels(maxLabels) {
    BRISQ_ASSERT(maxLabels > 0);
}

int FontEngine::Create(double x, double y, std::string_view text, int size, uint32_t color, bool centred,
                       uint32_t outlineColor) {
    if (m_labels.size() == m_maxLabels) {
        RemoveChild(m_labels.back().field);
        m_labels.pop_back();
    }
    auto field = Add<TextField>(TextFormat{.font = "Arial Bold", .size = double(size), .color = color});
    field->mouseEnabled = field->selectable = false;
    field->glow = GlowFilter{.color = outlineColor, .blurX = 2, .blurY = 2};
    field->SetAutoSize(TextField::AutoSize::LEFT);
    field->SetText(text);
    m_labels.push_back({field, centred});

    const int index = int(m_labels.size()) - 1;
    SetPosition(x, y, index);
    return index;
}

bool FontEngine::Update(std::string_view text, int index) {
    if (size_t(index) >= m_labels.size())
        return false;
    m_labels[index].field->SetText(text);
    return true;
}

void FontEngine::SetPosition(double labelX, double labelY, int index) {
    if (size_t(index) >= m_labels.size())
        return;
    const auto& [field, centred] = m_labels[index];
    field->MoveTo(centred ? labelX - field->Width() / 2 : labelX, labelY);
}

} // namespace brisq
