// The frame, the stage's input and the screen's scale.

#include "Main.h"

#include "platform/Browser.h"
#include "velmo/comms/MySocket.h"
#include "velmo/comms/Server.h"
#include "velmo/display/gateway/CGatewayLayer.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/title/CTitlePage.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"
#include "velmo/gui/CSendField.h"

#include <algorithm>
#include <utility>

namespace brisq {

void Main::AddEventListeners() {
    if (std::exchange(bAddedListeners, true))
        return;
    Stage& stage = Stage::Current();
    stage.AddEventListener(Event::MOUSE_MOVE, this, &Main::OnMouseMove);
    stage.AddEventListener(Event::MOUSE_DOWN, this, &Main::OnMouseDown);
    stage.AddEventListener(Event::MOUSE_UP, this, &Main::OnMouseUp);
    stage.AddEventListener(Event::MOUSE_WHEEL, this, &Main::OnMouseWheel);
    stage.AddEventListener(Event::RIGHT_MOUSE_DOWN, this, &Main::OnRightMouseDown);
    stage.AddEventListener(Event::RIGHT_MOUSE_UP, this, &Main::OnRightMouseUp);
    stage.AddEventListener(Event::MOUSE_OVER, this, &Main::OnMouseOver);
    stage.AddEventListener(Event::MOUSE_OUT, this, &Main::OnMouseOut);
    stage.AddEventListener(Event::RESIZE, this, &Main::OnResize);
    stage.AddEventListener(Event::FULL_SCREEN, this, &Main::OnResize);
    stage.AddEventListener(Event::ACTIVATE, this, &Main::OnActivate);
    stage.AddEventListener(Event::DEACTIVATE, this, &Main::OnDeActivate);
    stage.AddEventListener(Event::KEY_DOWN, this, &Main::OnKeyDown);
}

void Main::RemoveEventListeners() {
    if (!std::exchange(bAddedListeners, false))
        return;
    Stage& stage = Stage::Current();
    stage.RemoveEventListener(Event::MOUSE_MOVE, this, &Main::OnMouseMove);
    stage.RemoveEventListener(Event::MOUSE_DOWN, this, &Main::OnMouseDown);
    stage.RemoveEventListener(Event::MOUSE_UP, this, &Main::OnMouseUp);
    stage.RemoveEventListener(Event::MOUSE_WHEEL, this, &Main::OnMouseWheel);
    stage.RemoveEventListener(Event::RIGHT_MOUSE_DOWN, this, &Main::OnRightMouseDown);
    stage.RemoveEventListener(Event::RIGHT_MOUSE_UP, this, &Main::OnRightMouseUp);
    stage.RemoveEventListener(Event::MOUSE_OVER, this, &Main::OnMouseOver);
    stage.RemoveEventListener(Event::MOUSE_OUT, this, &Main::OnMouseOut);
    stage.RemoveEventListener(Event::RESIZE, this, &Main::OnResize);
    stage.RemoveEventListener(Event::FULL_SCREEN, this, &Main::OnResize);
}

void Main::Process() {
    ApplyDisplayState();
    if (!titlePage) {
        if (clientSocket)
            clientSocket->Process();
        mouseWheelCoolDownA = std::max(0, mouseWheelCoolDownA - 1);
        mouseWheelCoolDownB = std::max(0, mouseWheelCoolDownB - 1);
        if (_started)
            ProcessControllers();
    }
    renderEngine->Process();
}

void Main::ProcessControllers() {
    if (server::LoggedIn()) {
        game::ProcessMessages();
        commonCtrl->Process();
        if (commonCtrl->InLobby())
            lobby_ctrl::Process();
        else
            game::Process60FPS();
    } else {
        commonCtrl->ProcessLoggedOut();
    }
    if (commonCtrl->gatewaylayer)
        commonCtrl->gatewaylayer->Process();
}

void Main::RequestDisplayState(DisplayState state) {
    _pendingDisplayState = state;
}

void Main::ApplyDisplayState() {
    const auto state = std::exchange(_pendingDisplayState, std::nullopt);
    if (!state)
        return;
    // Whoever asked may be waiting for the layout, and the stage raises no event when nothing changes.
    if (Stage::Current().GetDisplayState() == *state)
        OnResize();
    else
        Stage::Current().SetDisplayState(*state);
}

void Main::OnActivate() {
    FollowFocus(DisplayState::FULL_SCREEN);
}

void Main::OnDeActivate() {
    FollowFocus(DisplayState::NORMAL);
}

void Main::FollowFocus(DisplayState state) {
    // The player's choice stays, so that the window is full screen again when it has the focus again.
    if (!_started || displayState != DisplayState::FULL_SCREEN)
        return;
    Stage::Current().SetDisplayState(state);
    RequestDisplayState(state);
}

void Main::OnMouseDown(const Event& event) {
    if (titlePage)
        titlePage->MouseDown(event.stageX, event.stageY);
    if (!_started)
        return;
    _bMouseDown = true;
    if (commonCtrl->imCtrl->OverIM())
        return;
    if (commonCtrl->InLobby())
        lobby_ctrl::MouseDown(event.stageX, event.stageY);
    else
        game::MouseDown(event.stageX, event.stageY);
    commonCtrl->MouseDown(event.stageX, event.stageY);
}

void Main::OnMouseMove(const Event& event) {
    if (titlePage)
        titlePage->MouseMove(event.stageX, event.stageY);
    if (!_started || commonCtrl->imCtrl->OverIM())
        return;
    if (commonCtrl->InLobby())
        lobby_ctrl::MouseMove(event.stageX, event.stageY);
    else
        game::MouseMove(event.stageX, event.stageY);
    if (g_bContrlType != CONTROL_TYPE_MOBILE || _bMouseDown)
        commonCtrl->MouseMove(event.stageX, event.stageY);
}

void Main::OnMouseUp(const Event& event) {
    if (!_started)
        return;
    _bMouseDown = false;
    commonCtrl->MouseUp(event.stageX, event.stageY);
    if (commonCtrl->InLobby())
        lobby_ctrl::MouseUp(event.stageX, event.stageY);
}

void Main::OnRightMouseDown() {
    if (_started && !bFastMode)
        commonCtrl->MouseRightDown();
}

void Main::OnRightMouseUp(const Event& event) {
    if (_started && !bFastMode)
        commonCtrl->MouseRightUp(event.stageX, event.stageY);
}

void Main::OnMouseOver() {
    if (!bFastMode)
        ExternalInterface::Call("stopScroll");
}

void Main::OnMouseOut() {
    if (!bFastMode)
        ExternalInterface::Call("startScroll");
}

void Main::OnMouseWheel(const Event& event) {
    if (bFastMode || mouseWheelCoolDownA > 0)
        return;
    mouseWheelCoolDownB = WHEEL_COOL_DOWN;
    if (_started)
        commonCtrl->MouseWheel(event.delta);
}

void Main::MouseWheel(int delta) {
    if (bFastMode || mouseWheelCoolDownB > 0)
        return;
    mouseWheelCoolDownA = WHEEL_COOL_DOWN;
    commonCtrl->MouseWheel(delta);
}

void Main::OnKeyDown(const Event& event) {
    if (event.keyCode == KEY_F11)
        CScreenDisplay::ToggleFullScreen();
    else if (commonCtrl->sendEdit)
        commonCtrl->sendEdit->KeyDown(event.keyCode, event.charCode);
}

void Main::OnResize() {
    UpdateScale();
    if (commonCtrl)
        commonCtrl->FollowScale();
    Resize();
    if (titlePage) {
        titlePage->Resize();
        return;
    }
    // The table's own layout has done the rest.
    if (commonCtrl->InLobby()) {
        lobby_ctrl::Resize();
        commonCtrl->Resize();
    }
}

void Main::Resize() {
    if (!_started)
        return;
    commonCtrl->screenDisplay->Resize();
    MoveTo(0, 0);
}

void Main::UpdateScale() {
    const Stage& stage = Stage::Current();
    stageWidth = _screenWidth = stage.StageWidth();
    stageHeight = _screenHeight = stage.StageHeight();
    scales.x = stageWidth / baseGameWidth;
    scales.y = scales.stageY = stageHeight / baseGameHeight;
}

void Main::InitScreenSize(double screenWidth, double screenHeight, double tableWidth, double tableHeight,
                          bool fullScreen, double scaleFactor, double scaleX, double scaleY) {
    if (!(tableWidth > 0 && tableHeight > 0))
        return;
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _tableWidth = tableWidth;
    _tableHeight = tableHeight;
    _bFullScreenMode = fullScreen;
    scales.table = scaleFactor;
    VPToScreenTableWidth = tableWidth / VPTableWidth;
    VPToScreenTableHeight = tableHeight / VPTableHeight;
    ScreenToVPTableWidth = VPTableWidth / tableWidth;
    ScreenToVPTableHeight = VPTableHeight / tableHeight;
    scales.x = scaleX;
    scales.y = scaleY;
}

} // namespace brisq
