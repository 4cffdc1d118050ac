#include "velmo/display/playerList/CPlayerListTable.h"

#include "Main.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/playerList/CPlayerListObj.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"

namespace brisq {

namespace {

constexpr double WIDTH = 300, MARGIN = 4, LINE_GAP = 2;

} // namespace

CPlayerListTable::CPlayerListTable() : bgSpr("greybox_mo2.png", 20, 20, 2) {
    bgSpr.AddToRender();
    Resize();
}

void CPlayerListTable::Resize() {
    _tblIdx = common::MyTableIdx();
    if (common::InLobby())
        bgSpr.SetPosition(lobby_ctrl::TableList()->m_width, lobby_ctrl::HeaderHeight());
    else
        bgSpr.SetPosition(Main::_tableWidth + game::OffsetX() - WIDTH, Main::_tableHeight);
    bgSpr.SetSize(WIDTH, Main::_screenHeight - bgSpr.y);
    UpdatePlayerList();
}

void CPlayerListTable::UpdatePlayerList() {
    Destroy();
    double top = bgSpr.y + MARGIN;
    for (const auto& row : common::PlayerList()->obj) {
        if (!row || row->m_tableIdx != _tblIdx)
            continue;
        _playerListObj.emplace_back(row->m_name, row->m_rating, row->m_bIsHost, bgSpr.x + MARGIN, top);
        if (top + CPlayerListTableObj::height > Main::_screenHeight)
            break;
        top += CPlayerListTableObj::height + LINE_GAP;
    }
}

} // namespace brisq
