#include "velmo/display/widgets/CColorPicker.h"

#include "velmo/display/widgets/CLevelRequired.h"
#include "velmo/display/widgets/CNewFeature.h"
#include "velmo/display/widgets/WidgetHost.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

namespace brisq {

namespace {

constexpr double BUTTON_SIZE = 32;

} // namespace

CColorPicker::CColorPicker(int accessLevel) : button_spr(Add<Sprite>()), access_level(accessLevel) {
    DrawSwatch(0xFFFFFF);
    button_spr->buttonMode = true;
    button_spr->SetAlpha(0.5);
    button_spr->AddEventListener(Event::MOUSE_DOWN, this, &CColorPicker::OnButtonMouseDown);
    button_spr->AddEventListener(Event::MOUSE_OVER, this, [this] { OnButtonHover(true); });
    button_spr->AddEventListener(Event::MOUSE_OUT, this, [this] { OnButtonHover(false); });

    spr = Add<Sprite>();
    img = spr->Add<Bitmap>("img/colorpicker.png");
    spr->buttonMode = true;
    spr->visible = false;
    spr->SetScale(1.5 * WidgetHost::gameScale);
    spr->MoveTo(BUTTON_SIZE - spr->Width(), -spr->Height());
    spr->AddEventListener(Event::CLICK, this, &CColorPicker::OnClick);
    spr->AddEventListener(Event::MOUSE_MOVE, this, [this](const Event& event) {
        Preview(int(img->bitmapData->GetPixel(ToInt(event.localX), ToInt(event.localY))));
    });

    levelReq = Add<CLevelRequired>(access_level, WidgetHost::gameScaleY);
    levelReq->MoveTo(2 * WidgetHost::gameScale, BUTTON_SIZE + 2 * WidgetHost::gameScale);

    AddEventListener(Event::MOUSE_OVER, this, [this] { bMouseOver = true; });
    AddEventListener(Event::MOUSE_OUT, this, [this] {
        bMouseOver = false;
        Preview(color_old);
    });
}

CColorPicker::~CColorPicker() = default;

void CColorPicker::UpdateColor(int newColor, bool send) {
    color_old = newColor;
    Preview(newColor);
    WidgetHost::services.ChatColourChanged(color, send);
}

std::string CColorPicker::Dec2Hex(int color) {
    return fmt::format("{:06X}", color & 0xFFFFFF);
}

void CColorPicker::MouseDown() {
    if (!bMouseOver)
        spr->visible = false;
}

void CColorPicker::UpdateOptionsNewFeature() {
    if (newFeature || !WidgetHost::services.IsNewFeature(CNewFeature::NEW_FEATURE_COLORPICKER))
        return;
    newFeature = std::make_unique<CNewFeature>();
    newFeature->x = x + (BUTTON_SIZE - CNewFeature::width) / 2;
    newFeature->y = y + 2 * WidgetHost::gameScale;
    newFeature->Invalidate();
}

bool CColorPicker::HasAccess() const {
    return WidgetHost::services.HasAccess(access_level);
}

void CColorPicker::Preview(int newColor) {
    color = newColor;
    hexColor = Dec2Hex(color);
    DrawSwatch(color & 0xFFFFFF);
}

void CColorPicker::DrawSwatch(uint32_t face) {
    Graphics& swatch = button_spr->graphics;
    const auto square = [&](uint32_t fill, double offset, double side) {
        swatch.BeginFill(fill);
        swatch.DrawRect(offset, offset, side, side);
        swatch.EndFill();
    };
    swatch.Clear();
    square(0x000000, 0, BUTTON_SIZE);
    square(0xFFFFFF, 1, BUTTON_SIZE - 1);
    square(face, 2, BUTTON_SIZE - 3);
}

void CColorPicker::OnButtonHover(bool over) {
    levelReq->visible = over && !HasAccess();
    if (HasAccess())
        button_spr->SetAlpha(1);
}

void CColorPicker::OnButtonMouseDown() {
    if (!HasAccess())
        return;
    spr->visible = !spr->visible;
    color_old = color;
    if (newFeature) {
        newFeature.reset();
        WidgetHost::services.FeatureUsed(CNewFeature::NEW_FEATURE_COLORPICKER);
    }
}

void CColorPicker::OnClick() {
    spr->visible = false;
    UpdateColor(color, true);
}

} // namespace brisq
