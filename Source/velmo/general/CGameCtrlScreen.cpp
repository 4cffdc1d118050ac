// The table screen's own controls: the player's requests, the top row of buttons, the dialogs that they open, and
// the texts on the table.

#include "velmo/general/CGameCtrl.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/playerList/CListTab.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/gui/ChatLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisq {
namespace {

constexpr int TABLE_TEXT_LAYER = 5;
constexpr int BUTTON_FONT_SIZE = 14;
constexpr double SHOP_WIDTH = 68, CUE_WIDTH = 58, UNDO_WIDTH = 58; ///< At scale 1.
constexpr double BUTTON_GAP = 30;                                  ///< At scale 1.
constexpr double PROMPT_SCALE = 1.3;                               ///< The largest that the table's lines are drawn at.

/// From the main line's top to the second line's, the least that keeps the letters of two lines of the largest size
/// apart: a capital's top a pixel below a descender.
double LinePitch() {
    if (!Main::renderEngine)
        return 0;
    const CRenderText sample("Hg", 0, 0, PROMPT_SCALE, PROMPT_SCALE, TABLE_TEXT_LAYER, ALIGN_LEFT, FONT_SET_SMALL);
    const auto [top, bottom] = sample.InkRows();
    return std::ceil(bottom - top + 1);
}

const Users& AllUsers() {
    return server::Registry();
}

/// What a full table is waiting for; empty once both have pressed Start.
std::string StartPrompt(const CTable& table, int seatIdx) {
    if (!CTableCtrl::IsSeat(seatIdx))
        return "Waiting for player(s) to Click 'Start'";
    const int opponent = 1 - seatIdx;
    if (!table.bPressedStart[seatIdx])
        return table.bPressedStart[opponent] ? "Opponent is waiting for you to Click 'Start' to begin game"
                                             : "Click 'Start' to begin game";
    if (table.bPressedStart[opponent])
        return {};
    return "Waiting for " + AllUsers().GetUserFromUID(table.SeatUid(opponent)) + " to Click 'Start'";
}

} // namespace

void CGameCtrl::OnTableStartPressed() {
    const User& me = AllUsers().Me();
    if (me.seatIdx != -1 && !Main::commonCtrl->InLobby())
        server::Send().SendServerStartPressed(me.seatIdx, me.tableIdx, 1);
}

void CGameCtrl::OnTableExitPressed() {
    CScreenDisplay& display = *Main::commonCtrl->screenDisplay;
    if (display._bFullScreenMode)
        display.SetFullScreen(false, true);
    else
        server::Send().SendServerTableExit();
}

void CGameCtrl::OnTableStandPressed() {
    const User& me = AllUsers().Me();
    server::Send().SendServerTableStand(me.seatIdx, me.tableIdx);
}

void CGameCtrl::OnTableConcede() {
    const User& me = AllUsers().Me();
    if (me.seatIdx != -1 && me.tableIdx != -1)
        server::Send().SendServerConcedePressed(me.seatIdx, me.tableIdx);
}

void CGameCtrl::OnTableSetupPressed() {
    const CTable* table = Main::tableCtrl->ShownTable();
    if (!table)
        return;
    PlaceSetupDlg();
    ShowSetupDlg(true);
    tableSetupDlg->SetActive(Main::tableCtrl->CheckHostOurself() && !table->BothPressedStart());
    tableSetupDlg->Refresh();
}

void CGameCtrl::PlaceSetupDlg() {
    // The dialog is sized by the stage's height, so a window narrow for its height has it drawn smaller, to keep its
    // sides and its OK inside.
    const Rect size = tableSetupDlg->LocalBounds();
    const Rect belowTop{0, m_setupDlgTop.y, Main::_screenWidth, Main::_screenHeight - m_setupDlgTop.y};
    tableSetupDlg->SetScale(ScaleToFit(size, belowTop, 1));
    tableSetupDlg->MoveTo(m_setupDlgTop.x - tableSetupDlg->Width() / 2, m_setupDlgTop.y);
}

void CGameCtrl::LayOutSheetsAgain() {
    if (tableSetupDlg->madeOnStage != Point{Main::_screenWidth, Main::_screenHeight}) {
        const bool shown = bAddedSetupDlg;
        ShowSetupDlg(false);
        auto laidOut = std::make_shared<CTableSetup>();
        laidOut->visible = false;
        laidOut->TakeOver(*tableSetupDlg);
        auto old = std::exchange(tableSetupDlg, std::move(laidOut));
        Retire(old);
        ShowSetupDlg(shown);
    }
    if (shopDlg->LaidOutForAnotherStage()) {
        auto old = std::exchange(shopDlg, shopDlg->LaidOutAgain());
        Retire(old);
    }
}

void CGameCtrl::ShowSetupDlg(bool show) {
    if (show == bAddedSetupDlg)
        return;
    bAddedSetupDlg = tableSetupDlg->visible = show;
    if (show) {
        tableSetupDlg->AddEventListeners();
        Main::commonCtrl->popUps.Raise(tableSetupDlg);
    } else {
        tableSetupDlg->RemoveEventListeners();
        tableSetupDlg->RemoveFromParent();
    }
}

void CGameCtrl::ShowShop(bool show) {
    if (show && !AllUsers().HasAccess(0, shopDlg->access_level))
        return;
    if (show)
        Main::commonCtrl->popUps.Raise(shopDlg);
    shopDlg->Show(show);
    if (!show)
        shopDlg->RemoveFromParent();
}

void CGameCtrl::ShopButtonClick() {
    if (AllUsers().Guest(AllUsers().Me().uid))
        ChatLine("You must be logged in with an account to use Shop!", "119911");
    else
        ShowShop(!shopDlg->IsShowing());
}

void CGameCtrl::ShowUndoButton(bool show) {
    if (!undoButton)
        return;
    undoButton->Show(show);
    if (show)
        undoButton->SetActive(AllUsers().MemberOrStarterPack());
}

void CGameCtrl::UndoButtonClick() {
    const int tableIdx = Main::commonCtrl->myTableIdx;
    if (AllUsers().MemberOrStarterPack())
        server::Send().SendServerPlayerTurn(tableIdx, Main::tableCtrl->GetTurn(tableIdx), false, true);
    else
        ChatLine("You must me a Member or have the Starter Pack to use this feature!", "11991");
}

void CGameCtrl::CreateCueChangerEx() {
    if (cueChangerEx->bCreated)
        return;
    cueChangerEx->Create();
    cueChangerEx->MoveTo(x, y);
    Main::commonCtrl->popUps.Raise(cueChangerEx);
    CCommonCtrl::KeepInWindow(*cueChangerEx);
}

void CGameCtrl::DestroyCueChangeExDialog() {
    if (!cueChangerEx->bCreated)
        return;
    cueChangerEx->RemoveFromParent();
    cueChangerEx->Destroy();
}

void CGameCtrl::CreateButtons() {
    const auto make = [](const char* label, double width) {
        return std::make_unique<CButtonRender>(label, width * Main::gameScaleY, ButtonRowHeight(), BUTTON_FONT_SIZE);
    };
    shopButton = make("SHOP", SHOP_WIDTH);
    cueChangerExButton = make("CUE", CUE_WIDTH);
    undoButton = make("UNDO", UNDO_WIDTH);
    undoButton->Show(false);
    LayOutButtons();
}

void CGameCtrl::LayOutButtons() {
    double left = ButtonRowLeft();
    const double gap = ButtonGap();
    const auto place = [&](CButtonRender& button, double width) {
        // A button takes its size and place when it is shown.
        const bool shown = button.IsShown();
        button.Show(false);
        button.x = left;
        button.width = width * Main::gameScaleY;
        button.height = ButtonRowHeight();
        button.Show(shown);
        button.SetActive(button.IsActive());
        left += button.width + gap;
    };
    place(*shopButton, SHOP_WIDTH);
    place(*cueChangerExButton, CUE_WIDTH);
    place(*undoButton, UNDO_WIDTH);
}

double CGameCtrl::ButtonRowRight() const {
    double right = ButtonRowLeft() + (SHOP_WIDTH + CUE_WIDTH) * Main::gameScaleY + ButtonGap();
    if (undoButton && undoButton->IsShown())
        right += ButtonGap() + UNDO_WIDTH * Main::gameScaleY;
    return right;
}

double CGameCtrl::ButtonGap() const {
    // On a table narrow for the height scale, as in a window as wide as 4:3 or narrower, UNDO would reach under the
    // top middle pocket: there the gaps close up until it ends that far before the pocket's hole. The row keeps its
    // gaps while UNDO is hidden, so that SHOP and CUE do not move when it comes.
    constexpr double POCKET_ROOM = 10; // At scale 1.
    const double scale = Main::gameScaleY;
    const double room = DrawTable::TopMiddlePocket().x - POCKET_ROOM * scale - ButtonRowLeft() -
                        (SHOP_WIDTH + CUE_WIDTH + UNDO_WIDTH) * scale;
    return std::clamp(room / 2, 0.0, BUTTON_GAP * scale);
}

void CGameCtrl::MouseDown(double px, double py) {
    if (Main::mouseOverSpriteLayer != -1 || cueChangerEx->Covers(px, py) ||
        Main::commonCtrl->gameSearch->Covers(px, py))
        return;
    const auto pressed = [&](const auto& button) { return button && button->MouseDown(px, py); };
    // The open shop sheet takes the presses where it lies, but for the SHOP button beneath it, which closes it.
    if (shopDlg->bShow && shopDlg->_bMouseOver) {
        if (pressed(shopButton))
            ShopButtonClick();
        return;
    }
    console->MouseDown(px, py);
    betDlg->MouseDown(px, py);

    if (pressed(cueChangerExButton))
        CreateCueChangerEx();
    if (pressed(undoButton))
        UndoButtonClick();
    if (pressed(shopButton))
        ShopButtonClick();
}

void CGameCtrl::MouseMove(double px, double py) {
    console->MouseMove(px, py);
    betDlg->MouseMove(px, py);
    for (CButtonRender* button : {cueChangerExButton.get(), undoButton.get(), shopButton.get()})
        if (button)
            button->MouseMove(px, py);
}

void CGameCtrl::Resize(double width, double height) {
    const double scale = Main::gameScaleY;
    betDlg->Resize();
    console->drawTable->ProcessTurnArrows();
    shotTimer->ReSize();

    LayOutSheetsAgain();
    m_setupDlgTop = {Main::_screenWidth / 2, Main::_screenHeight * (Main::_bFullScreenMode ? 0.1 : 0.05)};
    PlaceSetupDlg();
    shopDlg->MoveTo(x + (Main::_tableWidth - shopDlg->_width) / 2, 0);

    m_textCentreX = std::trunc(x + width / 2);
    m_promptY = std::trunc(height - 120 * scale);
    // The lines keep their size at any scale: on a table smaller than at scale 1 the second line would lie on the
    // main line's descenders, so there it stands as far below the main line as their letters need.
    m_secondLineY = std::max(std::trunc(height - 90 * scale), m_promptY + LinePitch());
    m_winnerLineY = std::trunc(height - 150 * scale);
    PlaceTableLines();

    if (bCreatedRenderEngine)
        LayOutButtons();
}

double CGameCtrl::ButtonRowHeight() {
    // The labels keep their size at any scale: a row lower than at scale 1 would have their letters over the
    // plates' lower edges. BET, left of the row, takes this height too, so that the top row's plates are all alike.
    constexpr double LEAST_HEIGHT = 26;
    return std::max((Main::_tableWidth < Main::narrowTableWidth ? 26 : 28) * Main::gameScaleY, LEAST_HEIGHT);
}

double CGameCtrl::ButtonRowLeft() const {
    return x + 260 * Main::gameScaleY;
}

void CGameCtrl::SetupUpSize() {
    const CCommonCtrl& common = *Main::commonCtrl;
    common.playerListTab->MoveTo(common.playerList->x, common.playerList->y - common.playerListTab->Height());
}

void CGameCtrl::ShowMainLine(std::string text, int life, double scale) {
    console->TableInfoText.Create(std::move(text), m_textCentreX, m_promptY, TABLE_TEXT_LAYER, ALIGN_CENTER, life,
                                  scale, scale);
}

void CGameCtrl::ShowSecondLine(std::string text, SecondLine line, int life, double scale) {
    m_secondLine = line;
    const Point place = SecondLinePlace();
    console->TableInfoTextSub.Create(std::move(text), place.x, place.y, TABLE_TEXT_LAYER, ALIGN_CENTER, life, scale,
                                     scale);
}

Point CGameCtrl::SecondLinePlace() const {
    switch (m_secondLine) {
    case SecondLine::WINNER:
        return {m_textCentreX, m_winnerLineY};
    case SecondLine::CLOTH:
        return {x + Main::_tableWidth / 2, y + Main::_tableHeight * 0.7};
    case SecondLine::UNDER_MAIN:
        break;
    }
    return {m_textCentreX, m_secondLineY};
}

void CGameCtrl::PlaceTableLines() {
    console->TableInfoText.SetPosition(m_textCentreX, m_promptY, ALIGN_CENTER);
    const Point second = SecondLinePlace();
    console->TableInfoTextSub.SetPosition(second.x, second.y, ALIGN_CENTER);
    if (m_secondLine == SecondLine::CLOTH)
        console->TableInfoTextSub.SetScale(Main::gameScaleY, Main::gameScaleY);
}

void CGameCtrl::UpdateTableText() {
    ShowTableText(false);
}

void CGameCtrl::UpdateTableTextLaidOut() {
    ShowTableText(true);
}

void CGameCtrl::ShowTableText(bool keepAnnouncement) {
    if (!bCreatedRenderEngine || Main::commonCtrl->InLobby())
        return;
    const CTable& table = *Main::tableCtrl->ShownTable();
    const bool waiting = !table.BothPressedStart() && !table.IsPractice();
    if (waiting && !console->CreatedButtons()) {
        // Play has ended under its question, and the buttons take its place.
        Main::commonCtrl->DestroyExitTableDlg();
        console->CreateButtonsDlg();
    }
    if (CGameButtons* buttons = console->gameButtons.get())
        buttons->UpdateButtons();

    ClickSitRSprite->RemoveFromRender();
    WaitingForPlayerRSprite->RemoveFromRender();
    if (!keepAnnouncement || !console->TableInfoText.RunsOut())
        console->TableInfoText.Destroy();
    if (!waiting && !table.IsPractice())
        return;

    const int seatIdx = AllUsers().Me().seatIdx;
    const bool seated = CTableCtrl::IsSeat(seatIdx);
    if (table.IsFull()) {
        if (std::string prompt = StartPrompt(table, seatIdx); !prompt.empty())
            ShowMainLine(std::move(prompt), -1, PROMPT_SCALE);
    } else if (waiting) {
        CRenderSprite& prompt = seated ? *WaitingForPlayerRSprite : *ClickSitRSprite;
        prompt.AddToRender();
        prompt.SetPosition(x + (Main::_tableWidth - prompt.width) / 2, m_promptY);
    } else if (seated) {
        PlaceEndPracticeButton(table);
    }
}

/// On the bottom rail, at the empty seat's end.
void CGameCtrl::PlaceEndPracticeButton(const CTable& table) {
    CRenderSprite& button = console->gameEndpracticeRSprite;
    button.SetPosition(x + Main::_tableWidth * (table.seat1P_uid ? 0.72 : 0.15),
                       y + Main::_tableHeight - button.height);
}

} // namespace brisq
