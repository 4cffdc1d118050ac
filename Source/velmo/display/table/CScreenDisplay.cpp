#include "velmo/display/table/CScreenDisplay.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/comms/Server.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/awards/CLevel.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CFriendsList.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/ObstacleCourse.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/display3D/CRender3D.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/CChatField.h"
#include "velmo/gui/CSendField.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace brisq {
namespace {

constexpr double DEFAULT_TABLE_WIDTH = 744.6; ///< At scale factor 1.
constexpr double MAX_SOFTWARE_TABLE_WIDTH = 2048;
constexpr double TABLE_SHARE_OF_HEIGHT = 0.8;
constexpr double PLAYER_LIST_WIDTH = 300;
/// The chat beside the close-up, and its scroll bar.
constexpr double LEAST_CHAT_WIDTH = 200, CHAT_SCROLL_BAR_WIDTH = 39;
constexpr double LEAST_CLOSE_UP_SIDE = 150;
/// Over the table: the close-up's side, and its room above the table's bottom edge, at a height scale of 1.
constexpr double OVERLAID_CLOSE_UP_SIDE = 200, OVERLAID_CLOSE_UP_RAISE = 50;

} // namespace

CScreenDisplay::CScreenDisplay()
    : _fullScreenSpr("fullscreen.png", 39, 32, 5, "fullscreen_mo.png"), m_underCloseUp("greybox_mo.png", 20, 20, 2) {}

void CScreenDisplay::Resize() {
    if (game::Exists())
        game::DestroyCueChangeExDialog();
    CalculateDimensions();
    RunWaitingActions();
}

void CScreenDisplay::CalculateDimensions() {
    const Stage& stage = Stage::Current();
    if (stage.StageWidth() < 1 || stage.StageHeight() < 1)
        return;
    _screenWidth = stage.StageWidth();
    _screenHeight = stage.StageHeight();
    Main::UpdateScale();
    UpdateScreenSizes();
}

void CScreenDisplay::UpdateScreenSizes() {
    if (common::InLobby()) {
        AspectSetup();
        return;
    }
    // A shot that is being made must point the same way on the new table as on the old.
    Console& console = *game::TheConsole();
    const CVector aim = StageToTable(AimPoint()), chosenAim = StageToTable(console.cue->epos_orig);
    AspectSetup();
    ReSizeObjectsTable();
    SetAimPoint(TableToStage(aim));
    console.cue->epos_orig = TableToStage(chosenAim);
    console.RedrawAim();
}

void CScreenDisplay::AspectSetup() {
    _bFullScreenMode = Main::displayState != DisplayState::NORMAL;
    if (!_bFullScreenMode)
        common::IMCtrl()->SortIMPositions();
    if (!common::InLobby())
        _tableWidthToHeight = ObstacleCourse::transcHeightStd / ObstacleCourse::transcWidthStd;
    bOverlay = Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE;

    _tableViewWidth = FittingTableWidth();
    _tableViewHeight = _tableViewWidth * _tableWidthToHeight;
    scaleFactor = _tableViewWidth / DEFAULT_TABLE_WIDTH;
    if (game::Exists())
        game::SetOffset(common::InLobby() ? 0 : (_screenWidth - _tableViewWidth) / 2, 0);
    // In a window narrower than 4:3 the rails' buttons and names, laid out at the height scale, would run into one
    // another on the narrow table: there the height scale keeps to the table's width.
    double scaleY = _screenHeight / Main::baseGameHeight;
    if (!common::InLobby())
        scaleY = std::min(scaleY, _tableViewWidth / Main::baseGameWidth);
    Main::InitScreenSize(_screenWidth, _screenHeight, _tableViewWidth, _tableViewHeight, _bFullScreenMode, scaleFactor,
                         _screenWidth / Main::baseGameWidth, scaleY);
}

double CScreenDisplay::FittingTableWidth() const {
    double width = _screenWidth;
    if (!bOverlay) {
        width = std::min(width, _screenHeight * TABLE_SHARE_OF_HEIGHT / _tableWidthToHeight);
    } else if (const double room = _screenHeight - common::IMCtrl()->m_barHeight; width * _tableWidthToHeight > room) {
        const double inputHeight = common::SendEdit() ? common::SendEdit()->height : 0;
        width = std::max(room - inputHeight, 1.0) / _tableWidthToHeight;
    }
    return _bFullScreenMode && !Main::b3D_HW ? std::min(width, MAX_SOFTWARE_TABLE_WIDTH) : width;
}

void CScreenDisplay::ReSizeObjectsTable() {
    Console& console = *game::TheConsole();

    PlaceFullScreenIcon();
    game::SetMessageBusy(false); // An exit that waits for the window asks again if that is still full screen.
    console.drawTable->Resize();
    game::BetDlg()->MoveTo(120 * Main::gameScaleY, 0);
    // The list is laid out at its own size again, and a profile pop-up that stood by it enlarged goes with it.
    if (common::PlayerList()->bUpSized)
        common::DestroyListProfileDisp();
    common::PlayerList()->RemoveFromRender();
    common::PlayerList()->Init(PLAYER_LIST_WIDTH, _screenHeight - _tableViewHeight);
    game::SetupUpSize();
    game::Resize(_tableViewWidth, _tableViewHeight);
    const Rect closeUp = CloseUpBox();
    console.drawMiniCam->Init(closeUp.x, closeUp.y, closeUp.width, closeUp.height);
    FillUnderCloseUp(closeUp);
    LayOutChat();
    console.ReSize();
    if (CLevel* badge = game::MyLevel())
        badge->MoveTo((_tableViewWidth - badge->Width()) / 2, _tableViewHeight - badge->Height() - Main::gameScaleY);
    common::RakeItInDlgResize();
    if (Main::b3D)
        console.render3D->UpdateDisplaySize(_tableViewWidth, _tableViewHeight);
    // Last, since its pop-ups stand by the table's parts.
    common::Resize();
}

Rect CScreenDisplay::CloseUpBox() const {
    const Point origin = TableOrigin();
    if (bOverlay) {
        const double side = OVERLAID_CLOSE_UP_SIDE * Main::gameScaleY;
        return {origin.x + (_tableViewWidth - side) / 2,
                origin.y + _tableViewHeight - side - OVERLAID_CLOSE_UP_RAISE * Main::gameScaleY, side, side};
    }
    // The close-up fills the room under the table, but in a tall window that room is deeper than the chat beside
    // it is wide.
    const double besideChat = _tableViewWidth - PLAYER_LIST_WIDTH - CHAT_SCROLL_BAR_WIDTH - LEAST_CHAT_WIDTH;
    const double side = std::min(_screenHeight - _tableViewHeight, std::max(besideChat, LEAST_CLOSE_UP_SIDE));
    return {origin.x, origin.y + _tableViewHeight, side, side};
}

void CScreenDisplay::FillUnderCloseUp(const Rect& closeUp) {
    // In a window tall for its width the close-up is as wide as the chat beside it leaves, and not as deep as the
    // room under the table: the chat's backdrop carries on under it to the window's bottom, rather than the bare
    // stage showing there.
    const double below = _screenHeight - closeUp.Bottom();
    if (bOverlay || below < 1) {
        m_underCloseUp.RemoveFromRender();
        return;
    }
    m_underCloseUp.SetSize(closeUp.width, below);
    m_underCloseUp.SetPosition(closeUp.x, closeUp.Bottom());
    m_underCloseUp.AddToRender();
}

void CScreenDisplay::LayOutChat() {
    Main::_bOverlayChatMode = bOverlay;
    if (common::ChatEdit())
        common::ChatEdit()->Resize();
    if (CSendField* input = common::SendEdit()) {
        input->Resize();
        common::ColorPicker()->MoveTo(input->x + input->width, input->y);
    }
    common::ColorPicker()->visible = !bOverlay;

    CIMCtrl& conversations = *common::IMCtrl();
    conversations.x = TableOrigin().x + game::TheConsole()->drawMiniCam->GetMiniCamWidthAtChat();
    const double inputHeight = common::SendEdit() ? common::SendEdit()->height : 0;
    conversations.y = bOverlay ? _tableViewHeight + inputHeight : _screenHeight - conversations.m_barHeight;
    conversations.Resize();
    common::FriendsList()->MoveTo(0, _screenHeight - CFriendsList::m_height);
}

// Full screen.

void CScreenDisplay::ShowFullScreenIcon(bool show) {
    _fullScreenSpr.SetDrawn(show && Main::PLATFORM == "BRISQ");
    if (!show)
        newFeature.Hide();
}

void CScreenDisplay::PlaceFullScreenIcon() {
    const double scale = Main::gameScaleY;
    _fullScreenSpr.SetScale(1.1 * scale, 1.1 * scale);
    _fullScreenSpr.SetExtraRadius(Main::bMobile ? 20 * scale : 0);
    _fullScreenSpr.SetPosition(TableOrigin().x + _tableViewWidth - _fullScreenSpr.width - 100 * scale, 0);
    if (_fullScreenSpr.IsDrawn())
        newFeature.ShowOn(_fullScreenSpr);
}

void CScreenDisplay::SetFullScreen(bool on, bool exitTable, bool inviteAll, bool share) {
    _bExitTableOnSizeChange = exitTable;
    _bInviteFriendsOnSizeChange = inviteAll;
    _bShareOnSizeChange = share;
    const DisplayState wanted = on ? DisplayState::FULL_SCREEN : DisplayState::NORMAL;
    if (std::exchange(Main::displayState, wanted) != wanted)
        Main::RequestDisplayState(wanted);
}

void CScreenDisplay::ToggleFullScreen() {
    const bool windowed = Main::displayState == DisplayState::NORMAL;
    Main::displayState = windowed ? DisplayState::FULL_SCREEN : DisplayState::NORMAL;
    Main::RequestDisplayState(Main::displayState);
}

void CScreenDisplay::OnFullScreenClick() {
    ToggleFullScreen();
    newFeature.MarkSeen();
}

void CScreenDisplay::RunWaitingActions() {
    if (std::exchange(_bExitTableOnSizeChange, false))
        server::Send().SendServerTableExit();
    if (std::exchange(_bInviteFriendsOnSizeChange, false))
        ExternalInterface::Call("Invite", {std::string("all")});
    if (std::exchange(_bShareOnSizeChange, false) && Main::EXTERNAL_INTERFACE)
        PostShare();
}

void CScreenDisplay::PostShare() {
    const auto post = [](std::string title, std::string message) {
        ExternalInterface::Call("FBShare", {std::move(title), std::move(message), Main::settings.screenshotPicture});
    };
    switch (std::exchange(_shareType, SHARE_NONE)) {
    case SHARE_NONE:
        break;
    case SHARE_WIN_STREAK:
        post("Highest High Break!", fmt::format("Well Done, you set a new best Win Streak + {}", _shareData));
        break;
    case SHARE_BREAK_AND_STREAK:
        post("High Break & Highest Win Streak!",
             fmt::format("Amazing Shooting! You just made a High Break and improved your best Win Streak +{}",
                         _shareData));
        break;
    case SHARE_HIGH_BREAK:
        post("High Break!", "Well Done! You just High Break the table!");
        break;
    case SHARE_LEVEL_UP:
        post("Level Up!", fmt::format("Congratulations! You have reached level {} on Brisq Snooker", _shareData));
        break;
    }
}

} // namespace brisq
