#pragma once

#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CGameCtrl.h"

#include <algorithm>
#include <vector>

namespace brisq::test {

/// Where the table's stacked buttons, Start to Find Match, are on screen; none when the table shows none.
inline std::vector<Rect> GameButtonTiles() {
    std::vector<Rect> tiles;
    if (CGameButtons* buttons = Main::gameCtrl->console->gameButtons.get())
        for (const CRenderSprite* button : {&buttons->gameStartRSprite, &buttons->gamePracticeRSprite,
                                            &buttons->gameHowToPlayRSprite, &buttons->gameSearchRSprite})
            if (button->IsDrawn())
                tiles.push_back({button->x, button->y, button->width, button->height});
    return tiles;
}

/// Whether a pop-up hides a part of any of them: a whole pixel or more, since a sliver of a tile's edge shows nothing.
inline bool HidesAGameButton(const Rect& popUp) {
    for (const Rect& tile : GameButtonTiles()) {
        const double across = std::min(popUp.Right(), tile.Right()) - std::max(popUp.x, tile.x);
        const double down = std::min(popUp.Bottom(), tile.Bottom()) - std::max(popUp.y, tile.y);
        if (across >= 1 && down >= 1)
            return true;
    }
    return false;
}

} // namespace brisq::test
