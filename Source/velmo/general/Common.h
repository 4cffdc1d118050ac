#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brisq {

class AwardCtrl;
class CBetAward;
class CChatField;
class CColorPicker;
class CConnectCtrl;
class CDisconnectCtrl;
class CFriendsList;
class CGatewayLayer;
class CIMCtrl;
class CListProfileDisp;
class CMessageCtrl;
class CNoticeDlg;
class CPlayerList;
class CPlayerListTable;
class CScreenDisplay;
class CSendField;
class CSession;
class HueColorMatrixFilter;
class Panel;
class PopUpStack;
class ProvisRankings;
class Rankings;
struct ColorTransform;
struct CProfile;
struct Reason;

/// One row of the daily challenge's results.
struct DailyResult {
    std::string name;
    int score = 0;
    std::string uid;
};

/// What the screens ask of the controller that the lobby and the table share (`CCommonCtrl`): where the player is,
/// the parts that live as long as it, the pointer, and the pop-ups that a screen opens. Its header is the
/// controllers' own, so that a change to its members or its pop-ups rebuilds them and not every screen. Each call acts
/// on the controller that `Main::commonCtrl` holds now, which must exist; a part that may be closed comes as a pointer,
/// null while it is.
namespace common {

// Where the player is.
/// The player's table, -1 in the lobby: the one switch between the two screens.
int MyTableIdx();
bool InLobby();
const std::string& MyLobbyName();
/// Frames spent logged in.
int FrameCount();

// The parts that live as long as the controller.
CProfile& ProfileData();
AwardCtrl* Awards();
CPlayerList* PlayerList();
CMessageCtrl* MessageCtrl();
CColorPicker* ColorPicker();
CIMCtrl* IMCtrl();
CFriendsList* FriendsList();
CConnectCtrl* ConnectCtrl();
CSession* SessionCtrl();
/// Which pop-up lies above which, and the questions.
PopUpStack& PopUps();
const std::vector<DailyResult>& DailyResults();

// The search for an opponent, whose banner the controller holds.
/// Shows the "Finding Game..." banner and asks the server for an opponent until StopGameSearch.
void StartGameSearch();
/// Takes the banner down and tells the server, even when no search is running.
void StopGameSearch();

// Made anew for every screen; null before the first.
CScreenDisplay* ScreenDisplay();
CChatField* ChatEdit();
CSendField* SendEdit();

// Null while closed.
CGatewayLayer* GatewayLayer();
CDisconnectCtrl* DisconnectCtrl();
CListProfileDisp* ListProfileDisp();
bool AwardOpen();
bool ExitTableDlgOpen();

// The pointer, as the stage last gave it.
double MouseX();
double MouseY();
bool MouseIsDown();
bool RightMouseIsDown();
/// Over a join, notice or invite dialog. They keep it up to date themselves.
bool MouseOverDialog();
void SetMouseOverDialog(bool over);
bool CueBallGrab();
void SetCueBallGrab(bool grab);

// The options.
/// A Main::MessageRestriction.
int MessageRestriction();
void SetMessageRestriction(int value);
void ShowFPS(bool show);
bool ShowsFPS();
/// Presets 0 to 9; any other is the untinted cloth. Without `apply` the tint is only worked out.
void SetClothType(int type, bool apply = true);
/// The tint of the last SetClothType.
const ColorTransform& ClothColorTransform();
const HueColorMatrixFilter& ClothFilter();

// Pop-ups that a screen opens or closes. Opening one replaces the open one of its kind; closing a closed one does
// nothing.
void CreateAward(int type, int amount, const std::string& message, int awardId);
void CreateBetAward(int amount, double x, double y, double endX, double endY);
void CreateExitTableDlg();
void DestroyExitTableDlg();
void CreateGatewayLayer(bool force);
void DestroyGatewayLayer();
void CreateListProfileDisp(double x, double y, int socketIdx);
void DestroyListProfileDisp();
/// A coordinate of -1 centres the notice on the table area.
void CreateNoticeDlg(const std::string& text, int type = 0, double x = -1, double y = -1, int extra = 0);
void DestroyNoticeDlg();
/// The opponent's bet question.
void CreateProposeBetDlg(const std::string& text, int bet);
void DestroyInviteDlg(int slot);
/// Places the pop-ups and what the screens share, once the screen itself is laid out.
void Resize();
void RakeItInDlgResize();

/// The table's roster beside the player list; null while closed.
CPlayerListTable* PlayerListTable();
/// "$12.34", "-$2.50", "$1,234": no cents from $1,000 up, and no sign without the dollar.
std::string VCashFormat(int cents, bool showCents = true, bool showDollar = true);
/// The answer to the leader board's picture request; both are absent when it failed.
void ChallengeLeaderBoardProfileImage(const std::optional<std::string>& uid, const std::optional<std::string>& url);
void DestroyFoulDlg();
void DestroyFoulMissDlg();
/// For a screen that takes a press for itself: MouseIsDown answers `down` until the stage's next press or release.
void SetMouseIsDown(bool down);

// What the controllers and the network shell ask of it besides.
/// Keeps a placed pop-up whole inside the window, drawn smaller and centred where it is larger than the window.
void KeepInWindow(Panel& popUp);
/// A chest still closed is taken down at a table and waits for the lobby; one already pressed plays out.
void UpdateMyTableIdx(int idx);
/// Shows the connection banner. If it is not removed in time, the lobby selection is forced open.
void UpdateConnectStatus(const std::string& text);
void DestroyConnectStatus();
void CreateDisconnectCtrl();
void DestroyDisconnectCtrl();
/// For a log-in that succeeds after the banner gave up: such a layer has no close cross.
void DestroyForcedGatewayLayer();
void CreateJoinTableDlg(int tableIdx, int seatIdx, const std::string& text, int joinType);
void DestroyJoinTableDlg();
/// The notice that CreateNoticeDlg opened last; null while closed.
CNoticeDlg* NoticeDlg();
void DestroyProposeBetDlg();
/// The foul dialogs open only for a player of the running game.
void CreateFoulDlg();
void CreateFoulMissDlg();
/// Ignored while an invitation with the same key, the inviter's uid, is open.
void CreateInviteDlg(const std::string& text, const std::string& key, int tableIdx, int seatIdx);
void DestroyInviteDlgTableIdx(int tableIdx);
void CreatePromoDlg(const std::string& picture);
void DestroyInviteBonusDlg();
/// Null while closed.
CBetAward* BetAward();
void CreateRankingsDlg();
void DestroyRankingsDlg();
/// Null while closed.
Rankings* RankingsDlg();
void CreateProvisionalRankingsDlg();
/// Null while closed.
ProvisRankings* ProvisionalRankingsDlg();
void UpdateDailyResultsData(std::vector<DailyResult> rows);
void CreateChallengeLeaderBoard();
void SetMyLobbyName(const std::string& name);
/// What a question at the player's table asks about besides `more`: the player's place there and the connection.
std::vector<Reason> AtTable(std::vector<Reason> more);
/// The seated players at the player's table, as reasons, when the player is one of them.
std::vector<Reason> Players();

} // namespace common

} // namespace brisq
