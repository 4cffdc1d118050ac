#include "velmo/display/widgets/CButton.h"

#include "velmo/display/widgets/WidgetHost.h"

namespace brisq {

namespace {

std::shared_ptr<Sprite> MakeBackground(double width, double height, uint32_t rim, uint32_t face) {
    const double corner = 6 * WidgetHost::gameScaleY;
    auto background = std::make_shared<Sprite>();
    background->graphics.BeginFill(rim);
    background->graphics.DrawRoundRect(0, 0, width, height, corner);
    background->graphics.BeginFill(face);
    background->graphics.DrawRoundRect(1, 1, width - 2, height - 2, corner);
    background->graphics.EndFill();
    return background;
}

} // namespace

CButton::CButton(std::string_view label, double width, double height, double fontSize)
    : _spr(Add<Sprite>()), _bmp_active(MakeBackground(width, height, 0x444444, 0xDDDDDD)),
      _bmp_mouseover(MakeBackground(width, height, 0x999999, 0xFFFFFF)),
      _label(Add<Label>(label, TextFormat{.font = "Arial Bold", .size = fontSize})) {
    _spr->AddChild(_bmp_active);
    _spr->buttonMode = true;
    _spr->mouseChildren = false;
    Resize();
    AddEventListeners();
}

void CButton::Init(std::string_view label, double width, double height, double fontSize) {
    _spr->SetWidth(width);
    _spr->SetHeight(height);
    TextFormat format = _label->DefaultTextFormat();
    format.size = fontSize;
    _label->SetDefaultTextFormat(format);
    UpdateLabel(label);
}

void CButton::UpdateLabel(std::string_view label) {
    _label->SetText(label);
    Resize();
}

void CButton::Resize() {
    _label->MoveTo((_spr->Width() - _label->Width()) / 2, (_spr->Height() - _label->Height()) / 2);
}

void CButton::SetActive(bool active) {
    _bActive = active;
    SetAlpha(active ? 1 : 0.5);
}

void CButton::AddEventListeners() {
    _spr->AddEventListener(Event::MOUSE_OVER, this, [this] { SetHover(true); });
    _spr->AddEventListener(Event::MOUSE_OUT, this, [this] { SetHover(false); });
}

void CButton::RemoveEventListenres() {
    _spr->RemoveListenersOf(this);
}

void CButton::SetHover(bool over) {
    if (!_bActive)
        return;
    _spr->ShowOnly(over ? _bmp_mouseover : _bmp_active);
    _bMouseOver = over;
}

} // namespace brisq
