#include "velmo/general/PopUpView.h"

#include "platform/Lifetime.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/awards/CLevel.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

#include "Main.h"

namespace brisq::popup_view {

namespace {

CBet& Bet() {
    return *game::BetDlg()->_betDisp;
}

CScreenDisplay::ShareType ShareType(Share what) {
    switch (what) {
    case Share::WIN_STREAK:
        return CScreenDisplay::SHARE_WIN_STREAK;
    case Share::HIGH_BREAK:
        return CScreenDisplay::SHARE_HIGH_BREAK;
    case Share::LEVEL_UP:
        return CScreenDisplay::SHARE_LEVEL_UP;
    }
    return CScreenDisplay::SHARE_NONE;
}

} // namespace

Panel& Notice() {
    return *common::NoticeDlg();
}

void OfferUpdate(std::shared_ptr<CNoticeDlg>& owner, const std::string& version) {
    Retire(owner);
    // Its button closes the common controller's notice, if one is open, and leaves this one up as the client quits.
    owner = Main::_contentLayer->Add<CNoticeDlg>(
        "Update available! v" + version, CNoticeDlg::NOTICE, [] { common::DestroyNoticeDlg(); }, 0, -1,
        CNoticeDlg::DOWNLOAD);
    owner->MoveTo((Main::_screenWidth - owner->Width()) / 2, 0.3 * Main::_screenHeight - owner->Height() / 2);
}

bool Answered(const CNoticeDlg& notice) {
    return notice.bClosed;
}

bool FullScreen() {
    return common::ScreenDisplay()->_bFullScreenMode;
}

void AskToShare(Share what, int value, const std::string& question) {
    CScreenDisplay& display = *common::ScreenDisplay();
    display._shareType = ShareType(what);
    display._shareData = value;
    common::CreateNoticeDlg(question + "\nShare?", CNoticeDlg::SHARE);
}

void AddAward(int type, int amount, std::string message, int awardId) {
    common::Awards()->Add(type, amount, std::move(message), awardId);
}

void LoadTableOptions(int32_t word) {
    game::TableSetupDlg()->LoadOptionsWord(word);
}

void ResetTableOptions(bool callShots, int raceTo, int gameType, int tableType) {
    game::TableSetupDlg()->Reset(callShots, raceTo, gameType, tableType);
}

void ProposeBet(int tableIdx, int bet, int seatIdx) {
    Bet().ProposeBet(tableIdx, bet, seatIdx);
}

void UpdateBet(int tableIdx, int bet) {
    Bet().UpdateBet(tableIdx, bet);
}

void ShowBetOutcome(std::string text) {
    Bet().ShowOutcome(std::move(text));
}

void UpdateLevelBadge() {
    if (CLevel* badge = game::MyLevel())
        badge->Init();
}

} // namespace brisq::popup_view
