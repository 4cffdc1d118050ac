// The order in which the common controller offers the pointer to the engine-drawn parts, and ball in hand.

#include "velmo/general/CCommonCtrl.h"

#include "Main.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/cTabExt/CCommunityTab.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/gateway/CGatewayListTab.h"
#include "velmo/display/hud/CTutorial.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CFriendsList.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/general/CConnectBanner.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/gui/CChatField.h"
#include "velmo/gui/CSendField.h"
#include "velmo/uI/MouseCtrl.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <utility>

namespace brisq {

namespace {

Console& TableScreen() {
    return *game::TheConsole();
}

/// Whether the table is on screen and the player is to play. Ask again after anything that may send a request, as
/// the answer can take the player off the table.
bool MyShot() {
    return !Main::commonCtrl->InLobby() && Main::tableCtrl->MyShot() && !TableScreen().balls.empty();
}

Ball& CueBall() {
    return *TableScreen().balls.front();
}

} // namespace

void CCommonCtrl::MouseDown(double x, double y) {
    m_pressInCueShop = game::CueChangerEx()->Covers(x, y);
    if (imCtrl->OverIM() || m_pressInCueShop || (m_connectBanner && m_connectBanner->Covers(x, y)))
        return;
    bMouseDown = true;

    gameSearch->MouseDown(x, y);
    imCtrl->MouseDown(x, y);
    if (chatEdit)
        chatEdit->MouseDown(x, y);
    if (sendEdit)
        sendEdit->MouseDown(x, y);
    playerList->MouseDown(x, y);

    if (InLobby()) {
        // The second invitation's buttons lie over the tabs.
        if (gatewayListTab && !bMouseOverDialog)
            gatewayListTab->MouseDown(x, y);
        if (communityTab && !bMouseOverDialog)
            communityTab->MouseDown(x, y);
        return;
    }

    screenDisplay->OnMouseDown(x, y);
    CShop& shop = *game::ShopDlg();
    m_pressOnShop = shop.bShow && shop._bMouseOver;
    if (shop.IsShowing() && !shop._bMouseOver)
        shop.Show(false);
    colorPicker->MouseDown();
    // A click on a dialog or on the shop must not play a shot.
    if (!Main::bFastMode && MyShot() && Main::mouseOverSpriteLayer == -1 && !m_pressOnShop)
        OfferPressToShot(x, y);
}

void CCommonCtrl::OfferPressToShot(double x, double y) {
    const Console& console = TableScreen();
    const bool onCueBall = game::BallMouseDown();
    switch (Main::g_bContrlType) {
    case Main::CONTROL_TYPE_PC_BASIC:
        if (onCueBall) {
            cueBallGrab = true;
            ProcessBallInHand();
        } else {
            console.mouseCtrl->MouseDown();
        }
        break;
    case Main::CONTROL_TYPE_PC_ADVANCE:
        if (console.cue->select == Cue::AIMING)
            ProcessBallInHand();
        else if (!onCueBall)
            console.mouseCtrl->MouseUp(x, y);
        break;
    case Main::CONTROL_TYPE_MOBILE:
        if (console.cue->select == Cue::AIM_CHOSEN)
            ProcessBallInHand();
        break;
    default:
        break;
    }
}

void CCommonCtrl::MouseMove(double x, double y) {
    if (imCtrl->OverIM())
        return;
    mouseX = x;
    mouseY = y;

    gameSearch->MouseMove(x, y);
    playerList->MouseMove(x, y); // First, for the aim leaves the cue alone over the list.
    if (MyShot()) {
        TableScreen().MouseMove(x, y);
        ProcessBallInHand();
        screenDisplay->MouseMove(x, y);
    }
    if (gatewayListTab)
        gatewayListTab->MouseMove(x, y);
    if (communityTab)
        communityTab->MouseMove(x, y);
    imCtrl->MouseMove(x, y);
    if (chatEdit)
        chatEdit->MouseMove(x, y);
    if (sendEdit)
        sendEdit->MouseMove(x, y);
}

void CCommonCtrl::MouseUp(double x, double y) {
    bMouseDown = false;
    const bool inCueShop = std::exchange(m_pressInCueShop, false), onShop = std::exchange(m_pressOnShop, false);

    ReleaseControl(x, y);
    if (chatEdit)
        chatEdit->MouseUp();
    if (sendEdit)
        sendEdit->MouseUp();

    if (Main::bFastMode || inCueShop || onShop || !MyShot())
        return;
    screenDisplay->MouseUp(x, y);
    TableScreen().MouseUp(x, y);
    if (Main::g_bContrlType != Main::CONTROL_TYPE_PC_ADVANCE)
        TableScreen().mouseCtrl->MouseUp(x, y);
}

void CCommonCtrl::ReleaseControl(double x, double y) {
    playerList->MouseUp();
    if (InLobby()) {
        friendsList->MouseUp();
        return;
    }
    const Console& console = TableScreen();
    game::BetDlg()->ReleaseMouse();
    console.powerBar->MouseUp();
    if (!MyShot())
        return;
    if (console.bBallInHand)
        CueBall().CueBallRelease();
    console.drawMiniCam->MouseUp(x, y);
}

void CCommonCtrl::MouseRightDown() {
    bMouseDownRight = true;
    if (!MyShot() || game::CueChangerEx()->Covers(mouseX, mouseY))
        return;
    const Console& console = TableScreen();
    if (console.cue->select == Cue::AIMING) {
        cueBallGrab = true;
        ProcessBallInHand();
    } else if (console.cue->select != Cue::STRUCK) {
        console.mouseCtrl->ResetClick();
        if (console.drawTable->tutorialCtrl)
            console.drawTable->tutorialCtrl->Update();
    }
}

void CCommonCtrl::MouseRightUp(double /*x*/, double /*y*/) {
    bMouseDownRight = false;
    if (MyShot())
        CueBall().CueBallRelease();
    // The turn may have run out while the button was held.
    cueBallGrab = false;
}

void CCommonCtrl::MouseWheel(int delta) {
    if (!InLobby() && !game::CueChangerEx()->Covers(mouseX, mouseY))
        TableScreen().mouseCtrl->MouseWheel(std::clamp(delta, -1, 1));
}

void CCommonCtrl::ProcessBallInHand() {
    if (!cueBallGrab || !TableScreen().bBallInHand)
        return;
    CueBall().SetPosition(ToInt(mouseX - game::OffsetX()), ToInt(mouseY - game::OffsetY()));
    CueBall().CueBallGrab();
}

} // namespace brisq
