#include "velmo/comms/CDisconnectCtrl.h"

#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/CCommonCtrl.h"

namespace brisq {

CDisconnectCtrl::CDisconnectCtrl() {
    TextFormat format{.font = "Arial Black", .size = 28, .color = 0xFFFFFF, .bold = true};
    m_title = Add<Label>("click anywhere to login", format);
    format.font = "Arial";
    format.size = 18;
    m_subTitle = Add<Label>("You have lost connection from Brisq Pool Server!", format);
    visible = false;
    Layout();
    ShieldPointer();
    AddEventListener(Event::ENTER_FRAME, this, &CDisconnectCtrl::OnEnterFrame);
    AddEventListener(Event::CLICK, this, &CDisconnectCtrl::OnClick);
    Stage::Current().AddEventListener(Event::RESIZE, this, &CDisconnectCtrl::Layout);
}

void CDisconnectCtrl::Layout() {
    const double width = Stage::Current().StageWidth();
    const double height = Stage::Current().StageHeight();
    m_title->CentreOn(width / 2);
    m_title->y = 0.43 * height;
    m_subTitle->CentreOn(width / 2);
    m_subTitle->y = m_title->y - m_subTitle->Height();

    // A darker band keeps the words clear of the buttons beneath them.
    constexpr double MARGIN = 20;
    graphics.Clear();
    graphics.BeginFill(0x000000, 0.7);
    graphics.DrawRect(0, 0, width, height);
    graphics.BeginFill(0x000000, 0.9);
    graphics.DrawRect(0, m_subTitle->y - MARGIN, width, m_subTitle->Height() + m_title->Height() + 2 * MARGIN);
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
