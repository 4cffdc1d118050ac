#pragma once

#include "Settings.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisq {

class CCommonCtrl;
class CGameCtrl;
class CLobbyCtrl;
class CPostPopUp;
class CRenderEngine;
class CTableCtrl;
class CTitlePage;
class FBSession;
class MySocket;
class Shell;
struct CConfig;
struct Profile;

/// The scales that the screens lay themselves out by, each held once (`Main::scales`; the names in brackets are the
/// ones that `Main` reads them by). They follow the stage at every resize, so that a resized window sizes by what a
/// window of its size from the start would.
struct StageScales {
    /// Stage width / 1024: art and boxes across, and what keeps its shape (`gameScaleX`, `gameScale`,
    /// `gameScaleBaseX`).
    double x = 1;
    /// Stage height / 768, but at a table at most the table area's width / 1024, so that a table narrower than 4:3
    /// keeps its rails' buttons and names apart: art and boxes down (`gameScaleY`).
    double y = 1;
    /// Stage height / 768, which a table does not narrow: what must look alike at a table and in the lobby, such as
    /// dialogs, the chat, the conversation windows and the player list (`gameScaleBaseY`).
    double stageY = 1;
    /// The table area's width / 744.6, the width that the table's art is drawn for: the table's own art, the potted
    /// balls' strip, the power bar and the chalk marks, and how far they move (`_scaleFactor`).
    double table = 1;
};

/// The application object. It runs start-up and the frame, routes the stage's input to the controllers, and holds
/// the client's shared state in its statics.
class Main : public Sprite {
public:
    static constexpr const char* VERSION = "1.9.05";
    static constexpr const char* VERSION_BUILD = "4";
    static constexpr int baseGameWidth = 1024, baseGameHeight = 768; ///< The size that the scales measure against.
    enum ControlType { CONTROL_TYPE_PC_BASIC, CONTROL_TYPE_PC_ADVANCE, CONTROL_TYPE_MOBILE };
    enum MessageRestriction { MESSAGE_RESTRICTION_NONE, MESSAGE_RESTRICTION_GUESTS };

    Main();
    ~Main() override;

    // Configuration.
    static inline Settings settings;
    static inline LaunchParameters launchParameters;
    static inline std::shared_ptr<CConfig> _config;
    static inline bool EXTERNAL_INTERFACE = true;
    static inline std::string PLATFORM = "BRISQ";
    static inline bool bMobile = false;
    static inline bool bFastMode = false;
    static inline bool _bPostTest = false;

    // The long-lived objects. The last four are null until the player has chosen a log-in.
    static inline std::shared_ptr<CRenderEngine> renderEngine;
    static inline std::shared_ptr<Sprite> _contentLayer; ///< The display-list screens and dialogs, above the tiles.
    static inline std::shared_ptr<Profile> fbProfileData;
    static inline std::shared_ptr<CTitlePage> titlePage;
    static inline std::shared_ptr<CPostPopUp> postPopup;
    static inline std::shared_ptr<CCommonCtrl> commonCtrl; ///< Null while its own constructor runs.
    static inline std::shared_ptr<CGameCtrl> gameCtrl;
    static inline std::shared_ptr<CLobbyCtrl> lobbyCtrl;
    static inline std::shared_ptr<CTableCtrl> tableCtrl;
    static inline std::shared_ptr<Shell> clientShell;
    static inline std::shared_ptr<MySocket> clientSocket;
    static inline std::shared_ptr<FBSession> _fbSession;

    // The session.
    static inline std::optional<std::string> tileset_menu_plist, tileset_lobby_plist, tileset_game_plist;
    static inline bool _started = false; ///< The player has chosen a log-in and the lobby exists.
    static inline bool bAppActive = true;
    static inline std::string FACEBOOK_ACCESS_TOKEN;
    static inline bool FACEBOOK_LOGIN = false;
    static inline bool TOURNEY_LOBBY = false;
    static inline bool STARTBUTTON_ENALBLED = true;
    static inline bool bStartPack = false;
    static inline std::vector<std::string> debugMsg, debugMsgGateway;
    static inline std::optional<std::string> exchangeRatesResponse;

    // Sizes in stage pixels, and scales.
    static inline double stageWidth = 0, stageHeight = 0;
    static inline double _screenWidth = 760, _screenHeight = 650;
    static inline double _tableWidth = 760, _tableHeight = 414;

    static inline StageScales scales;
    // The names that the screens read them by.
    static inline double &gameScaleX = scales.x, &gameScale = scales.x, &gameScaleBaseX = scales.x;
    static inline double &gameScaleY = scales.y, &gameScaleBaseY = scales.stageY;
    static inline double& _scaleFactor = scales.table;

    /// A table area at most this wide draws its corner icons and the bet's coins at three quarters, and one narrower
    /// than it has its button row 26 high rather than 28 at a height scale of 1: exactly this wide, the icons are small
    /// and the row is high.
    static constexpr double narrowTableWidth = 1100;

    // The table area in table units, and the conversions between those and pixels.
    static inline double VPTableWidth = 2226.4, VPTableHeight = 1113.2;
    static inline double VPToScreenTableWidth = 700 / 2226.4, VPToScreenTableHeight = 350 / 1113.2;
    static inline double ScreenToVPTableWidth = 2226.4 / 700, ScreenToVPTableHeight = 1113.2 / 350;

    static inline bool _bFullScreenMode = false;
    static inline DisplayState displayState = DisplayState::NORMAL; ///< What the player chose.
    /// Which display-list overlay lies under the pointer; engine-drawn controls ignore the pointer unless it is -1.
    static inline int mouseOverSpriteLayer = -1;

    // The player's options and the table view's flags.
    static inline int g_bContrlType = CONTROL_TYPE_PC_ADVANCE;
    static inline int g_graphicsDetail = 2;
    static inline bool g_graphicsTextures = false;
    static inline int g_antiAlias = 0;
    static inline int g_shadowType = -1;
    static inline bool bTextures = false;
    static inline bool b3D = false, b3D_HW = true;
    static inline bool _bOverlayChatMode = false;
    static inline bool g_bCueBallGrab = false, g_bMouseOverCueBall = false;

    /// Leaves the title page, builds the lobby and connects. `fbProfileData` must hold the player's identity.
    static void start();
    static void SetStarted();
    static bool GetStarted() { return _started; }
    static void CreateTitle();
    static void DeInitTitle();

    static void JoinTable();
    static void JoinLobby();
    static void CreateGameShell();

    static void UpdateScale();
    static void InitScreenSize(double screenWidth, double screenHeight, double tableWidth, double tableHeight,
                               bool fullScreen, double scaleFactor, double scaleX, double scaleY);
    /// The window takes this state at the start of the next frame, and a layout follows in any case.
    static void RequestDisplayState(DisplayState state);

    static void UpdateLobbyPortJS(int port);
    static void UpdateFacebookAccessToken(const std::string& token, bool logIn);
    static void UpdateUserDetailsAndLogin(const std::string& uid, const std::string& name,
                                          const std::string& pictureUrl);

    static void PostPopUpNew(const std::string& title, const std::string& description, int postType = 0);
    /// Opens a pop-up that the caller has filled and placed, unless one is open.
    static void PostPopUp(std::shared_ptr<CPostPopUp> popUp);
    static void DestroyPostPopUp();

    /// The base address of the tournament pages.
    static const std::string& TourneyUrl();
    static void GetExchangeRates();
    static std::optional<std::string> get_sessionSecret();

    /// Wheel input from a hosting page. It and the stage's wheel silence each other, so that one turn counts once.
    void MouseWheel(int delta);

    /// From here on the stage's pointer, resize, focus and keys reach the client. A second call adds nothing.
    void AddEventListeners();
    /// Takes the stage's pointer and resize events from the client again; the focus and the keys still reach it.
    void RemoveEventListeners();

    // Handlers for developers to attach; none is attached as a rule.
    static void OnFocusIn();
    static void OnFocusOut();
    static void OnDebugMode();

private:
    void init();
    void Startup();
    static void checkReady();
    static void Init();
    static void initializeFB();
    static void OfferHostCallbacks();

    void Process();
    void ApplyDisplayState();
    void ProcessControllers();
    void OnMouseDown(const Event& event);
    void OnMouseMove(const Event& event);
    void OnMouseUp(const Event& event);
    void OnMouseWheel(const Event& event);
    void OnRightMouseDown();
    void OnRightMouseUp(const Event& event);
    void OnMouseOver();
    void OnMouseOut();
    void OnKeyDown(const Event& event);
    void OnActivate();
    void OnDeActivate();
    void FollowFocus(DisplayState state);
    void OnResize();
    void Resize();

    static constexpr int WHEEL_COOL_DOWN = 10; ///< Frames.
    static inline std::optional<DisplayState> _pendingDisplayState;

    bool bAddedListeners = false;
    bool _bMouseDown = false;
    int mouseWheelCoolDownA = WHEEL_COOL_DOWN, mouseWheelCoolDownB = WHEEL_COOL_DOWN;
};

} // namespace brisq
