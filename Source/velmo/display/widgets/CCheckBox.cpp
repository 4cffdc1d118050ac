#include "velmo/display/widgets/CCheckBox.h"

#include "velmo/display/widgets/WidgetHost.h"

namespace brisq {

CCheckBox::CCheckBox(double scale)
    : checkbox(Add<Sprite>()), checkbox_bmp(checkbox->Add<Bitmap>("img/checkbox.png")),
      checkboxon_bmp(std::make_shared<Bitmap>("img/checkboxon.png")) {
    checkbox->SetScale(scale * WidgetHost::gameScaleBaseY);
    checkbox->x = -checkbox->Width() / 2;
}

void CCheckBox::Reset(bool checked) {
    bChecked = checked;
    checkbox->ShowOnly(checked ? checkboxon_bmp : checkbox_bmp);
}

void CCheckBox::AddEventListeners() {
    checkbox->AddEventListener(Event::MOUSE_OVER, this, [this] { bMouseOver = true; });
    checkbox->AddEventListener(Event::MOUSE_OUT, this, [this] { bMouseOver = false; });
    checkbox->AddEventListener(Event::MOUSE_DOWN, this, [this] { Reset(!bChecked); });
    buttonMode = true;
}

void CCheckBox::RemoveEventListeners() {
    checkbox->RemoveListenersOf(this);
    buttonMode = false;
}

} // namespace brisq
