#pragma once

#include "platform/Sprite.h"

#include <memory>

namespace brisq {

class CBet;
class CBetSetDlg;

/// Owns the bet widget and the proposal dialog. It is never drawn; the bet's pop-ups are placed from its position.
class CBetCtrl : public Sprite {
public:
    explicit CBetCtrl(int accessLevel);
    ~CBetCtrl() override;

    std::unique_ptr<CBet> _betDisp;
    std::shared_ptr<CBetSetDlg> _betSetDlg; ///< Null unless open.

    void CreateBetSetDlg();
    void DestroyBetSetDlg();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    /// The button was released, anywhere on the stage.
    void ReleaseMouse();
    void Process();
    void Resize();
};

} // namespace brisq
