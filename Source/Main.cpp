// Start-up, and the switch between the screens.

#include "Main.h"

#include "CConfig.h"
#include "Constants.h"
#include "platform/AssetLibrary.h"
#include "platform/Browser.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/TileSet.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/title/CTitlePage.h"
#include "velmo/facebook/FBSession.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/general/CTableCtrl.h"

namespace brisq {

Main::Main() {
    AddEventListener(Event::ADDED_TO_STAGE, this, &Main::init);
}

Main::~Main() {
    _fbSession = nullptr;
    clientSocket = nullptr;
    clientShell = nullptr;
    tableCtrl = nullptr;
    lobbyCtrl = nullptr;
    gameCtrl = nullptr;
    commonCtrl = nullptr;
    postPopup = nullptr;
    titlePage = nullptr;
    _contentLayer = nullptr;
    renderEngine = nullptr;
}

void Main::init() {
    RemoveEventListener(Event::ADDED_TO_STAGE, this, &Main::init);
    const auto load = [this](const char* path, std::optional<std::string>* description) {
        AssetLibrary::LoadText(path, *this, [this, path, description](std::string text) {
            // A damaged description is named now, rather than by whichever screen would first show its atlas.
            TileSet::ReadTiles(text, path);
            *description = std::move(text);
            if (tileset_menu_plist && tileset_lobby_plist && tileset_game_plist)
                Startup();
        });
    };
    load("img/tilesets/tileset_menu.plist", &tileset_menu_plist);
    load("img/tilesets/tileset_lobby.plist", &tileset_lobby_plist);
    load("img/tilesets/tileset_game.plist", &tileset_game_plist);
}

void Main::Startup() {
    Stage& stage = Stage::Current();
    stage.color = 0x333333;
    stage.AddEventListener(Event::ENTER_FRAME, this, &Main::Process);
    renderEngine = Add<CRenderEngine>();
    _contentLayer = Add<Sprite>();

    UpdateScale();

    OfferHostCallbacks();
    Constants::Read(launchParameters);
    _bPostTest = Constants::_postTest;
    const std::string serverBase = FindParameter(launchParameters, "brisqServerBase").value_or("");
    _config = std::make_shared<CConfig>(serverBase + "config.xml", settings.LOCAL_FLAG);

    checkReady();
    AddEventListeners();
}

void Main::checkReady() {
    fbProfileData = std::make_shared<Profile>();
    CreateTitle();
    Init();
}

void Main::Init() {
    commonCtrl = std::make_shared<CCommonCtrl>();
    gameCtrl = std::make_shared<CGameCtrl>();
    lobbyCtrl = std::make_shared<CLobbyCtrl>();
    gameCtrl->Init();
}

void Main::start() {
    if (_started) // A hosting page or a game service may report a log-in twice.
        return;
    DeInitTitle();
    renderEngine->RemoveAllTiles();
    tableCtrl = std::make_shared<CTableCtrl>();
    clientShell = std::make_shared<Shell>();
    lobbyCtrl->CreateLobby();
    _contentLayer->AddChild(lobbyCtrl);
    initializeFB();
    commonCtrl->profileData.friendUID = fbProfileData->fbUID;
    SetStarted();
    ExternalInterface::Call("InitStart()");
}

void Main::initializeFB() {
    _fbSession = std::make_shared<FBSession>(_config->local);
}

void Main::SetStarted() {
    _started = true;
    commonCtrl->screenDisplay->Resize();
}

void Main::CreateTitle() {
    titlePage = std::make_shared<CTitlePage>();
}

void Main::DeInitTitle() {
    if (titlePage)
        titlePage->Destroy();
    Retire(titlePage);
}

void Main::JoinTable() {
    lobbyCtrl->DestroyLobby();
    _contentLayer->RemoveChild(lobbyCtrl);
}

void Main::JoinLobby() {
    if (!_contentLayer->Contains(lobbyCtrl))
        _contentLayer->AddChildAt(lobbyCtrl, 0);
    lobbyCtrl->CreateLobby();
    lobbyCtrl->AddObjects();
    lobbyCtrl->Resize();
    lobbyCtrl->lobbyProfileDisp->UpdateProfileImage();
    lobbyCtrl->lobbyProfileDisp->UpdateStats();
}

void Main::CreateGameShell() {
    lobbyCtrl->mouseEnabled = false;
}

const std::string& Main::TourneyUrl() {
    return settings.LOCAL_FLAG ? settings.localTourneySite : settings.tourneySite;
}

std::optional<std::string> Main::get_sessionSecret() {
    const auto secret = FindParameter(launchParameters, "apiSessionSecret");
    return secret ? secret : FindParameter(launchParameters, "fb_sig_ss");
}

} // namespace brisq
