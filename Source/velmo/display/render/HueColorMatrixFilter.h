#pragma once

#include "platform/Color.h"

namespace brisq {

/// Builds the colour matrix that tints the cloth. Each setter adds to what the matrix already does.
class HueColorMatrixFilter {
public:
    void reset() { m_filter = {}; }
    void set_Hue(double degrees);
    /// From 0, grey, to 1, unchanged.
    void set_Saturation(double saturation);
    const ColorMatrixFilter& get_Filter() const { return m_filter; }

private:
    ColorMatrixFilter m_filter;
};

} // namespace brisq
