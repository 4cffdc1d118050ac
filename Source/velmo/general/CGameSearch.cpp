#include "velmo/general/CGameSearch.h"

#include "Main.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"

#include <utility>

namespace brisq {

namespace {

enum SearchStatus { IDLE, SEARCHING };

constexpr int LAYER = 7;
constexpr int FRAMES_PER_SECOND = 60, MOST_DOTS = 3, ROUNDS_PER_REQUEST = 3;
constexpr double LABEL_ROOM = 140;
constexpr Point LABEL_INSET{10, 4};

int& MyStatus() {
    return Main::clientShell->m_users.Me().searchGameStatus;
}

} // namespace

CGameSearch::CGameSearch()
    : background("chatbg.png", 20, 20, LAYER), cross("cross.png", 44, 44, LAYER, "cross_mo.png") {}

void CGameSearch::StartSearch() {
    Destroy();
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
    SearchInfoText.Create("Finding Game" + std::string(searchcycle, '.'), background.x + LABEL_INSET.x,
                          background.y + LABEL_INSET.y, LAYER + 1);
    if (searchcycle != MOST_DOTS)
        return;
    if (!std::exchange(m_statusSent, true))
        Main::clientShell->SendServerSearchStatus(SEARCHING);
    checkServer = (checkServer + 1) % ROUNDS_PER_REQUEST;
    if (checkServer == 0)
        Main::clientShell->SendServerFindGame();
}

void CGameSearch::Resize() {
    const double height = 30 * Main::gameScaleY;
    background.SetSize(LABEL_ROOM + height, height);
    cross.SetSize(height, height);
    if (Main::commonCtrl->InLobby())
        background.SetPosition(Main::_screenWidth - background.width - 6,
                               Main::lobbyCtrl->GetHeaderHeight() - 55 * Main::gameScaleY);
    else
        background.SetPosition(370 * Main::gameScaleY + Main::gameCtrl->x, 0);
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
