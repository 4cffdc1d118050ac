#include "velmo/display/widgets/CNumBox.h"

#include "platform/Assert.h"
#include "velmo/display/render/FontEngine.h"
#include "velmo/display/widgets/ArrowButton.h"
#include "velmo/display/widgets/WidgetHost.h"
#include "velmo/util/Numbers.h"

#include <algorithm>

namespace brisq {

namespace {

constexpr double DEFAULT_SPACING = 70;
/// At least, as a share of an arrow's width, between the widest number and each arrow.
constexpr double NUMBER_CLEARANCE = 0.25;

void DrawBar(Sprite& bar, double width) {
    bar.graphics.Clear();
    bar.graphics.BeginFill(0xFFFFFF);
    bar.graphics.DrawRect(0, 0, ToInt(width), 2);
    bar.graphics.EndFill();
}

} // namespace

CNumBox::CNumBox(int min, int max, std::vector<std::string> words)
    : value(min), minValue(min), maxValue(max), range(max - min + 1), numBoxWordList(std::move(words)) {
    // By the stage's height, which the table's height scale in a narrow window is not: a box made at a table is as
    // large as one made at start-up.
    const double scale = WidgetHost::gameScaleBaseY;
    arrowL = Add<ArrowButton>(ArrowButton::LEFT);
    numboxText = Add<FontEngine>(1);
    numboxText->y = 8 * scale;
    numboxText->Create(0, 0, ValueText(), ToInt(20 * scale), 0xFFFFFF, true);
    arrowR = Add<ArrowButton>(ArrowButton::RIGHT);
    for (const auto& arrow : {arrowL, arrowR}) {
        arrow->SetScale(0.35 * scale);
        arrow->y = 5;
    }

    valueIndicatorBG = Add<Sprite>();
    valueIndicatorBG->SetAlpha(0.3);
    valueIndicator = Add<Sprite>();
    valueIndicator->SetAlpha(0.5);

    buttonMode = true;
    UpdatePositions(DEFAULT_SPACING);
    AddEventListeners();
}

std::string CNumBox::ValueText() const {
    if (numBoxWordList.empty())
        return std::to_string(value);
    return size_t(value) < numBoxWordList.size() ? numBoxWordList[value] : "";
}

void CNumBox::Reset(int newValue, bool skipClamp) {
    value = skipClamp ? newValue : std::max(minValue, std::min(newValue, maxValue));
    RefreshText();
    UpdateLimits();
    UpdateIndicator();
}

void CNumBox::SetValue(int newValue) {
    value = newValue;
    if (value <= minValue || value >= maxValue) {
        arrowL->SetEnabled(value >= maxValue);
        arrowR->SetEnabled(value < maxValue);
    }
    UpdateIndicator();
}

void CNumBox::SetMinMax(int min, int max) {
    minValue = min;
    maxValue = max;
    Reset(value);
}

double CNumBox::WidestNumber() {
    double widest = 0;
    for (const int number : {minValue, maxValue}) {
        numboxText->Update(std::to_string(number), 0);
        widest = std::max(widest, numboxText->Width());
    }
    RefreshText();
    return widest;
}

void CNumBox::UpdatePositions(double spacing) {
    // The arrows grow with the scale while their centres keep the spacing: on a stage tall for its width they would
    // reach over a number, and there they stand as far apart as keeps them clear of it. Words are given their room
    // by the owner.
    if (numBoxWordList.empty())
        spacing = std::max(spacing, arrowL->Width() * (1 + 2 * NUMBER_CLEARANCE) + WidestNumber());
    arrowL->x = -(spacing + arrowL->Width()) / 2;
    arrowR->x = (spacing - arrowR->Width()) / 2;

    range = maxValue - minValue + 1;
    BRISQ_ASSERT(range > 0);
    if (range < 2) {
        RemoveChild(valueIndicatorBG);
        RemoveChild(valueIndicator);
    }
    DrawBar(*valueIndicatorBG, arrowR->Width() + spacing);
    valueIndicatorBG->MoveTo(arrowL->x, arrowL->y + arrowL->Height());
    UpdateIndicator();
}

void CNumBox::UpdateLimits() {
    arrowL->SetEnabled(value != minValue);
    arrowR->SetEnabled(value != maxValue);
}

void CNumBox::UpdateIndicator() {
    const double step = valueIndicatorBG->Width() / range;
    DrawBar(*valueIndicator, step);
    valueIndicator->MoveTo(arrowL->x + (double(value) - minValue) * step, valueIndicatorBG->y);
}

void CNumBox::Step(int direction) {
    const bool up = direction > 0;
    if (up ? value < maxValue : value > minValue) {
        value += direction;
        // A step brings only the pressed arrow to its end, and it always lights the other one.
        if (value == (up ? maxValue : minValue))
            (up ? arrowR : arrowL)->SetEnabled(false);
        (up ? arrowL : arrowR)->SetEnabled(true);
    }
    RefreshText();
    UpdateIndicator();
}

void CNumBox::RefreshText() {
    numboxText->Update(ValueText(), 0);
    numboxText->SetPosition(0, 0, 0);
}

void CNumBox::AddEventListeners() {
    if (std::exchange(bEventListeners, true))
        return;
    arrowR->AddEventListener(Event::MOUSE_DOWN, this, [this] { Step(+1); });
    arrowL->AddEventListener(Event::MOUSE_DOWN, this, [this] { Step(-1); });
    UpdateLimits();
    AddEventListener(Event::MOUSE_OVER, this, [this] { bMouseOver = true; });
    AddEventListener(Event::MOUSE_OUT, this, [this] { bMouseOver = false; });
}

void CNumBox::RemoveEventListeners() {
    bEventListeners = false;
    for (Sprite* sprite : std::initializer_list<Sprite*>{this, arrowL.get(), arrowR.get()}) {
        sprite->RemoveListenersOf(this);
        sprite->buttonMode = false;
    }
}

} // namespace brisq
