#include "velmo/display/bet/CVCashBox.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "velmo/display/render/FontEngine.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <utility>

namespace brisq {
namespace {

constexpr int REPEAT_DELAY = 30; ///< Frames that an arrow is held before it repeats.
constexpr double ARROW_GAP = 20, KNOB_RADIUS = 20, TRACK_HEIGHT = 5;

std::string AmountText(int cents) {
    return "$" + CentsText(cents);
}

} // namespace

CVCashBox::CVCashBox(int minimum, int maximum, double width)
    : minValue(minimum), maxValue(maximum), value(minimum), dialogWidth(width) {
    numboxText = Add<FontEngine>(1);
    numboxText->Create(0, 0, AmountText(value), 32, 0xFFFFFF);
    numboxText->y = 8;
    arrowL = AddArrow("img/numbox_arrowl", -1);
    arrowR = AddArrow("img/numbox_arrowr", 1);

    const double trackY = Height() + 50;
    FillRoundRect(graphics, {0, trackY - TRACK_HEIGHT / 2, width, TRACK_HEIGHT}, 3, 0xFFFFFF);

    sliderSpr = Add<Sprite>();
    sliderSpr->graphics.BeginFill(0xFFFFFF);
    sliderSpr->graphics.DrawCircle(0, 0, KNOB_RADIUS);
    sliderSpr->graphics.EndFill();
    sliderSpr->y = trackY;
    sliderSpr->AddEventListener(Event::MOUSE_DOWN, this, &CVCashBox::OnSliderMouseDown);

    buttonMode = true;
    AddEventListener(Event::ENTER_FRAME, this, &CVCashBox::OnEnterFrame);
    UpdatePositions();
}

std::shared_ptr<Sprite> CVCashBox::AddArrow(const std::string& picture, int direction) {
    auto arrow = Add<Sprite>();
    arrow->Add<Bitmap>(picture + ".png");
    arrow->Add<Bitmap>(picture + "_md.png")->visible = false;
    arrow->SetScale(0.35 * Main::gameScaleY);
    arrow->y = numboxText->y + (numboxText->Height() - arrow->Height()) / 2;
    arrow->AddEventListener(Event::MOUSE_DOWN, this, [this, direction] {
        HoldArrow(direction);
        Step(direction);
    });
    return arrow;
}

/// Direction 0 lets go.
void CVCashBox::HoldArrow(int direction) {
    m_heldDirection = direction;
    mouseDownTime = 0;
    const auto showPressed = [](const Sprite& arrow, bool pressed) {
        arrow.Children().front()->visible = !pressed;
        arrow.Children().back()->visible = pressed;
    };
    showPressed(*arrowL, direction < 0);
    showPressed(*arrowR, direction > 0);
}

void CVCashBox::Reset(int amount) {
    value = std::min(amount, maxValue);
    numboxText->Update(AmountText(value), 0);
    UpdatePositions();
}

void CVCashBox::Step(int cents) {
    Reset(std::max(SaturatingAdd(value, cents), minValue));
}

void CVCashBox::OnEnterFrame() {
    if (bSliderMouseDown)
        ReadKnob();
    else if (m_heldDirection != 0 && ++mouseDownTime > REPEAT_DELAY)
        Step(m_heldDirection * (mouseDownTime - REPEAT_DELAY));
}

void CVCashBox::OnSliderMouseDown() {
    bSliderMouseDown = true;
    m_knobRead = sliderSpr->x;
    sliderSpr->StartDrag(Rect{0, sliderSpr->y, dialogWidth, 0});
}

void CVCashBox::ReadKnob() {
    // A knob that is only held must not round the amount.
    if (std::exchange(m_knobRead, sliderSpr->x) != sliderSpr->x)
        Reset(std::max(ToInt(sliderSpr->x / dialogWidth * maxValue), minValue));
}

void CVCashBox::StopDrag() {
    HoldArrow(0);
    if (!bSliderMouseDown)
        return;
    sliderSpr->StopDrag();
    ReadKnob();
    bSliderMouseDown = false;
    UpdatePositions();
}

void CVCashBox::UpdatePositions() {
    const double labelWidth = numboxText->Width();
    numboxText->x = (dialogWidth - labelWidth) / 2;
    arrowL->x = numboxText->x - ARROW_GAP - arrowL->Width();
    arrowR->x = numboxText->x + labelWidth + ARROW_GAP;
    if (!bSliderMouseDown)
        sliderSpr->x = maxValue > 0 ? dialogWidth * value / maxValue : 0;
}

} // namespace brisq
