#include "velmo/display/hud/CGameButtons.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

#include <algorithm>
#include <string>
#include <utility>

namespace brisq {
namespace {

constexpr int TOUGH_TABLE = 14;     ///< The game type of the daily challenge.
constexpr double CHALLENGE_GAP = 5; ///< From the row of SHOP and CUE where it must stand beside it, at scale 1.

CRenderSprite Button(const std::string& name, bool canBeOff = true) {
    return {name + ".png", 279, 60, 6, name + "_mo.png", canBeOff ? name + "_off.png" : ""};
}

/// Whether a dialog has the pointer.
bool Blocked() {
    const CListProfileDisp* profile = common::ListProfileDisp();
    const CShop& shop = *game::ShopDlg();
    return (profile && profile->bMouseOver) || (shop.bShow && shop._bMouseOver) || game::BetDlg()->_betSetDlg ||
           game::SetupDlgShown();
}

void RequestPractice(bool challenge) {
    const CTable* table = Main::tableCtrl->ShownTable();
    if (!table || table->practice != 0)
        return;
    const int tableIdx = common::MyTableIdx();
    if (table->IsEmpty())
        server::Send().SendServerTableSit(0, tableIdx);
    server::Send().SendServerPractice(tableIdx, true, challenge, challenge ? TOUGH_TABLE : -1);
}

} // namespace

CGameButtons::CGameButtons()
    : gameStartRSprite(Button("gamestartbtn")), gamePracticeRSprite(Button("gamepracticebtn")),
      gameHowToPlayRSprite(Button("gamehowtoplaybtn", false)), gameSearchRSprite(Button("findmatchbtn")),
      gameChallengeRSprite(Button("challengebtn")) {
    for (CRenderSprite* button : Buttons())
        button->AddToRender();
    Layout(10);
    gameStartRSprite.SetOn(false);
}

std::array<CRenderSprite*, 5> CGameButtons::Buttons() {
    return {&gameStartRSprite, &gamePracticeRSprite, &gameHowToPlayRSprite, &gameSearchRSprite, &gameChallengeRSprite};
}

void CGameButtons::Destroy() {
    for (CRenderSprite* button : Buttons())
        button->RemoveFromRender();
}

void CGameButtons::Resize() {
    if (!Main::TOURNEY_LOBBY)
        Layout(15);
}

void CGameButtons::Layout(double gap) {
    const double scale = Main::gameScaleY, centre = Main::stageWidth / 2;
    const std::pair<CRenderSprite*, double> stack[] = {
        {&gameStartRSprite, 1}, {&gamePracticeRSprite, 0.9}, {&gameHowToPlayRSprite, 0.85}, {&gameSearchRSprite, 1}};
    double height = -gap * scale;
    for (const auto& [button, size] : stack) {
        button->SetScale(size * scale, size * scale);
        height += button->height + gap * scale;
    }
    // A fifth of the way down a tall stage lies too low on a table that the stage's width keeps short: the stack
    // rises until it clears the table's messages.
    double top = std::min(0.2 * Main::stageHeight, game::TextLinesTop() - height);
    for (const auto& [button, size] : stack) {
        button->SetPosition(centre - button->width / 2, top);
        top += button->height + gap * scale;
    }

    gameChallengeRSprite.SetScale(0.4 * scale, 0.4 * scale);
    // In a window narrow for its height the row of SHOP and CUE reaches past this place: the button then stands just
    // beside the row, and where the top middle pocket leaves too little room for it there, it narrows, in proportion
    // and about the rail's line, to end where its place ends or where the pocket's hole begins.
    const double fullHeight = gameChallengeRSprite.height;
    const double place = centre - gameChallengeRSprite.width - 20 * Main::gameScaleX;
    const double left = std::max(place, game::ButtonRowRight() + CHALLENGE_GAP * Main::gameScaleY);
    const double right = std::min(centre - 20 * Main::gameScaleX, DrawTable::TopMiddlePocket().x);
    if (right - left < gameChallengeRSprite.width) {
        const double fit = 0.4 * scale * std::max(right - left, 0.0) / gameChallengeRSprite.width;
        gameChallengeRSprite.SetScale(fit, fit);
    }
    gameChallengeRSprite.SetPosition(left, 2 + (fullHeight - gameChallengeRSprite.height) / 2);
}

Rect CGameButtons::StackBounds() const {
    Rect bounds;
    for (const CRenderSprite* button :
         {&gameStartRSprite, &gamePracticeRSprite, &gameHowToPlayRSprite, &gameSearchRSprite})
        if (button->IsDrawn())
            bounds = bounds.Union({button->x, button->y, button->width, button->height});
    return bounds;
}

bool CGameButtons::MouseDown(double x, double y) {
    if (Blocked())
        return true;

    if (gameStartRSprite.MouseDown(x, y))
        OnGameStartClick();
    else if (gamePracticeRSprite.MouseDown(x, y))
        OnGamePracticeClick();
    else if (gameSearchRSprite.MouseDown(x, y))
        OnGameSearchClick();
    else if (gameChallengeRSprite.MouseDown(x, y))
        OnGameChallengeClick();
    else // How to Play takes the press, and has nothing to open.
        return gameHowToPlayRSprite.MouseDown(x, y);
    return true;
}

void CGameButtons::MouseMove(double x, double y) {
    if (Blocked())
        return;
    for (CRenderSprite* button : Buttons())
        button->MouseMove(x, y);
}

void CGameButtons::OnGameStartClick() {
    game::OnTableStartPressed();
}

void CGameButtons::OnGamePracticeClick() {
    RequestPractice(false);
}

void CGameButtons::OnGameChallengeClick() {
    RequestPractice(true);
}

void CGameButtons::OnGameOptionsClick() {
    game::OnTableSetupPressed();
}

void CGameButtons::OnGameSearchClick() {
    ShowGameSearch(false);
    common::StartGameSearch();
}

void CGameButtons::ShowGameSearch(bool show) {
    if (Main::TOURNEY_LOBBY)
        return;
    const CTable* table = Main::tableCtrl->ShownTable();
    gameSearchRSprite.SetOn(show && !(table && table->IsFull()));
}

void CGameButtons::UpdateButtons() {
    const CTable* table = Main::tableCtrl->ShownTable();
    if (!table)
        return;
    const User& me = server::Registry().Me();
    if (!CTableCtrl::IsSeat(me.seatIdx)) {
        game::TheConsole()->DestroyButtonsDlg();
        return;
    }

    ShowGameSearch(me.searchGameStatus != 1);
    const bool pressed = table->bPressedStart[me.seatIdx];
    gameStartRSprite.SetOn(!pressed && table->IsFull() && Main::STARTBUTTON_ENALBLED && table->practice == 0);
    if (pressed)
        return;
    if (table->IsFull())
        gameSearchRSprite.SetOn(false);
    if (Main::TOURNEY_LOBBY)
        return;

    const bool alone = !table->SeatUid(1 - me.seatIdx);
    gamePracticeRSprite.SetOn(alone);
    gameChallengeRSprite.SetDrawn(alone);
}

} // namespace brisq
