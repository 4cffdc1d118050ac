#pragma once

#include "velmo/comms/wire/Forward.h"

#include <functional>
#include <string>

namespace brisq {

class CBetCtrl;
class CCueChangerEx;
class CLevel;
class CShop;
class CShotTimer;
class CTableSetup;
class Console;

/// What the screens, the common controller and the network shell ask of the controller that plays at a table
/// (`CGameCtrl`): its parts, the table screen's place and state, the queue of game messages, the joins and the
/// player's requests. Its header is the controllers' own, so that a change to its members rebuilds them and not every
/// screen. Each call acts on the controller that `Main::gameCtrl` holds now, which must exist (see Exists).
namespace game {

// The player level that each feature needs.
inline constexpr int ACCESS_LEVEL_BET = 5, ACCESS_LEVEL_SHOP = 0, ACCESS_LEVEL_CUECHANGER = 1,
                     ACCESS_LEVEL_COLORPICKER = 7;

/// The places that the table's second line is written at, each following the table's layout.
enum class SecondLine {
    UNDER_MAIN, ///< Below the main line: the start presses and the standing of a match.
    WINNER,     ///< Above the main line: who has won.
    CLOTH,      ///< Low on the cloth, drawn at the table's scale, which it keeps to at a resize.
};

/// Main holds the controller: not before start-up has made it, nor once it is taken down.
bool Exists();

// The parts, made by its Init and kept for the whole run.
Console* TheConsole();
CBetCtrl* BetDlg();
CShop* ShopDlg();
CShotTimer* ShotTimer();
CTableSetup* TableSetupDlg();
CCueChangerEx* CueChangerEx();
/// The player's level badge, kept current and in place; null while there is none.
CLevel* MyLevel();

// The table screen.
/// The table screen's offset on the stage.
double OffsetX();
double OffsetY();
void SetOffset(double x, double y);
/// The table screen's tiles exist.
bool CreatedRenderEngine();
/// Takes the table screen's tiles down; nothing when they do not exist.
void DestroyRenderEngineGame();
/// The setup dialog is shown.
bool SetupDlgShown();
/// The present press began on the cue ball.
bool BallMouseDown();
void SetBallMouseDown(bool down);
/// Takes the size of the table view.
void Resize(double width, double height);
/// Puts the player list's tab strip above the list.
void SetupUpSize();
/// Where SHOP, CUE and UNDO begin on the stage; the bet lies to their left.
double ButtonRowLeft();
/// Where the row of SHOP, CUE and, while it is shown, UNDO ends.
double ButtonRowRight();
/// The height of the top row's plates: SHOP, CUE, UNDO and BET.
double ButtonRowHeight();
/// The top of the highest line that the table's messages are written on, on the stage.
double TextLinesTop();
/// Redraws the prompt that says what the table is waiting for, and the game buttons.
void UpdateTableText();
/// UpdateTableText for a table laid out again: an announcement on the main line, such as the start of the game, shows
/// on for the rest of its time.
void UpdateTableTextLaidOut();
/// Writes on the second line, in place of what it showed, for `life` frames (-1 for ever).
void ShowSecondLine(std::string text, SecondLine line, int life, double scale);
void ShowSetupDlg(bool show);
void ShowUndoButton(bool show);
void DestroyCueChangeExDialog();

// The steps of the frame and the stage's input.
/// Every frame once logged in: the shot clock, waiting joins and exits, and the queue.
void ProcessMessages();
/// Every frame at a table.
void Process60FPS();
void MouseDown(double px, double py);
void MouseMove(double px, double py);
/// Pumps the player list's picture downloads for the next ten seconds.
void ResetProfileImageTimer();

// The queue of game messages, which wait until the balls on this screen have stopped.
/// Holds back joins, exits and the queue.
void SetMessageBusy(bool busy);
void SetGameReady(bool ready);
bool GameReady();
void ReceiveQueue(const wire::StartPressed& message);
void ReceiveQueue(const wire::GameOver& message);
void ReceiveQueue(const wire::BallState& message);
void ReceiveQueue(const wire::CueBallPlaced& message);
void ReceiveQueue(const wire::PlayerTurn& message);
/// Applies what is queued, as far as the table is idle. Call it before any other message, lest that overtake them.
void DrainQueue();
/// For what must follow the queued messages even on a client that has fallen behind. At once when none waits.
void AfterQueue(std::function<void()> action);
/// Forgets the queued messages about balls that are no longer on the screen.
void DropQueuedPlay();

// Joins, seats and exits as the server reports them.
/// False when all slots are in use.
bool AddPlayer(const std::string& uid);
/// The player's own join waits; the socket holds messages back meanwhile.
bool JoiningTable();
/// The player's own join waits for the next message step.
void JoinTableReceive(const wire::TableJoin& notice);
void ReceiveExitTable(const wire::TableExit& notice);
void SitTableReceived(const std::string& uid, int tableIdx, int seatIdx);
void StandTableReceived(const std::string& uid, int tableIdx, bool resetMatch = false);
/// The server no longer knows the player: drops all that waits, and leaves the table screen if it is up.
void AbandonTable();

// The player's requests.
void OnTableStartPressed();
void OnTableExitPressed();
void OnTableSetupPressed();
/// Leaves the present table, and asks for a place at the other once the server has confirmed that.
void ChangeTable(int tableIdx, int seatIdx);

} // namespace game

} // namespace brisq
