#pragma once

#include "platform/TextField.h"

namespace brisq {

/// A text field that is as large as its text, cannot be selected and lets the pointer through.
class Label : public TextField {
public:
    Label(std::string_view text, const TextFormat& format, double left = 0, double top = 0);

    void CentreOn(double centreX) { x = centreX - Width() / 2; }
    void AlignRight(double right) { x = right - Width(); }
    /// Draws the text smaller if it is wider than this, and at its own size otherwise.
    void ShrinkToFit(double width) {
        SetScale(1);
        if (Width() > width)
            SetScale(width / Width());
    }
};

} // namespace brisq
