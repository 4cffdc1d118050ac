// The common controller's answers to what the screens ask of it.

#include "velmo/general/Common.h"

#include "Main.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameSearch.h"

#include <utility>

namespace brisq::common {

namespace {

CCommonCtrl& Ctrl() {
    return *Main::commonCtrl;
}

} // namespace

int MyTableIdx() {
    return Ctrl().myTableIdx;
}
bool InLobby() {
    return Ctrl().InLobby();
}
const std::string& MyLobbyName() {
    return Ctrl().myLobbyName;
}
int FrameCount() {
    return Ctrl().frameCount;
}

CProfile& ProfileData() {
    return Ctrl().profileData;
}
AwardCtrl* Awards() {
    return Ctrl().awardCtrl.get();
}
CPlayerList* PlayerList() {
    return Ctrl().playerList.get();
}
CMessageCtrl* MessageCtrl() {
    return Ctrl().messageCtrl.get();
}
CColorPicker* ColorPicker() {
    return Ctrl().colorPicker.get();
}
CIMCtrl* IMCtrl() {
    return Ctrl().imCtrl.get();
}
CFriendsList* FriendsList() {
    return Ctrl().friendsList.get();
}
CConnectCtrl* ConnectCtrl() {
    return Ctrl().mConnectCtrl.get();
}
CSession* SessionCtrl() {
    return Ctrl().sessionCtrl.get();
}
PopUpStack& PopUps() {
    return Ctrl().popUps;
}
const std::vector<DailyResult>& DailyResults() {
    return Ctrl().dailyResults;
}

void StartGameSearch() {
    Ctrl().gameSearch->StartSearch();
}
void StopGameSearch() {
    Ctrl().gameSearch->StopSearch();
}

CScreenDisplay* ScreenDisplay() {
    return Ctrl().screenDisplay.get();
}
CChatField* ChatEdit() {
    return Ctrl().chatEdit.get();
}
CSendField* SendEdit() {
    return Ctrl().sendEdit.get();
}

CGatewayLayer* GatewayLayer() {
    return Ctrl().gatewaylayer.get();
}
CDisconnectCtrl* DisconnectCtrl() {
    return Ctrl().mDisconnectCtrl.get();
}
CListProfileDisp* ListProfileDisp() {
    return Ctrl().listProfileDisp.get();
}
bool AwardOpen() {
    return Ctrl().awardDlg != nullptr;
}
bool ExitTableDlgOpen() {
    return Ctrl().exitTableDlg != nullptr;
}

double MouseX() {
    return Ctrl().mouseX;
}
double MouseY() {
    return Ctrl().mouseY;
}
bool MouseIsDown() {
    return Ctrl().bMouseDown;
}
bool RightMouseIsDown() {
    return Ctrl().bMouseDownRight;
}
bool MouseOverDialog() {
    return Ctrl().bMouseOverDialog;
}
void SetMouseOverDialog(bool over) {
    Ctrl().bMouseOverDialog = over;
}
bool CueBallGrab() {
    return Ctrl().CueBallGrab();
}
void SetCueBallGrab(bool grab) {
    Ctrl().SetCueBallGrab(grab);
}

int MessageRestriction() {
    return Ctrl().GetMessageRestriction();
}
void SetMessageRestriction(int value) {
    Ctrl().SetMessageRestriction(value);
}
void ShowFPS(bool show) {
    Ctrl().ShowFPS(show);
}
bool ShowsFPS() {
    return Ctrl().ShowsFPS();
}
void SetClothType(int type, bool apply) {
    Ctrl().SetClothType(type, apply);
}
const ColorTransform& ClothColorTransform() {
    return Ctrl()._clothColorTransform;
}
const HueColorMatrixFilter& ClothFilter() {
    return Ctrl()._clothFilter;
}

void CreateAward(int type, int amount, const std::string& message, int awardId) {
    Ctrl().CreateAward(type, amount, message, awardId);
}
void CreateBetAward(int amount, double x, double y, double endX, double endY) {
    Ctrl().CreateBetAward(amount, x, y, endX, endY);
}
void CreateExitTableDlg() {
    Ctrl().CreateExitTableDlg();
}
void DestroyExitTableDlg() {
    Ctrl().DestroyExitTableDlg();
}
void CreateGatewayLayer(bool force) {
    Ctrl().CreateGatewayLayer(force);
}
void DestroyGatewayLayer() {
    Ctrl().DestroyGatewayLayer();
}
void CreateListProfileDisp(double x, double y, int socketIdx) {
    Ctrl().CreateListProfileDisp(x, y, socketIdx);
}
void DestroyListProfileDisp() {
    Ctrl().DestroyListProfileDisp();
}
void CreateNoticeDlg(const std::string& text, int type, double x, double y, int extra) {
    Ctrl().CreateNoticeDlg(text, type, x, y, extra);
}
void DestroyNoticeDlg() {
    Ctrl().DestroyNoticeDlg();
}
void CreateProposeBetDlg(const std::string& text, int bet) {
    Ctrl().CreateProposeBetDlg(text, bet);
}
void DestroyInviteDlg(int slot) {
    Ctrl().DestroyInviteDlg(slot);
}
void Resize() {
    Ctrl().Resize();
}
void RakeItInDlgResize() {
    Ctrl().RakeItInDlgResize();
}

CPlayerListTable* PlayerListTable() {
    return Ctrl().playerListTable.get();
}
std::string VCashFormat(int cents, bool showCents, bool showDollar) {
    return CCommonCtrl::VCashFormat(cents, showCents, showDollar);
}
void ChallengeLeaderBoardProfileImage(const std::optional<std::string>& uid, const std::optional<std::string>& url) {
    Ctrl().ChallengeLoaderBoardUpdateProfileImage(uid, url);
}
void DestroyFoulDlg() {
    Ctrl().DestroyFoulDlg();
}
void DestroyFoulMissDlg() {
    Ctrl().DestroyFoulMissDlg();
}
void SetMouseIsDown(bool down) {
    Ctrl().bMouseDown = down;
}
void KeepInWindow(Panel& popUp) {
    CCommonCtrl::KeepInWindow(popUp);
}
void UpdateMyTableIdx(int idx) {
    Ctrl().UpdateMyTableIdx(idx);
}
void UpdateConnectStatus(const std::string& text) {
    Ctrl().UpdateConnectStatus(text);
}
void DestroyConnectStatus() {
    Ctrl().DestroyConnectStatus();
}
void CreateDisconnectCtrl() {
    Ctrl().CreateDisconnectCtrl();
}
void DestroyDisconnectCtrl() {
    Ctrl().DestroyDisconnectCtrl();
}
void DestroyForcedGatewayLayer() {
    Ctrl().DestroyForcedGatewayLayer();
}
void CreateJoinTableDlg(int tableIdx, int seatIdx, const std::string& text, int joinType) {
    Ctrl().CreateJoinTableDlg(tableIdx, seatIdx, text, joinType);
}
void DestroyJoinTableDlg() {
    Ctrl().DestroyJoinTableDlg();
}
CNoticeDlg* NoticeDlg() {
    return Ctrl().noticeDlg.get();
}
void DestroyProposeBetDlg() {
    Ctrl().DestroyProposeBetDlg();
}
void CreateFoulDlg() {
    Ctrl().CreateFoulDlg();
}
void CreateFoulMissDlg() {
    Ctrl().CreateFoulMissDlg();
}
void CreateInviteDlg(const std::string& text, const std::string& key, int tableIdx, int seatIdx) {
    Ctrl().CreateInvitelDlg(text, key, tableIdx, seatIdx);
}
void DestroyInviteDlgTableIdx(int tableIdx) {
    Ctrl().DestroyInviteDlgTableIdx(tableIdx);
}
void CreatePromoDlg(const std::string& picture) {
    Ctrl().CreatePromoDlg(picture);
}
void DestroyInviteBonusDlg() {
    Ctrl().DestroyInviteBonusDlg();
}
CBetAward* BetAward() {
    return Ctrl().betAward.get();
}
void CreateRankingsDlg() {
    Ctrl().CreateRankingsDlg();
}
void DestroyRankingsDlg() {
    Ctrl().DestroyRankingsDlg();
}
Rankings* RankingsDlg() {
    return Ctrl().rankingsDlg.get();
}
void CreateProvisionalRankingsDlg() {
    Ctrl().CreateProvisionalRankingsDlg();
}
ProvisRankings* ProvisionalRankingsDlg() {
    return Ctrl().provisionalRankingsDlg.get();
}
void UpdateDailyResultsData(std::vector<DailyResult> rows) {
    Ctrl().UpdateDailyResultsData(std::move(rows));
}
void CreateChallengeLeaderBoard() {
    Ctrl().CreateChallengeLeaderBoard();
}
void SetMyLobbyName(const std::string& name) {
    Ctrl().myLobbyName = name;
}
std::vector<Reason> AtTable(std::vector<Reason> more) {
    return CCommonCtrl::AtTable(std::move(more));
}
std::vector<Reason> Players() {
    return CCommonCtrl::Players();
}

} // namespace brisq::common
