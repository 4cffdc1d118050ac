#include "velmo/display/bet/CBetSetDlg.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/bet/Bets.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/bet/CVCashBox.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/ChatLine.h"

#include <algorithm>

namespace brisq {
namespace {

constexpr double WIDTH = 560, HEIGHT = 240, MARGIN = 10;
constexpr double AMOUNT_WIDTH = 480;

void Close() {
    game::BetDlg()->DestroyBetSetDlg();
}

} // namespace

CBetSetDlg::CBetSetDlg() {
    FillRoundRect(graphics, {0, 0, WIDTH, HEIGHT}, 20, 0x000000, 0.85);

    cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", Close);
    cross->SetScale(0.8);
    cross->MoveTo(WIDTH - MARGIN - cross->Width(), MARGIN);

    okBtn = Add<CButtonImage>("img/ok.png", "img/ok_mo.png", [this] { OnOkClick(); });
    okBtn->SetScale(0.6);
    okBtn->MoveTo((WIDTH - okBtn->Width()) / 2, HEIGHT - MARGIN - okBtn->Height());

    const CTable* table = Main::tableCtrl->ShownTable();
    betNumBox = Add<CVCashBox>(0, bets::Most(server::Registry().GetMyVCash()), AMOUNT_WIDTH);
    betNumBox->MoveTo((WIDTH - AMOUNT_WIDTH) / 2, 50);
    betNumBox->Reset(table ? std::max(0, table->bet) : bets::LEAST);

    ShieldPointer();
}

void CBetSetDlg::ReleaseMouse() {
    betNumBox->StopDrag();
}

void CBetSetDlg::OnOkClick() {
    Close();
    const int amount = betNumBox->Value();
    const bool needsAnswer = !Main::tableCtrl->SeatAvailable(common::MyTableIdx());
    if (server::Send().SendServerProposeBet(amount))
        ChatLine((needsAnswer ? "Suggesting Bet of " : "Table Bet is ") + common::VCashFormat(amount), "994400");
}

} // namespace brisq
