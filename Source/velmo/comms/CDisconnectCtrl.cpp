#include "velmo/comms/CDisconnectCtrl.h"

#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/Common.h"

namespace brisq {

namespace {

/// The default stage's height, from whose middle the two lines stand as they were laid out for it.
constexpr double DEFAULT_HEIGHT = 800;
constexpr double TITLE_TOP = 280, SUBTITLE_TOP = 260;

} // namespace

CDisconnectCtrl::CDisconnectCtrl() {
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
    const double width = Stage::Current().StageWidth(), height = Stage::Current().StageHeight();
    graphics.Clear();
    graphics.BeginFill(0x000000, 0.7);
    graphics.DrawRect(0, 0, width, height);
    graphics.EndFill();
    // Both lines on the stage's middle line, as high above its middle as in the default stage.
    const double middle = height / 2 - DEFAULT_HEIGHT / 2;
    m_title->MoveTo(width / 2 - m_title->Width() / 2, middle + TITLE_TOP);
    m_subTitle->MoveTo(width / 2 - m_subTitle->Width() / 2, middle + SUBTITLE_TOP);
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
    common::ConnectCtrl()->ConnectToServer(Main::settings.fallbackHost, Main::settings.fallbackPort);
    // The lobby screen may have been built just now, and the overlay stays until the log-in has succeeded.
    if (Parent())
        Parent()->AddChild(shared_from_this());
}

} // namespace brisq
