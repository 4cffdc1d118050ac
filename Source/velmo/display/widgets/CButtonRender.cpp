#include "velmo/display/widgets/CButtonRender.h"

#include "velmo/display/widgets/WidgetHost.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace brisq {

namespace {

constexpr double TILE_SIZE = 20;
constexpr double INSET = 1;
constexpr double LABEL_RISE = 0.45; ///< Of the label's line, from the plate's middle to the line's top.
constexpr double LABEL_SCALE = 1;   ///< The text objects' own size.
constexpr double SIDE_EDGE = 1.5;   ///< Pixels kept between the label's ink and the plate's left and right ends.

/// How far the label's ink reaches from the middle of its advance, on the farther side, at scale 1.
double InkReach(const CRenderText& text) {
    const std::vector<CRenderText::Letter> letters = text.Letters();
    if (letters.empty() || !(text.sx > 0))
        return 0;
    const Rect line = text.Bounds();
    const double middle = line.x + line.width / 2;
    double reach = 0;
    for (const CRenderText::Letter& letter : letters)
        reach = std::max({reach, middle - letter.ink.x, letter.ink.Right() - middle});
    return reach / text.sx;
}

} // namespace

CButtonRender::CButtonRender(std::string label, double width, double height, [[maybe_unused]] int fontSize, int layer)
    : width(width), height(height), label(std::move(label)), layer(layer) {
    Draw(TEXT_OBJECT_SMALL);
}

void CButtonRender::Show(bool show) {
    if (show) {
        Draw(TEXT_OBJECT_TINY);
        return;
    }
    buttonRSprite.reset();
    buttonText.reset();
    _bMouseOver = false;
}

void CButtonRender::Draw(int newLabelType) {
    if (!buttonRSprite) {
        buttonRSprite.emplace("buttonbg.png", TILE_SIZE, TILE_SIZE, layer, "buttonbg_mo.png");
        buttonRSprite->SetSize(width - 2 * INSET, height - 2 * INSET);
    }
    if (!buttonText) {
        buttonText.emplace(label, 0, 0, LABEL_SCALE, LABEL_SCALE, layer + 1, ALIGN_CENTER, FONT_SET_SMALL);
        m_labelType = newLabelType;
    }
    buttonRSprite->AddToRender();
    buttonText->AddToRenderEx(CHARMAP_WHITE, m_labelType);
    InvalidatePosition();
}

void CButtonRender::Destroy() {
    Show(false);
    bAddedToRender = false;
}

void CButtonRender::SetPosition(double newX, double newY) {
    if (!IsShown())
        return;
    x = newX;
    y = newY;
    InvalidatePosition();
}

void CButtonRender::InvalidatePosition() {
    if (buttonRSprite)
        buttonRSprite->SetPosition(x + INSET, y + INSET);
    CentreLabel();
}

void CButtonRender::SetSize(double newWidth, double newHeight) {
    if (!buttonRSprite)
        return;
    width = newWidth;
    height = newHeight;
    buttonRSprite->SetSize(width, height);
    CentreLabel();
}

void CButtonRender::SetLabelRoom(double share) {
    m_labelRoom = share;
    CentreLabel();
}

void CButtonRender::SetLabelMargin(double pixels) {
    m_labelMargin = pixels;
    CentreLabel();
}

void CButtonRender::CentreLabel() {
    if (!buttonRSprite || !buttonText)
        return;
    // In a plate that is low or narrow for the font, the letters are drawn as much smaller as keeps them on it, and
    // where they would reach past its upper or lower edge (or into the margin kept there), they move in by as much.
    const CRenderSprite& plate = *buttonRSprite;
    CRenderText& text = *buttonText;
    const auto [inkTop, inkBottom] = [&] {
        const auto [top, bottom] = text.InkRows();
        return std::pair(top / text.sy, bottom / text.sy);
    }();
    double most = inkBottom > inkTop ? (plate.height - 2 * m_labelMargin) / (inkBottom - inkTop) : LABEL_SCALE;
    // The label is centred by its letters' advance, and the ink of its first and last letters reaches a little past
    // it: its width is that of the ink, kept an edge in from each end of the plate, so that no letter touches it.
    if (const double reach = InkReach(text); reach > 0)
        most = std::min(most, (plate.width * (1 - 2 * m_labelRoom) / 2 - SIDE_EDGE) / reach);
    constexpr double STEP = 1.0 / 64; // So that a window's every size does not paint the label again.
    const double scale = LABEL_SCALE <= most ? LABEL_SCALE : std::max(STEP, std::floor(most / STEP) * STEP);
    text.SetScaleEx(scale);

    const double top = plate.y + plate.height / 2 - LABEL_RISE * text.th;
    const double low = std::max(0.0, top + scale * inkBottom - (plate.y + plate.height - m_labelMargin));
    const double high = std::max(0.0, plate.y + m_labelMargin - (top + scale * inkTop));
    text.SetPosition(plate.x + plate.width / 2, top - low + high);
}

void CButtonRender::SetActive(bool active) {
    if (!bAddedToRender || !buttonRSprite)
        return;
    _bActive = active;
    buttonRSprite->SetAlpha(active ? 1 : 0.5);
}

bool CButtonRender::MouseDown(double px, double py) {
    if (!bAddedToRender || !_bActive)
        return false;
    if (WidgetHost::services.TableTakesPress())
        return false;
    _bMouseDown = buttonRSprite && buttonRSprite->MouseDown(px, py) && WidgetHost::mouseOverSpriteLayer == -1;
    return _bMouseDown;
}

void CButtonRender::MouseMove(double px, double py) {
    if (!bAddedToRender || !_bActive || !buttonRSprite)
        return;
    if (WidgetHost::services.TableTakesMove())
        return;
    buttonRSprite->MouseMove(px, py, true,
                             WidgetHost::services.TableHoldsPointer() || WidgetHost::mouseOverSpriteLayer != -1);
    _bMouseOver = buttonRSprite->bMouseOver;
}

void CButtonRender::MouseUp() {
    if (!bAddedToRender || !_bActive || !buttonRSprite)
        return;
    buttonRSprite->MouseUp();
    _bMouseDown = false;
}

} // namespace brisq
