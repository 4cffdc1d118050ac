// The game controller's life cycle, its steps of the frame and the queue of game messages.

#include "velmo/general/CGameCtrl.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/comms/MySocket.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/comms/wire/TableMessages.h"
#include "velmo/display/adverts/CDailyRunoutsBoard.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/bet/CBet.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/general/CChallengeCtrl.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Lobby.h"
#include "velmo/gui/CChatField.h"
#include "velmo/gui/CSendField.h"

#include <algorithm>

namespace brisq {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int PICTURE_PUMP_FRAMES = 600, PICTURE_PUMP_INTERVAL = 5;

/// Takes the lobby's tiles down and loads the table's atlas, carrying the profile pictures over.
void LoadGameAtlas() {
    CRenderEngine& engine = *Main::renderEngine;
    CCommonCtrl& common = *Main::commonCtrl;

    engine.RemoveAllTiles();
    engine.RemoveAllText();
    engine.InitAllTextObjects();
    if (common.chatEdit)
        common.chatEdit->Destroy();
    if (common.sendEdit)
        common.sendEdit->Destroy();
    common.playerList->RemoveProfileImagesFromRender();
    common.playerList->RemoveFromRender();
    common.gameSearch->Destroy();
    lobby_ctrl::DailyRunoutsBoard()->RemoveFromRender();
    common.imCtrl->RemoveFromRender();

    engine.LoadTileSet("img/tilesets/tileset_game.png", Main::tileset_game_plist.value());
    common.imCtrl->AddToRender();
    common.playerList->ReloadProfileImagesToRender();
}

} // namespace

CGameCtrl::CGameCtrl() = default;
CGameCtrl::~CGameCtrl() = default;

void CGameCtrl::Init() {
    betDlg = std::make_shared<CBetCtrl>(game::ACCESS_LEVEL_BET);
    shopDlg = std::make_shared<CShop>(game::ACCESS_LEVEL_SHOP);
    shopDlg->x = x;

    shotTimer = std::make_unique<CShotTimer>();
    shotTimer->y = 346;
    shotTimer->Show(false);

    tableSetupDlg = std::make_shared<CTableSetup>();
    tableSetupDlg->visible = false;
    m_setupDlgTop = {Main::_screenWidth / 2, 30 * Main::gameScale};
    PlaceSetupDlg();

    cueChangerEx = std::make_shared<CCueChangerEx>();
    console = std::make_unique<Console>();
    console->Init();
    bGameReady = true;
    challengeCtrl = std::make_shared<CChallengeCtrl>();
    console->Setup3D();
}

void CGameCtrl::CreateRenderEngineGame() {
    LoadGameAtlas();
    console->drawTable->InitRenderEngine();
    console->drawMiniCam->InitRenderEngine();
    bCreatedRenderEngine = true;

    constexpr int PROMPT_LAYER = 7;
    ClickSitRSprite = std::make_unique<CRenderSprite>("click_sit.png", 500, 32, PROMPT_LAYER);
    WaitingForPlayerRSprite = std::make_unique<CRenderSprite>("waiting.png", 500, 32, PROMPT_LAYER);
    console->InitRenderEngineGame();

    const int tableIdx = Main::commonCtrl->myTableIdx;
    betDlg->_betDisp->UpdateTableDetailsBets(tableIdx, Main::tableCtrl->GetBet(tableIdx));
    CreateButtons();

    DrawTable& table = *console->drawTable;
    table.CreateSitStandButtons();
    table.sit1PButton->Show(true);
    table.sit2PButton->Show(true);

    Main::commonCtrl->ReCreateChat();
    console->AddControlsHelper();
}

void CGameCtrl::DestroyRenderEngineGame() {
    if (!bCreatedRenderEngine)
        return;
    Main::commonCtrl->chatEdit->RemoveScrollBar();
    shopButton.reset();
    cueChangerExButton.reset();
    undoButton.reset();
    ClickSitRSprite.reset();
    WaitingForPlayerRSprite.reset();
    betDlg->_betDisp->DestroyRender();
    Main::renderEngine->RemoveAllTiles();
    bCreatedRenderEngine = false;
}

void CGameCtrl::ResetProfileImageTimer() {
    processProfileImageTimer = PICTURE_PUMP_FRAMES;
}

void CGameCtrl::ProcessMessages() {
    CCommonCtrl& common = *Main::commonCtrl;
    if (processProfileImageTimer > 0 && --processProfileImageTimer > 0 &&
        processProfileImageTimer % PICTURE_PUMP_INTERVAL == 0)
        common.playerList->ProcessNewProfileImages();
    if (++frameCount % FRAMES_PER_SECOND == 0)
        shotTimer->SecondTick();
    if (!Main::tableCtrl || bMessageBusy)
        return;

    const bool wasJoining = bJoiningTable;
    ProcessJoinTableReceive();
    ProcessExitTableReceive();
    if (common.listProfileDisp)
        common.listProfileDisp->RefreshInviteButton();
    DrainQueue();
    if (wasJoining && !bJoiningTable)
        Main::clientSocket->TakeOffReceive();
}

void CGameCtrl::Process60FPS() {
    if (Main::commonCtrl->InLobby())
        return;
    console->ProcessEnterFrame();
    shopDlg->Process();
    betDlg->Process();
    challengeCtrl->Process();
    if (bAddedSetupDlg)
        tableSetupDlg->Process();
}

void CGameCtrl::ReceiveQueue(const wire::StartPressed& message) {
    bufToDo.push_back({[this, message] { ProcessPressedStartReceive(message); }});
}

void CGameCtrl::ReceiveQueue(const wire::GameOver& message) {
    bufToDo.push_back({[this, message] { ProcessGameOverReceive(message); }});
}

void CGameCtrl::ReceiveQueue(const wire::BallState& message) {
    bufToDo.push_back({.apply = [this, message] { ProcessBallsReceive(message); }, .movesBalls = true});
}

void CGameCtrl::ReceiveQueue(const wire::CueBallPlaced& message) {
    bufToDo.push_back({.apply = [this, message] { ProcessCueBallReceive(message); }, .movesBalls = true});
}

void CGameCtrl::ReceiveQueue(const wire::PlayerTurn& message) {
    bufToDo.push_back({.apply = [this, message] { ProcessPlayerTurnReceive(message); }, .movesBalls = true});
}

bool CGameCtrl::TableIsIdle() const {
    // Between a strike's echo and the next table step only SimStage tells that a shot is under way.
    return !bJoiningTable && !bMessageBusy && !console->bActiveSim && console->SimStage != Console::SIM_RUNNING;
}

void CGameCtrl::DrainQueue() {
    while (!bufToDo.empty() && TableIsIdle()) {
        const QueuedMessage message = std::move(bufToDo.front());
        bufToDo.pop_front();
        message.apply();
    }
}

void CGameCtrl::AfterQueue(std::function<void()> action) {
    if (bufToDo.empty())
        action();
    else
        bufToDo.push_back({.apply = std::move(action), .movesBalls = true});
}

void CGameCtrl::DropQueuedPlay() {
    std::erase_if(bufToDo, [](const QueuedMessage& message) { return message.movesBalls; });
}

bool CGameCtrl::AddPlayer(const std::string& uid) {
    const auto slot = std::ranges::find(m_player, false, &CPlayer::m_bStatus);
    if (slot == m_player.end())
        return false;
    slot->Load(uid);
    slot->m_bStatus = true;
    return true;
}

bool CGameCtrl::RemovePlayer(const std::string& uid) {
    const auto slot = std::ranges::find(m_player, uid, &CPlayer::m_fbUID);
    if (slot == m_player.end())
        return false;
    slot->m_bStatus = false;
    return true;
}

void CGameCtrl::CallHostPage(const std::string& function) {
    if (Main::EXTERNAL_INTERFACE && !Main::settings.bLocal)
        ExternalInterface::Call(function);
}

} // namespace brisq
