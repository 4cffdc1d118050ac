#include "velmo/general/CGameSearch.h"

#include "Main.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"

#include <algorithm>
#include <string>
#include <utility>

namespace brisq {

namespace {

enum SearchStatus { IDLE, SEARCHING };

constexpr int LAYER = 7;
constexpr int FRAMES_PER_SECOND = 60, MOST_DOTS = 3, ROUNDS_PER_REQUEST = 3;
constexpr double WIDTH = 165, HEIGHT = 30, LOBBY_RIGHT_ROOM = 190;
constexpr Point LABEL_INSET{10, 4};

int& MyStatus() {
    return Main::clientShell->m_users.Me().searchGameStatus;
}

std::string SearchText(int dots) {
    return "Finding Game" + std::string(dots, '.');
}

} // namespace

CGameSearch::CGameSearch()
    : background("chatbg.png", 20, 20, LAYER), cross("cross.png", 44, 44, LAYER, "cross_mo.png"),
      m_width(WIDTH * Main::gameScaleY) {}

void CGameSearch::StartSearch() {
    Destroy();
    const double height = HEIGHT * Main::gameScaleY;
    // The width is that of the window the game started in, while the cross grows with this one: in a window grown
    // since, the banner grows too, just enough to keep the cross off the dots.
    const double label = CRenderText(SearchText(MOST_DOTS), 0, 0, 1, 1, LAYER + 1, ALIGN_LEFT, FONT_SET_SMALL).tw;
    background.SetSize(std::max(m_width, LABEL_INSET.x + label + height), height);
    cross.SetSize(height, height);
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
    Main::clientShell->SendServerSearchStatus(IDLE);
    if (const auto& buttons = Main::gameCtrl->console->gameButtons)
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
    SearchInfoText.Create(SearchText(searchcycle), background.x + LABEL_INSET.x, background.y + LABEL_INSET.y,
                          LAYER + 1);
    if (searchcycle != MOST_DOTS)
        return;
    if (!std::exchange(m_statusSent, true))
        Main::clientShell->SendServerSearchStatus(SEARCHING);
    checkServer = (checkServer + 1) % ROUNDS_PER_REQUEST;
    if (checkServer == 0)
        Main::clientShell->SendServerFindGame();
}

void CGameSearch::Resize() {
    if (Main::commonCtrl->InLobby()) {
        Rect place{Main::_screenWidth - LOBBY_RIGHT_ROOM, Main::lobbyCtrl->GetHeaderHeight() - 55 * Main::gameScaleY,
                   background.width, background.height};
        // The header grows with the window's width, and "Weekly Ranks" above the banner with its height: in a window
        // low for its width the button comes down over the banner and its cross, which then stand left of it.
        const CButtonRender* ranks = Main::lobbyCtrl->WeeklyRanksButton();
        if (ranks && ranks->IsShown() && place.Intersects({ranks->x, ranks->y, ranks->width, ranks->height}))
            place.x = ranks->x - place.width;
        background.SetPosition(place.x, place.y);
    } else {
        background.SetPosition(370 * Main::gameScaleY + Main::gameCtrl->x, 0);
    }
    cross.SetPosition(background.x + background.width - cross.width, background.y);
    SearchInfoText.SetPosition(background.x + LABEL_INSET.x, background.y + LABEL_INSET.y);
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
    if (const auto& panel = Main::lobbyCtrl->lobbyProfileDisp)
        panel->ShowGameSearch(true);
}

} // namespace brisq
