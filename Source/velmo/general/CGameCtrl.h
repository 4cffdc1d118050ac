#pragma once

#include "platform/Geometry.h"
#include "velmo/comms/wire/Forward.h"
#include "velmo/general/CPlayer.h"
#include "velmo/general/Game.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisq {

class CBetCtrl;
class CButtonRender;
class CChallengeCtrl;
class CCueChangerEx;
class CLevel;
class CRenderSprite;
class CShop;
class CShotTimer;
class CTableSetup;
class Console;
struct CTable;

/// Owns everything that belongs to playing at a table, and applies what the server says about joins, seats, shots
/// and results. Game messages wait in a queue until the balls on this screen have stopped.
class CGameCtrl {
public:
    // The player level that each feature needs; the screens read them as game::ACCESS_LEVEL_*.
    static constexpr int ACCESS_LEVEL_BET = game::ACCESS_LEVEL_BET, ACCESS_LEVEL_SHOP = game::ACCESS_LEVEL_SHOP,
                         ACCESS_LEVEL_CUECHANGER = game::ACCESS_LEVEL_CUECHANGER,
                         ACCESS_LEVEL_COLORPICKER = game::ACCESS_LEVEL_COLORPICKER;
    static constexpr int MAX_PLAYERS = 128;

    CGameCtrl();
    ~CGameCtrl();

    // Made by Init and kept for the whole run.
    std::shared_ptr<CBetCtrl> betDlg;
    std::shared_ptr<CShop> shopDlg;
    std::unique_ptr<CShotTimer> shotTimer;
    std::shared_ptr<CTableSetup> tableSetupDlg;
    std::shared_ptr<CCueChangerEx> cueChangerEx;
    std::unique_ptr<Console> console;
    std::shared_ptr<CChallengeCtrl> challengeCtrl;

    std::shared_ptr<CLevel> myLevel; ///< A level badge put here is kept current and in place.

    // Null in the lobby.
    std::unique_ptr<CButtonRender> shopButton, cueChangerExButton, undoButton;
    std::unique_ptr<CRenderSprite> ClickSitRSprite, WaitingForPlayerRSprite;

    double x = 0, y = 0;               ///< The table screen's offset on the stage.
    bool bCreatedRenderEngine = false; ///< The table screen's tiles exist.
    bool bAddedSetupDlg = false;       ///< The setup dialog is shown.
    bool bBallMouseDown = false;       ///< The present press began on the cue ball.
    bool bJoiningTable = false;        ///< The player's own join waits; the socket holds messages back meanwhile.

    void Init();
    /// Every frame once logged in: the shot clock, waiting joins and exits, and the queue.
    void ProcessMessages();
    /// Every frame at a table.
    void Process60FPS();
    /// Takes the table screen's tiles down; nothing when they do not exist.
    void DestroyRenderEngineGame();

    /// Pumps the player list's picture downloads for the next ten seconds.
    void ResetProfileImageTimer();
    /// Holds back joins, exits and the queue.
    void SetMessageBusy(bool busy) { bMessageBusy = busy; }
    void SetGameReady(bool ready) { bGameReady = ready; }
    bool GameReady() const { return bGameReady; }

    /// False when all slots are in use.
    bool AddPlayer(const std::string& uid);
    /// False when no slot holds the uid.
    bool RemovePlayer(const std::string& uid);

    // The queued game messages.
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
    /// The player's own join waits for the next message step.
    void JoinTableReceive(const wire::TableJoin& notice);
    void ReceiveExitTable(const wire::TableExit& notice);
    void SitTableReceived(const std::string& uid, int tableIdx, int seatIdx);
    void StandTableReceived(const std::string& uid, int tableIdx, bool resetMatch = false);
    /// Takes the table screen down and brings the lobby back. The common controller's myTableIdx is -1 by then.
    void ExitTableReceived();
    /// The server no longer knows the player: drops all that waits, and leaves the table screen if it is up.
    void AbandonTable();

    // The player's requests.
    void OnTableStartPressed();
    void OnTableExitPressed();
    void OnTableSetupPressed();
    void OnTableStandPressed();
    void OnTableConcede();
    /// Leaves the present table, and asks for a place at the other once the server has confirmed that.
    void ChangeTable(int tableIdx, int seatIdx);

    void ShowSetupDlg(bool show);
    void ShowShop(bool show);
    void ShowUndoButton(bool show);
    void CreateCueChangerEx();
    void DestroyCueChangeExDialog();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    /// Takes the size of the table view.
    void Resize(double width, double height);
    /// Where SHOP, CUE and UNDO begin on the stage; the bet lies to their left.
    double ButtonRowLeft() const;
    /// Where the row of SHOP, CUE and, while it is shown, UNDO ends.
    double ButtonRowRight() const;
    /// The height of the top row's plates: SHOP, CUE, UNDO and BET.
    static double ButtonRowHeight();
    /// The top of the highest line that the table's messages are written on, on the stage.
    double TextLinesTop() const { return m_winnerLineY; }
    /// Puts the player list's tab strip above the list.
    void SetupUpSize();
    /// Redraws the prompt that says what the table is waiting for, and the game buttons.
    void UpdateTableText();
    /// UpdateTableText for a table laid out again: an announcement on the main line, such as the start of the game,
    /// shows on for the rest of its time.
    void UpdateTableTextLaidOut();

    using SecondLine = game::SecondLine;
    /// Writes on the second line, in place of what it showed, for `life` frames (-1 for ever).
    void ShowSecondLine(std::string text, SecondLine line, int life, double scale);

private:
    struct QueuedMessage {
        std::function<void()> apply;
        bool movesBalls = false; ///< Of no use once the player has left the table.
    };
    struct Place {
        int tableIdx, seatIdx;
    };

    // CGameCtrl.cpp
    void CreateRenderEngineGame();
    bool TableIsIdle() const;
    static void CallHostPage(const std::string& function);

    // CGameCtrlJoins.cpp
    void ProcessJoinTableReceive();
    bool ClearWayForOwnJoin();
    void ApplyOwnJoin(const wire::TableJoin& notice);
    void ApplyOtherJoin(const wire::TableJoin& notice);
    void RecordJoin(const wire::TableJoin& notice);
    void JoinTableReceived(const std::string& uid, int tableIdx, int seatIdx, const std::optional<std::string>& hostUid,
                           int oldTableIdx = -1);
    void SwitchScreen(int tableIdx);
    void SetUpJoinedTable(const CTable& table, int seatIdx);
    void ProcessExitTableReceive();
    void ApplyExit(const wire::TableExit& notice);
    void CloseTableDialogs();

    // CGameCtrlShots.cpp
    void ProcessBallsReceive(const wire::BallState& state);
    void ProcessCueBallReceive(const wire::CueBallPlaced& placed);
    void ProcessPlayerTurnReceive(const wire::PlayerTurn& turn);
    void ProcessPressedStartReceive(const wire::StartPressed& press);
    void PlaceBalls(const wire::BallState& state);
    void PutBackOpeningPosition(const wire::PlayerTurn& turn);
    void PutBackPosition(const wire::PlayerTurn& turn);
    void StartGame(int tableIdx, int ridx);

    // CGameCtrlResults.cpp
    void ProcessGameOverReceive(const wire::GameOver& result);
    void GameOverReceive(const wire::GameOver& result);
    void MatchOverReceive(const wire::GameOver& result);
    void EndPlay(const wire::GameOver& result);
    void AwardBet(const wire::GameOver& result);

    // CGameCtrlScreen.cpp
    void CreateButtons();
    void LayOutButtons();
    /// Between two plates of the row, on the stage.
    double ButtonGap() const;
    void PlaceSetupDlg();
    /// Makes the setup dialog and the shop sheet again where they were laid out for another stage, showing what the
    /// player had chosen in them, and shown if they were.
    void LayOutSheetsAgain();
    void UndoButtonClick();
    void ShopButtonClick();
    void ShowMainLine(std::string text, int life, double scale);
    void ShowTableText(bool keepAnnouncement);
    /// Where the second line is written at, as the table is laid out now.
    Point SecondLinePlace() const;
    /// Places the main and the second line where the table's layout has them, and draws a line on the cloth at the
    /// table's scale.
    void PlaceTableLines();
    void PlaceEndPracticeButton(const CTable& table);

    std::array<CPlayer, MAX_PLAYERS> m_player;
    std::deque<QueuedMessage> bufToDo;
    std::vector<wire::TableJoin> m_joins;
    std::vector<wire::TableExit> m_exits;
    std::optional<Place> m_nextPlace; ///< See ChangeTable.

    bool bGameReady = false, bMessageBusy = false;
    bool bfirstTime = true; ///< The full-screen hint is still to be shown.
    unsigned frameCount = 0;
    int processProfileImageTimer = 0; ///< Frames.

    Point m_setupDlgTop; ///< The middle of the setup dialog's top edge.
    double m_textCentreX = 380, m_promptY = 295, m_secondLineY = 315, m_winnerLineY = 270;
    SecondLine m_secondLine = SecondLine::UNDER_MAIN; ///< Where the second line was last written.
};

} // namespace brisq
