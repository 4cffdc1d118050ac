#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/widgets/CButtonRender.h"

namespace brisq {

/// Has a seated player confirm leaving, which concedes a running game. Engine-drawn: its owner forwards the pointer.
class CExitTableDlg {
public:
    CExitTableDlg(double left, double top, int layer);

    double width, height;
    double x = 0, y = 0; ///< Change them with SetPosition.

    const std::string& Title() const { return _label.str; }
    void SetPosition(double left, double top);
    /// Takes the dialog off the screen for good.
    void Destroy();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp();

private:
    static void ExitTableOk();
    static void ExitTableCancel();

    CRenderSprite _backgroundRSprite;
    CRenderText _label;
    CButtonRender _yes_btn, _no_btn;
};

} // namespace brisq
