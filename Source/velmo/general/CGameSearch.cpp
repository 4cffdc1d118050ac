#include "velmo/general/CGameSearch.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/adverts/CDailyRunoutsBoard.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/hud/DrawSnookerStats.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace brisq {

namespace {

enum SearchStatus { IDLE, SEARCHING };

constexpr int LAYER = 7;
constexpr int FRAMES_PER_SECOND = 60, MOST_DOTS = 3, ROUNDS_PER_REQUEST = 3;
constexpr double WIDTH = 165, HEIGHT = 30, LOBBY_RIGHT_ROOM = 190;
constexpr double TABLE_LEFT = 370, TABLE_GAP = 10; ///< At scale 1.
constexpr Point LABEL_INSET{10, 4};
constexpr double LABEL_EDGE = 1; ///< Least pixels between the label's letters and the banner's lower edge.

int& MyStatus() {
    return server::Registry().Me().searchGameStatus;
}

std::string SearchText(int dots) {
    return "Finding Game" + std::string(dots, '.');
}

/// Where on the top rail a banner of this size stands at the table. 370 in from the table's left it would lie over
/// CUE, whose row starts at 260, and over the Challenge button beside the row, at every window size: it stands
/// instead just right of what the rail carries from there, the row of buttons, the Challenge button, the top middle
/// pocket and the "Next Ball:" strip.
double TableBannerLeft(double width, double height) {
    const Console& console = *game::TheConsole();
    const double scale = Main::gameScaleY;
    std::vector<Rect> taken = {DrawTable::TopMiddlePocket()};
    if (game::CreatedRenderEngine())
        taken.push_back(
            {game::ButtonRowLeft(), 0, game::ButtonRowRight() - game::ButtonRowLeft(), game::ButtonRowHeight()});
    if (console.gameButtons)
        if (const CRenderSprite& challenge = console.gameButtons->gameChallengeRSprite; challenge.IsDrawn())
            taken.push_back({challenge.x, challenge.y, challenge.width, challenge.height});
    if (console.drawTable && console.drawTable->drawSnookerStats)
        taken.push_back(console.drawTable->drawSnookerStats->Bounds());
    Rect place{TABLE_LEFT * scale + game::OffsetX(), 0, width, height};
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& thing : taken)
            if (place.Intersects(thing)) {
                place.x = thing.Right() + TABLE_GAP * scale;
                moved = true;
            }
    }
    return place.x;
}

} // namespace

CGameSearch::CGameSearch()
    : background("chatbg.png", 20, 20, LAYER), cross("cross.png", 44, 44, LAYER, "cross_mo.png"),
      m_width(WIDTH * Main::gameScaleY) {}

void CGameSearch::StartSearch() {
    Destroy();
    SizeBanner(1);
    Resize();
    background.AddToRender();
    cross.AddToRender();

    MyStatus() = SEARCHING;
    bTimerOn = true;
    m_statusSent = false;
    frames = FRAMES_PER_SECOND;
}

void CGameSearch::StopSearch() {
    Destroy();
    MyStatus() = IDLE;
    bTimerOn = false;
    server::Send().SendServerSearchStatus(IDLE);
    if (const auto& buttons = game::TheConsole()->gameButtons)
        buttons->ShowGameSearch(true);
}

void CGameSearch::Process() {
    if (bTimerOn && ++frames >= FRAMES_PER_SECOND) {
        frames = 0;
        OnOneSecondTimer();
    }
}

void CGameSearch::OnOneSecondTimer() {
    searchcycle = (searchcycle + 1) % (MOST_DOTS + 1);
    if (MyStatus() != IDLE && MyStatus() != SEARCHING)
        return;
    SearchInfoText.Create(SearchText(searchcycle), background.x + LABEL_INSET.x * m_labelScale,
                          background.y + m_labelTop, LAYER + 1, ALIGN_LEFT, -1, m_labelScale, m_labelScale);
    if (searchcycle != MOST_DOTS)
        return;
    if (!std::exchange(m_statusSent, true))
        server::Send().SendServerSearchStatus(SEARCHING);
    checkServer = (checkServer + 1) % ROUNDS_PER_REQUEST;
    if (checkServer == 0)
        server::Send().SendServerFindGame();
}

void CGameSearch::SizeBanner(double share) {
    // In the lobby the banner lies on the header, which grows with the window's width: in a window narrow for its
    // height it takes the header's scale, as the header's board and tabs do, rather than cover most of the header.
    const double scale = common::InLobby() ? lobby_ctrl::HeaderScale() : Main::gameScaleY;
    const double height = HEIGHT * scale * share;
    // The width is that of the window the game started in, while the cross grows with this one: in a window grown
    // since, the banner grows too, just enough to keep the cross off the dots. Where the header's or the table's
    // scale is less than that window's, the banner takes that scale, as the buttons beside it do: on the top rail of
    // a table that a tall window keeps narrow it would reach over the buttons at the rail's right end.
    const double width = std::min(m_width, WIDTH * scale) * share;
    const CRenderText label(SearchText(MOST_DOTS), 0, 0, 1, 1, LAYER + 1, ALIGN_LEFT, FONT_SET_SMALL);
    // The label keeps its size, unless the banner is too low for its letters: then it is drawn as much smaller.
    const double inkBottom = label.InkRows().second;
    m_labelScale = inkBottom > 0 ? std::min(1.0, height / (LABEL_INSET.y + inkBottom + 1)) : 1;
    // The inset puts the descenders near the banner's lower edge: where they would come within an edge of it, the
    // label stands higher, by whole pixels as its letters are drawn.
    m_labelTop = LABEL_INSET.y * m_labelScale;
    if (const double over = m_labelTop + inkBottom * m_labelScale - (height - LABEL_EDGE); over > 0)
        m_labelTop -= std::ceil(over);
    background.SetSize(std::max(width, (LABEL_INSET.x + label.tw) * m_labelScale + height), height);
    cross.SetSize(height, height);
}

void CGameSearch::Resize() {
    if (common::InLobby()) {
        // The header grows with the window's width, and "Weekly Ranks" above the banner with its height: in a window
        // low for its width the button comes down over the banner and its cross, which then stand left of it. In a
        // small window the tournament box reaches that far, and its Tourney Room button with it, or the lobby's name
        // reaches up to the banner: there the banner stands under Weekly Ranks and before the name, on the header's
        // lower edge, drawn as much smaller as the room there needs.
        const CButtonRender* ranks = lobby_ctrl::WeeklyRanksButton();
        const Rect button = ranks && ranks->IsShown() ? Rect{ranks->x, ranks->y, ranks->width, ranks->height} : Rect{};
        const CDailyRunoutsBoard& board = *lobby_ctrl::DailyRunoutsBoard();
        const Rect box = board.TourneyBoxArea(), name = board.LobbyNameArea();
        const auto clear = [&](const Rect& place) {
            return !place.Intersects(button) && !place.Intersects(box) && !place.Intersects(name);
        };
        SizeBanner(1);
        Rect place{Main::_screenWidth - LOBBY_RIGHT_ROOM, lobby_ctrl::HeaderHeight() - 55 * lobby_ctrl::HeaderScale(),
                   background.width, background.height};
        if (!button.Empty() && place.Intersects(button))
            place.x = button.x - place.width;
        if (!clear(place) && !button.Empty()) {
            constexpr double NAME_GAP = 4;
            const double top = button.Bottom() + 1, room = std::trunc(lobby_ctrl::HeaderHeight()) - top;
            if (room < background.height)
                SizeBanner(std::max(room, 1.0) / background.height);
            place = {std::min(button.Right(), name.x - NAME_GAP) - background.width, top, background.width,
                     background.height};
        }
        background.SetPosition(place.x, place.y);
    } else {
        // Sized again for this window, as in the lobby: a banner kept from a larger window would stand taller than
        // the rail's buttons and reach over the full-screen button at its right end.
        SizeBanner(1);
        background.SetPosition(TableBannerLeft(background.width, background.height), 0);
    }
    cross.SetPosition(background.x + background.width - cross.width, background.y);
    // The label takes the size that the banner now gives it at once, not at the next dot.
    SearchInfoText.SetScale(m_labelScale, m_labelScale);
    SearchInfoText.SetPosition(background.x + LABEL_INSET.x * m_labelScale, background.y + m_labelTop);
}

void CGameSearch::Destroy() {
    background.RemoveFromRender();
    cross.RemoveFromRender();
    SearchInfoText.Destroy();
}

void CGameSearch::MouseDown(double px, double py) {
    if (cross.MouseDown(px, py))
        OnCrossClick();
}

void CGameSearch::MouseMove(double px, double py) {
    cross.MouseMove(px, py);
}

bool CGameSearch::Covers(double px, double py) const {
    return background.IsDrawn() &&
           Rect{background.x, background.y, background.width, background.height}.Contains(px, py);
}

void CGameSearch::OnCrossClick() {
    StopSearch();
    if (CLobbyProfileDisp* panel = lobby_ctrl::ProfileDisp())
        panel->ShowGameSearch(true);
}

} // namespace brisq
