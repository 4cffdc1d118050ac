#include "velmo/display/render/CText.h"

#include "platform/Stage.h"
#include "velmo/display/render/TextStyle.h"

#include <algorithm>

namespace brisq {

CText::CText(std::string_view text, Point anchor, int size, uint32_t color, bool scaleFont, int align)
    : TextField({.font = "Arial Black", .size = double(size), .color = color}), m_align(align) {
    Stage& stage = Stage::Current();
    const double width = std::max(1, stage.StageWidth()), height = std::max(1, stage.StageHeight());
    m_share = {anchor.x / width, anchor.y / height};
    if (scaleFont)
        m_sizeShare = size / width;

    mouseEnabled = selectable = false;
    dropShadow = DropShadowFilter{.distance = 2};
    SetAutoSize(AutoSize::LEFT);
    Update(text);
    stage.AddEventListener(Event::RESIZE, this, &CText::Resize);
}

void CText::Update(std::string_view text) {
    SetText(text);
    Resize();
}

void CText::SetAnchor(Point anchor) {
    const Stage& stage = Stage::Current();
    m_share = {anchor.x / std::max(1, stage.StageWidth()), anchor.y / std::max(1, stage.StageHeight())};
    Resize();
}

void CText::Resize() {
    const Stage& stage = Stage::Current();
    if (m_sizeShare) {
        TextFormat format = DefaultTextFormat();
        format.size = *m_sizeShare * stage.StageWidth();
        SetDefaultTextFormat(format);
        SetTextFormat(format);
    }
    MoveTo(m_share.x * stage.StageWidth() - AlignmentShare(m_align) * Width(), m_share.y * stage.StageHeight());
}

} // namespace brisq
