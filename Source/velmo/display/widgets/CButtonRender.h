#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <optional>

namespace brisq {

/// An engine-drawn push button. Its owner forwards the pointer and acts when MouseDown returns true.
class CButtonRender {
public:
    /// Shown at once, at (0, 0), its label on `layer` + 1. Owners name a font size for their label, but every label
    /// is drawn at the text objects' own size, so that all the game's buttons letter alike.
    explicit CButtonRender(std::string label, double width = 90, double height = 30, int fontSize = 22, int layer = 5);

    double x = 0, y = 0; ///< Writing them takes effect with InvalidatePosition.
    double width, height;
    bool _bMouseOver = false, _bMouseDown = false;

    void Show(bool show);
    bool IsShown() const { return buttonRSprite.has_value(); }
    /// Ignored while hidden.
    void SetPosition(double newX, double newY);
    void InvalidatePosition();
    /// Ignored while hidden.
    void SetSize(double newWidth, double newHeight);
    /// Draws the label as much smaller as keeps at least this share of the plate's width between each of its ends
    /// and the plate's, at every size that the plate takes.
    void SetLabelRoom(double share);
    /// Draws the label as much smaller as keeps at least this many pixels between its letters and the plate's upper
    /// and lower edges.
    void SetLabelMargin(double pixels);
    void SetActive(bool active);
    bool IsActive() const { return _bActive; }
    /// Hides the button and makes it ignore the pointer for good.
    void Destroy();

    bool MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp();

private:
    /// Makes what is missing, the label in text objects of `newLabelType`, and draws both.
    void Draw(int newLabelType);
    void CentreLabel();

    std::string label;
    int layer;
    int m_labelType = TEXT_OBJECT_TINY;
    double m_labelRoom = 0;
    double m_labelMargin = 0;
    bool _bActive = true, bAddedToRender = true;
    std::optional<CRenderSprite> buttonRSprite;
    std::optional<CRenderText> buttonText;
};

} // namespace brisq
