#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"

namespace brisq {

/// An on/off box that hangs centred below its origin. It ignores the pointer until AddEventListeners.
class CCheckBox : public Sprite {
public:
    explicit CCheckBox(double scale);

    bool bChecked = false; ///< Change it with Reset.
    bool bMouseOver = false;

    void Reset(bool checked);
    void AddEventListeners();
    void RemoveEventListeners();

private:
    std::shared_ptr<Sprite> checkbox;
    std::shared_ptr<Bitmap> checkbox_bmp, checkboxon_bmp;
};

} // namespace brisq
