#pragma once

#include "velmo/display/playerList/CPlayerListTableObj.h"
#include "velmo/display/render/CRenderSprite.h"

#include <deque>

namespace brisq {

/// A compact roster of the users at the player's table, or at none in the lobby. No screen shows it at present; put
/// one into the common controller's `playerListTable` and the player list keeps it current.
class CPlayerListTable {
public:
    CPlayerListTable();

    /// Takes the table and its place from the current screen.
    void Resize();
    void UpdatePlayerList();
    /// Removes the lines. The background goes with the roster itself.
    void Destroy() { _playerListObj.clear(); }

private:
    CRenderSprite bgSpr;
    std::deque<CPlayerListTableObj> _playerListObj;
    int _tblIdx = -1;
};

} // namespace brisq
