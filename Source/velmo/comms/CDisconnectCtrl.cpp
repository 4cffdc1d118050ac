#include "velmo/comms/CDisconnectCtrl.h"

#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/CCommonCtrl.h"

namespace brisq {

CDisconnectCtrl::CDisconnectCtrl() {
    // Each text keeps the middle of the field it is made in, which is 100 wide, so it is centred on x 430.
    TextFormat format{.font = "Arial Black", .size = 28, .color = 0xFFFFFF, .bold = true};
    m_title = Add<Label>("click anywhere to login", format, 380, 280);
    m_title->SetAutoSize(TextField::AutoSize::CENTER);
    format.font = "Arial";
    format.size = 18;
    m_subTitle = Add<Label>("You have lost connection from Brisq Pool Server!", format, 380, 260);
    m_subTitle->SetAutoSize(TextField::AutoSize::CENTER);
    visible = false;
    CoverStage();
    ShieldPointer();
    AddEventListener(Event::ENTER_FRAME, this, &CDisconnectCtrl::OnEnterFrame);
    AddEventListener(Event::CLICK, this, &CDisconnectCtrl::OnClick);
    Stage::Current().AddEventListener(Event::RESIZE, this, &CDisconnectCtrl::CoverStage);
}

void CDisconnectCtrl::CoverStage() {
    graphics.Clear();
    graphics.BeginFill(0x000000, 0.7);
    graphics.DrawRect(0, 0, Stage::Current().StageWidth(), Stage::Current().StageHeight());
    graphics.EndFill();
}

void CDisconnectCtrl::OnEnterFrame() {
    constexpr double FADE_STEP = 0.1, FADED_IN = 0.7;
    if (!m_connected) {
        visible = true;
        if (Alpha() < FADED_IN)
            SetAlpha(Alpha() + FADE_STEP);
    } else if (visible && Alpha() > 0) {
        SetAlpha(Alpha() - FADE_STEP);
    } else if (visible) {
        visible = false;
        ReleasePointer();
    }
}

void CDisconnectCtrl::OnClick() {
    if (m_connected)
        return;
    CConnectCtrl::LeaveLobby();
    Main::commonCtrl->mConnectCtrl->ConnectToServer(Main::settings.fallbackHost, Main::settings.fallbackPort);
    // The lobby screen may have been built just now, and the overlay stays until the log-in has succeeded.
    if (Parent())
        Parent()->AddChild(shared_from_this());
}

} // namespace brisq
