#include "velmo/general/CLobbyCtrl.h"

#include "Constants.h"
#include "Main.h"
#include "platform/Bitmap.h"
#include "platform/Browser.h"
#include "platform/Timer.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/adverts/CDailyRunoutsBoard.h"
#include "velmo/display/avatarChanger/CAvatarChanger.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CListTab.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/profile/CRankingsBtn.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CConnectBanner.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"
#include "velmo/gui/CChatField.h"
#include "velmo/gui/CSendField.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brisq {

namespace {

constexpr int LISTED_TABLES = 40;
constexpr int HEADER_LAYER = 7;
constexpr double WEEKLY_RANKS_WIDTH = 160, WEEKLY_RANKS_HEIGHT = 40;
constexpr int WEEKLY_RANKS_FONT_SIZE = 22;
constexpr int FRAMES_PER_SECOND = 60;
constexpr const char* SISTER_SITE_PAGE = "/index.php?ref=dazedazez";

double PlayerListWidth() {
    return std::clamp(Stage::Current().StageWidth() - 900, 250, 300);
}

/// A row of the table list is the list's width less 42. Where Join P1 would be wider than a quarter of it, its
/// buttons take 130 pixels and 0.28 x 462 / 186 of the row: narrower than this, Join P2 reaches the list's scroll bar,
/// which begins 2 pixels right of the row.
constexpr double LEAST_TABLE_LIST_WIDTH = 42 + (130 - 2) / (1 - 0.28 * 462 / 186);

/// In a narrow window the player list goes under the table list, beside the chat, and the table list takes its width.
bool PlayerListUnderTables() {
    return Stage::Current().StageWidth() - PlayerListWidth() - lobby_ctrl::lobbyProfileDispWidth <
           LEAST_TABLE_LIST_WIDTH;
}

int TableListWidth() {
    const double beside = PlayerListUnderTables() ? 0 : PlayerListWidth();
    return ToInt(Stage::Current().StageWidth() - beside - lobby_ctrl::lobbyProfileDispWidth);
}

/// The whole rows that fit in half the stage.
int TableListHeight() {
    const int rows = ToInt(Stage::Current().StageHeight() * 0.5 / (CTableList::ROW_HEIGHT * Main::gameScaleY));
    return rows * CTableList::RowHeight();
}

void InviteFriends() {
    if (Main::EXTERNAL_INTERFACE)
        ExternalInterface::Call("Invite", {std::string("all")});
}

/// The connection banner lies over the lobby's lists while the client connects, and keeps the pointer from them.
bool UnderConnectBanner(double x, double y) {
    const CConnectBanner* banner = Main::commonCtrl->ConnectBanner();
    return banner && banner->Covers(x, y);
}

} // namespace

CLobbyCtrl::CLobbyCtrl() {
    AddEventListener(Event::ADDED_TO_STAGE, this, &CLobbyCtrl::AddObjects);
}

CLobbyCtrl::~CLobbyCtrl() = default;

void CLobbyCtrl::CreateLobby() {
    game::DestroyRenderEngineGame();
    if (bLobbyCreated)
        return;

    CCommonCtrl& common = *Main::commonCtrl;
    ClearRenderEngine();
    Main::renderEngine->LoadTileSet("img/tilesets/tileset_lobby.png", Main::tileset_lobby_plist.value());
    Main::_bOverlayChatMode = false;
    common.JoinLobby();
    common.imCtrl->AddToRender();
    common.imCtrl->SortIMBarObjects();
    common.playerList->ReloadProfileImagesToRender();
    common.imCtrl->HideAllIM();

    provisionalRankingsBtn = std::make_unique<CButtonRender>("Weekly Ranks", WEEKLY_RANKS_WIDTH, WEEKLY_RANKS_HEIGHT,
                                                             WEEKLY_RANKS_FONT_SIZE, HEADER_LAYER + 1);
    headerRSprite = std::make_unique<CRenderSprite>("bq_header.jpg", 1182, 155, HEADER_LAYER);
    headerRSprite->AddToRender();
    if (Constants::get_enableConsole())
        debugText_uid = Main::renderEngine->AddText("", 10, 60, 16, 0xFFFFFF);
    LayOutHeader();

    if (!lobbyTableList)
        lobbyTableList = std::make_unique<CTableList>(LISTED_TABLES, TableListWidth(), TableListHeight());
    lobbyTableList->y = std::trunc(m_headerHeight);
    lobbyTableList->Init();

    bLobbyCreated = true;
    common.CreateGatewayListTab();
    common.CreateCommunityTab();
    Main::mouseOverSpriteLayer = -1;
}

void CLobbyCtrl::ClearRenderEngine() {
    CRenderEngine& engine = *Main::renderEngine;
    engine.RemoveAllTiles();
    engine.RemoveAllText();
    engine.InitAllTextObjects();
    debugText_uid.reset();

    const CCommonCtrl& common = *Main::commonCtrl;
    common.playerList->RemoveProfileImagesFromRender();
    common.playerList->RemoveFromRender();
    common.gameSearch->Destroy();
    common.imCtrl->RemoveFromRender();
    game::TheConsole()->RemoveControlsHelper();
}

void CLobbyCtrl::AddObjects() {
    // On the way back from a table the controller reaches the stage before the lobby is built.
    if (!bLobbyCreated)
        return;

    Main::commonCtrl->playerList->RemoveFromRender();
    if (!lobbyProfileDisp) {
        lobbyProfileDisp = std::make_shared<CLobbyProfileDisp>(lobby_ctrl::lobbyProfileDispWidth,
                                                               Main::_screenHeight - m_headerHeight, false);
        AddChildAt(lobbyProfileDisp, 0);
    }
    const bool firstTime = !dailyRunoutsBoard;
    if (firstTime)
        CreateWidgets();
    // The header was laid out before the caption was made; the board sets its rows under the caption.
    PlaceLeadersCaption();
    LayOutPanels();
    if (firstTime)
        AddChildAt(dailyRunoutsBoard, 0); // It lays itself out from the player list on reaching the stage.
    LayOutButtonStrip();

    _chatBtn->visible = _blockBtn->visible = false;
    avatarChanger->Show(false);
    lobbyProfileDisp->ShowGameSearch(true);
    lobbyProfileDisp->ShowPractice(true);
    if (ts_name)
        UpdateTourneyCountDown();
    Main::commonCtrl->SetInviteDlgsOnTop();
}

void CLobbyCtrl::CreateWidgets() {
    dailyRunoutsBoard = std::make_shared<CDailyRunoutsBoard>();
    dailyRunoutsBoard->MoveTo(10, 0);

    _chatBtn = Add<CButton>("Chat", 92, 24, 17);
    _chatBtn->AddEventListener(Event::CLICK, this, &CLobbyCtrl::OnChatBtnClick);
    _blockBtn = Add<CButton>("Block", 92, 24, 17);
    _blockBtn->AddEventListener(Event::CLICK, this, &CLobbyCtrl::OnBlockBtnClick);

    bgSurf = Add<Sprite>();
    rankings_btn = Add<CRankingsBtn>();
    sendinvites_spr = Add<CButtonImage>("img/invitebtn.png", "img/invitebtn_mo.png", InviteFriends);
    tourneybtn_spr =
        Add<CButtonImage>("img/tourneybtn.png", "img/tourneybtn_mo.png", [] { OpenLink(Main::TourneyUrl()); });
    for (const auto& button : {sendinvites_spr, tourneybtn_spr})
        button->AddEventListener(Event::MOUSE_OVER, this, [] { CPlayerList::PlayClickSFX(); });

    leaders_img = Add<Bitmap>("img/leaders.png");
    MakeAvatarChanger();
}

void CLobbyCtrl::MakeAvatarChanger() {
    if (avatarChanger)
        Retire(avatarChanger);
    avatarChanger = Add<CAvatarChanger>(AvatarChooserHost{
        .scale = Main::gameScale,
        .scaleX = Main::gameScaleX,
        .scaleY = Main::gameScaleY,
        .stageSize =
            [] {
                return Point{Main::stageWidth, Main::stageHeight};
            },
        .avatarData = [] { return server::Registry().Me().avatarData; },
        .close = [this] { ShowAvatarChanger(false); },
        .save = [](int avatarData) { server::Send().SendServerAvatarData(avatarData); },
    });
    avatarChanger->placeInWindow = [](Panel& chooser) { static_cast<CAvatarChanger&>(chooser).Place(); };
    // Its parts are sized for the stage's scale. Made again, it shows the avatar that the player has come to.
    avatarChanger->reopen = [this](Panel& old) -> Panel* {
        const auto keep = std::static_pointer_cast<CAvatarChanger>(old.shared_from_this());
        MakeAvatarChanger();
        ShowAvatarChanger(true);
        avatarChanger->TakeOver(*keep);
        return avatarChanger.get();
    };
}

void CLobbyCtrl::Resize() {
    if (!bLobbyCreated || !lobbyProfileDisp)
        return;
    LayOutHeader();
    Main::commonCtrl->PlaceLobbyTabs(); // The tournament box and the board lay themselves out above them.
    LayOutPanels();
    dailyRunoutsBoard->Resize();
    LayOutButtonStrip();
}

double CLobbyCtrl::LeadersCaptionBottom() const {
    return leaders_img ? leaders_img->y + leaders_img->Height() : 0;
}

double CLobbyCtrl::HeaderRoomBottom(double left, double right, bool byTab) const {
    const CCommonCtrl& common = *Main::commonCtrl;
    double bottom = m_headerHeight;
    const auto keepAbove = [&](const Rect& edge) {
        if (!edge.Empty() && left < edge.Right() && edge.x < right)
            bottom = std::min(bottom, edge.y);
    };
    if (byTab)
        for (const Rect& tab : common.LobbyTabAreas())
            keepAbove(tab);
    else
        keepAbove(common.LobbyTabsArea());
    // Beside the tables the player list's sort tabs stand on the header's lower edge too.
    if (!PlayerListUnderTables() && common.playerListTab)
        keepAbove({common.playerListTab->x, common.playerListTab->y, common.playerListTab->Width(),
                   common.playerListTab->Height()});
    if (!PlayerListUnderTables())
        keepAbove(common.playerList->SortButtonsArea());
    return bottom;
}

void CLobbyCtrl::LayOutHeader() {
    const double scale = Stage::Current().StageWidth() / headerRSprite->widthOrig;
    headerRSprite->SetScale(scale, scale);
    m_headerHeight = headerRSprite->height;
    if (leaders_img)
        PlaceLeadersCaption();
    PlaceWeeklyRanks();
    if (debugText_uid)
        Main::renderEngine->UpdateText(*debugText_uid, fmt::format("[DEBUG] header height: {}", ToInt(m_headerHeight)));
}

void CLobbyCtrl::PlaceLeadersCaption() {
    leaders_img->MoveTo(64 * Main::gameScaleY, 2);
}

void CLobbyCtrl::LayOutPanels() {
    const CCommonCtrl& common = *Main::commonCtrl;
    const double top = std::trunc(m_headerHeight);

    // A narrow window gives the header little height, and the tournament box would lie over the first table.
    lobbyTableList->y =
        PlayerListUnderTables() ? std::max(top, std::ceil(dailyRunoutsBoard->TourneyBoxArea().Bottom())) : top;
    lobbyTableList->Resize(TableListWidth(), TableListHeight());

    CIMCtrl& conversations = *common.imCtrl;
    conversations.x = 0;
    conversations.y = Main::_screenHeight - conversations.m_barHeight;
    conversations.Resize();

    CPlayerList& players = *common.playerList;
    const double underTicker = lobbyTableList->y + lobbyTableList->m_height + CTableList::FooterHeight();
    if (PlayerListUnderTables()) {
        players.x = lobbyTableList->m_width - PlayerListWidth();
        // Where the tab is lower than the tallest sort button, that button would reach up into the ticker.
        players.y = underTicker + std::max(common.playerListTab->Height(), CPlayerList::SortButtonsHeight());
    } else {
        players.x = lobbyTableList->m_width;
        players.y = top;
    }
    players.Init(PlayerListWidth(), conversations.y - players.y);
    // Under the ticker the sort buttons stand on no part of the header, and the stage would show between them.
    if (PlayerListUnderTables())
        players.BackSortButtons(underTicker);
    common.playerListTab->MoveTo(players.x, players.y - common.playerListTab->Height());

    common.chatEdit->Resize();
    common.sendEdit->Resize();
    common.colorPicker->MoveTo(common.sendEdit->width, common.sendEdit->y);

    lobbyProfileDisp->Resize();
    lobbyProfileDisp->MoveTo(Main::_screenWidth - lobby_ctrl::lobbyProfileDispWidth, top);
    UpdateLobbyProfileButtonPositions();
}

void CLobbyCtrl::LayOutButtonStrip() {
    const double screenWidth = Main::_screenWidth;
    const auto placeAt = [&](double scale) {
        const auto placeLeftOf = [&](Sprite& button, double size, double right, double gap) {
            button.SetScale(size * scale);
            button.MoveTo(right - button.Width() - gap * scale, 2 * scale);
        };
        placeLeftOf(*rankings_btn, 0.6, screenWidth, 2);
        placeLeftOf(*sendinvites_spr, 0.5, rankings_btn->x, 7);
        placeLeftOf(*tourneybtn_spr, 0.5, sendinvites_spr->x, 7);
    };
    double scale = Main::gameScaleY;
    placeAt(scale);
    // In a window that is narrow for its height the strip would reach over the clock: it is drawn as much smaller as
    // lets it end there. Its width follows its scale.
    const double clockRight = dailyRunoutsBoard->ClockBox().Right();
    if (tourneybtn_spr->x < clockRight) {
        scale *= (screenWidth - clockRight) / (screenWidth - tourneybtn_spr->x);
        placeAt(scale);
    }

    const double width = sendinvites_spr->Width() + rankings_btn->Width() + 30 * scale;
    bgSurf->graphics.Clear();
    bgSurf->graphics.BeginFill(0x000000, 0.5);
    bgSurf->graphics.DrawRoundRect(0, 0, width, rankings_btn->Height() + 5 * scale, 10);
    bgSurf->graphics.EndFill();
    bgSurf->MoveTo(screenWidth - width, 0);
    PlaceWeeklyRanks();
}

void CLobbyCtrl::PlaceWeeklyRanks() {
    if (!provisionalRankingsBtn)
        return;
    double top = 65 * Main::gameScaleY, height = WEEKLY_RANKS_HEIGHT;
    // A header that is low for the window's height leaves the button no room there above the lobby's name: it ends
    // above the name, and where the button strip leaves too little room for that, it is lower.
    if (dailyRunoutsBoard && rankings_btn) {
        const double nameTop = dailyRunoutsBoard->LobbyNameArea().y;
        const double stripBottom =
            std::max(rankings_btn->y + rankings_btn->Height(), sendinvites_spr->y + sendinvites_spr->Height());
        top = std::min(top, nameTop - height);
        if (top < stripBottom) {
            top = stripBottom;
            height = std::max(1.0, nameTop - stripBottom);
        }
    }
    if (provisionalRankingsBtn->height != height)
        provisionalRankingsBtn = std::make_unique<CButtonRender>("Weekly Ranks", WEEKLY_RANKS_WIDTH, height,
                                                                 WEEKLY_RANKS_FONT_SIZE, HEADER_LAYER + 1);
    provisionalRankingsBtn->SetPosition(Main::_screenWidth - provisionalRankingsBtn->width - 5, top);
}

void CLobbyCtrl::UpdateLobbyProfileButtonPositions() {
    if (!lobbyProfileDisp || !_chatBtn)
        return;
    const Label& level = *lobbyProfileDisp->statsLevel;
    _chatBtn->MoveTo(lobbyProfileDisp->x + 4, lobbyProfileDisp->y + level.y + level.Height() + Main::gameScaleY);
    _blockBtn->MoveTo(_chatBtn->x, _chatBtn->y + _chatBtn->Height() + 1);
}

void CLobbyCtrl::DestroyLobby() {
    bLobbyCreated = false;
    headerRSprite.reset();
    if (lobbyTableList)
        lobbyTableList->RemoveFromRender();
    Main::renderEngine->RemoveAllTiles();
    if (debugText_uid)
        Main::renderEngine->RemoveText(*debugText_uid);
    Main::commonCtrl->imCtrl->HideAllIM();
}

void CLobbyCtrl::ExitLobby() {
    if (provisionalRankingsBtn)
        provisionalRankingsBtn->Destroy();
    Retire(provisionalRankingsBtn);
    Retire(lobbyProfileDisp);

    CCommonCtrl& common = *Main::commonCtrl;
    common.DestroyCommunityTab();
    common.DestroyGatewayListTab();
    common.DestroyGatewayLayer();

    Console& console = *game::TheConsole();
    console.HideSightLines();
    console.HideGhostBall();
}

void CLobbyCtrl::Process() {
    if (++frameCount % FRAMES_PER_SECOND == 0 && dailyRunoutsBoard)
        dailyRunoutsBoard->Timer1Second();
}

void CLobbyCtrl::MouseDown(double px, double py) {
    if (UnderConnectBanner(px, py))
        return;
    if (lobbyTableList)
        lobbyTableList->MouseDown(px, py);
    if (dailyRunoutsBoard)
        dailyRunoutsBoard->MouseDown(px, py);
    if (provisionalRankingsBtn && provisionalRankingsBtn->MouseDown(px, py))
        server::Send().SendServerPRankDataRequest(Main::fbProfileData->fbUID);
}

void CLobbyCtrl::MouseMove(double px, double py) {
    if (UnderConnectBanner(px, py))
        return;
    if (lobbyTableList)
        lobbyTableList->MouseMove(px, py);
    if (dailyRunoutsBoard)
        dailyRunoutsBoard->MouseMove(px, py);
    if (provisionalRankingsBtn)
        provisionalRankingsBtn->MouseMove(px, py);
}

void CLobbyCtrl::MouseUp(double /*px*/, double /*py*/) {
    if (lobbyTableList)
        lobbyTableList->MouseUp();
}

void CLobbyCtrl::ShowAvatarChanger(bool show) {
    // It opens above the pop-ups opened before it, laid out for the stage of the moment, and goes back into the lobby
    // when it closes.
    if (show && !avatarChanger->visible &&
        (avatarChanger->madeOnStage.x != Main::_screenWidth || avatarChanger->madeOnStage.y != Main::_screenHeight))
        MakeAvatarChanger();
    if (show)
        Main::commonCtrl->popUps.Raise(avatarChanger);
    avatarChanger->Show(show);
    if (show)
        CCommonCtrl::KeepInWindow(*avatarChanger);
    else if (avatarChanger->Parent() != this)
        AddChild(avatarChanger);
}

std::optional<std::string> CLobbyCtrl::OtherUserOnShow() {
    const auto& uid = Main::commonCtrl->profileData.friendUID;
    return uid == Main::fbProfileData->fbUID ? std::nullopt : uid;
}

void CLobbyCtrl::OnChatBtnClick() {
    if (const auto uid = OtherUserOnShow())
        Main::commonCtrl->imCtrl->CreateIM(*uid, true);
}

void CLobbyCtrl::OnBlockBtnClick() {
    if (const auto uid = OtherUserOnShow()) {
        const Users& users = server::Registry();
        const int memberId = users.GetMemberIDFromUID(*uid);
        server::Send().SendServerBlockData(memberId, !users.IsBlocked(memberId));
    }
}

void CLobbyCtrl::onPoolSiteClick() {
    OpenLink(Main::settings.poolSite + SISTER_SITE_PAGE);
}

void CLobbyCtrl::onSnookerSiteClick() {
    OpenLink(Main::settings.secondSisterSite + SISTER_SITE_PAGE);
}

void CLobbyCtrl::ProcessTourneyData(int id, double startTime, const std::string& name, int entrants) {
    ts_name = name;
    ts_entrants = entrants;
    ts_startTime = startTime * 1000;
    ts_enterUrl = fmt::format("{}/index.php?mode=enter&e_mode=1&t_id={}&tview=ENTER&e_uid={}", Main::TourneyUrl(), id,
                              PercentEncode(Main::fbProfileData->fbUID));
    ts_standingsUrl = fmt::format("{}/index.php?mode=view&t_id={}&tview=Stds", Main::TourneyUrl(), id);
    UpdateTourneyCountDown();

    const auto announce = [](const std::string& line, const char* linkWord) {
        ChatLine(line, "222266", {.fontType = CHARMAP_SERVER, .tag = linkWord});
    };
    const double seconds = SecondsToTourney();
    const int minutes = ToInt(seconds / 60);
    if (seconds > 0)
        announce(fmt::format("Tournament: {} - {} hours, {} mins - (Entrants: {}) - {}", name, minutes / 60,
                             minutes % 60, entrants, ts_enterUrl),
                 "Enter");
    else if (Main::TOURNEY_LOBBY)
        announce(fmt::format(" Tournament: {} Started! - {}", name, ts_standingsUrl), "Standings");
    else
        announce(fmt::format("Tournament: '{}' Started! Entrants go to 'Tourney Room 1' - {}", name, ts_standingsUrl),
                 "Standings");
}

double CLobbyCtrl::SecondsToTourney() const {
    return (ts_startTime - static_cast<double>(EpochMilliseconds())) / 1000;
}

void CLobbyCtrl::UpdateTourneyCountDown() {
    // One that began within the last second must not read as none at all.
    const int seconds = ToInt(std::floor(SecondsToTourney()));
    if (dailyRunoutsBoard)
        dailyRunoutsBoard->UpdateTourneyCountDownTime(seconds == CDailyRunoutsBoard::NO_TOURNAMENT ? 0 : seconds);
}

} // namespace brisq
