#include "velmo/display/dialogs/CNoticeDlg.h"

#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/Server.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

#include <utility>

namespace brisq {
namespace {

constexpr double WIDTH = 400, HEIGHT = 160;

} // namespace

CNoticeDlg::CNoticeDlg(std::string_view text, int type, std::function<void()> close, int tblIdx, int seatIdx,
                       std::string extraText)
    : Dialog(WIDTH, HEIGHT, Main::gameScaleBaseY), _type(type), _tblIdx(tblIdx), _seatIdx(seatIdx),
      _extra_s(std::move(extraText)), m_close(std::move(close)) {
    AddCaption(text, 24, 10);
    const auto no = [this] { OnOptionNo(); };

    if (type == NOTICE) {
        const bool download = _extra_s == DOWNLOAD;
        const double width = download ? 140 : 90;
        AddButton(download ? DOWNLOAD : "Close", {(WIDTH - width) / 2, HEIGHT / 2, width, 50}, 28, no);
        return;
    }
    const auto yes = [this] { OnOptionYes(); };
    AddYesNo(HEIGHT / 2, yes, no);
    buttonMode = true;
    MakeDraggable();
    ReportPointer();
}

void CNoticeDlg::CoverWholly(bool whole) {
    const double scale = Main::gameScaleBaseY;
    graphics.Clear();
    if (whole)
        DrawBacking(WIDTH * scale, HEIGHT * scale, 1);
    else
        DrawBacking(WIDTH * scale, HEIGHT * scale);
}

void CNoticeDlg::OnOptionNo() {
    bClosed = true;
    m_close();
    if (_type == NOTICE && _extra_s == DOWNLOAD)
        common::ConnectCtrl()->GetUpdate();
}

void CNoticeDlg::OnOptionYes() {
    m_close();
    switch (_type) {
    case PUSH_SHOT:
        if (!common::InLobby())
            server::Send().SendServerPushShot(common::MyTableIdx());
        break;
    case OPPONENT_IN_PLAY:
        PutOpponentInPlay();
        break;
    case SHARE:
        common::ScreenDisplay()->SetFullScreen(false, false, false, true);
        break;
    case INVITE:
        AcceptInvitation();
        break;
    default:
        break;
    }
}

void CNoticeDlg::AcceptInvitation() {
    if (common::InLobby())
        server::Send().SendServerTableJoin(_tblIdx, _seatIdx);
    else if (Main::tableCtrl->GameStarted(_tblIdx))
        return;
    else if (_tblIdx == common::MyTableIdx())
        server::Send().SendServerTableSit(_seatIdx, _tblIdx, false);
    else
        game::ChangeTable(_tblIdx, _seatIdx);
}

} // namespace brisq
