// The game controller's answers to what the screens ask of it.

#include "velmo/general/Game.h"

#include "Main.h"
#include "velmo/general/CGameCtrl.h"

#include <utility>

namespace brisq::game {

namespace {

CGameCtrl& Ctrl() {
    return *Main::gameCtrl;
}

} // namespace

bool Exists() {
    return Main::gameCtrl != nullptr;
}

Console* TheConsole() {
    return Ctrl().console.get();
}
CBetCtrl* BetDlg() {
    return Ctrl().betDlg.get();
}
CShop* ShopDlg() {
    return Ctrl().shopDlg.get();
}
CShotTimer* ShotTimer() {
    return Ctrl().shotTimer.get();
}
CTableSetup* TableSetupDlg() {
    return Ctrl().tableSetupDlg.get();
}
CCueChangerEx* CueChangerEx() {
    return Ctrl().cueChangerEx.get();
}
CLevel* MyLevel() {
    return Ctrl().myLevel.get();
}

double OffsetX() {
    return Ctrl().x;
}
double OffsetY() {
    return Ctrl().y;
}
void SetOffset(double x, double y) {
    Ctrl().x = x;
    Ctrl().y = y;
}
bool CreatedRenderEngine() {
    return Ctrl().bCreatedRenderEngine;
}
void DestroyRenderEngineGame() {
    Ctrl().DestroyRenderEngineGame();
}
bool SetupDlgShown() {
    return Ctrl().bAddedSetupDlg;
}
bool BallMouseDown() {
    return Ctrl().bBallMouseDown;
}
void SetBallMouseDown(bool down) {
    Ctrl().bBallMouseDown = down;
}
void Resize(double width, double height) {
    Ctrl().Resize(width, height);
}
void SetupUpSize() {
    Ctrl().SetupUpSize();
}
double ButtonRowLeft() {
    return Ctrl().ButtonRowLeft();
}
double ButtonRowRight() {
    return Ctrl().ButtonRowRight();
}
double ButtonRowHeight() {
    return CGameCtrl::ButtonRowHeight();
}
double TextLinesTop() {
    return Ctrl().TextLinesTop();
}
void UpdateTableText() {
    Ctrl().UpdateTableText();
}
void UpdateTableTextLaidOut() {
    Ctrl().UpdateTableTextLaidOut();
}
void ShowSecondLine(std::string text, SecondLine line, int life, double scale) {
    Ctrl().ShowSecondLine(std::move(text), line, life, scale);
}
void ShowSetupDlg(bool show) {
    Ctrl().ShowSetupDlg(show);
}
void ShowUndoButton(bool show) {
    Ctrl().ShowUndoButton(show);
}
void DestroyCueChangeExDialog() {
    Ctrl().DestroyCueChangeExDialog();
}

void ProcessMessages() {
    Ctrl().ProcessMessages();
}
void Process60FPS() {
    Ctrl().Process60FPS();
}
void MouseDown(double px, double py) {
    Ctrl().MouseDown(px, py);
}
void MouseMove(double px, double py) {
    Ctrl().MouseMove(px, py);
}
void ResetProfileImageTimer() {
    Ctrl().ResetProfileImageTimer();
}

void SetMessageBusy(bool busy) {
    Ctrl().SetMessageBusy(busy);
}
void SetGameReady(bool ready) {
    Ctrl().SetGameReady(ready);
}
bool GameReady() {
    return Ctrl().GameReady();
}
void ReceiveQueue(const wire::StartPressed& message) {
    Ctrl().ReceiveQueue(message);
}
void ReceiveQueue(const wire::GameOver& message) {
    Ctrl().ReceiveQueue(message);
}
void ReceiveQueue(const wire::BallState& message) {
    Ctrl().ReceiveQueue(message);
}
void ReceiveQueue(const wire::CueBallPlaced& message) {
    Ctrl().ReceiveQueue(message);
}
void ReceiveQueue(const wire::PlayerTurn& message) {
    Ctrl().ReceiveQueue(message);
}
void DrainQueue() {
    Ctrl().DrainQueue();
}
void AfterQueue(std::function<void()> action) {
    Ctrl().AfterQueue(std::move(action));
}
void DropQueuedPlay() {
    Ctrl().DropQueuedPlay();
}

bool AddPlayer(const std::string& uid) {
    return Ctrl().AddPlayer(uid);
}
bool JoiningTable() {
    return Ctrl().bJoiningTable;
}
void JoinTableReceive(const wire::TableJoin& notice) {
    Ctrl().JoinTableReceive(notice);
}
void ReceiveExitTable(const wire::TableExit& notice) {
    Ctrl().ReceiveExitTable(notice);
}
void SitTableReceived(const std::string& uid, int tableIdx, int seatIdx) {
    Ctrl().SitTableReceived(uid, tableIdx, seatIdx);
}
void StandTableReceived(const std::string& uid, int tableIdx, bool resetMatch) {
    Ctrl().StandTableReceived(uid, tableIdx, resetMatch);
}
void AbandonTable() {
    Ctrl().AbandonTable();
}

void OnTableStartPressed() {
    Ctrl().OnTableStartPressed();
}
void OnTableExitPressed() {
    Ctrl().OnTableExitPressed();
}
void OnTableSetupPressed() {
    Ctrl().OnTableSetupPressed();
}
void ChangeTable(int tableIdx, int seatIdx) {
    Ctrl().ChangeTable(tableIdx, seatIdx);
}

} // namespace brisq::game
