#pragma once

#include "platform/TextField.h"

namespace brisq {

/// A label of the render engine. It keeps its place, and optionally its size, relative to the stage.
class CText : public TextField {
public:
    CText(std::string_view text, Point anchor, int size, uint32_t color, bool scaleFont, int align);

    void Update(std::string_view text);
    /// Where the label is aligned to and its top, on the stage; it keeps that share of the stage.
    void SetAnchor(Point anchor);

private:
    void Resize();

    Point m_share; ///< The anchor, as a share of the stage's size.
    std::optional<double> m_sizeShare;
    int m_align;
};

} // namespace brisq
