#pragma once

#include "platform/TextField.h"

#include <algorithm>
#include <limits>

namespace brisq {

/// A text field that is as large as its text, cannot be selected and lets the pointer through.
class Label : public TextField {
public:
    Label(std::string_view text, const TextFormat& format, double left = 0, double top = 0);

    void CentreOn(double centreX) { x = centreX - Width() / 2; }
    void AlignRight(double right) { x = right - Width(); }
    /// Draws the text smaller if it is wider or higher than this, and at its own size otherwise.
    void ShrinkToFit(double width, double height = std::numeric_limits<double>::infinity()) {
        SetScale(1);
        const double scale = std::min({1.0, width / Width(), height / Height()});
        if (scale < 1)
            SetScale(scale);
    }
};

} // namespace brisq
