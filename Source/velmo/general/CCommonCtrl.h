#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "velmo/display/render/HueColorMatrixFilter.h"
#include "velmo/general/CProfile.h"
#include "velmo/general/Common.h"
#include "velmo/general/PopUpStack.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisq {

class Award;
class AwardCtrl;
class CBetAward;
class CChatField;
class CColorPicker;
class CCommunityTab;
class CConnectBanner;
class CConnectCtrl;
class CDisconnectCtrl;
class CExitTableDlg;
class CFoulDlg;
class CFoulMissDlg;
class CFriendsList;
class CGameSearch;
class CGatewayLayer;
class CGatewayListTab;
class ChallengeLeaderBaord;
class CIMCtrl;
class CJoinTableDlg;
class CListProfileDisp;
class CListTab;
class CMessageCtrl;
class CNoticeDlg;
class CPlayerList;
class CPlayerListTable;
class CPromoDlg;
class CProposeBetDlg;
class CRakeItIn;
class CScreenDisplay;
class CSendField;
class CSession;
class FrameRateLabel;
class InviteBonus;
class Panel;
class ProvisRankings;
class Rankings;

/// The controller of everything that the lobby and the table screen share: the chat, the player list and every
/// pop-up. It ticks them, and offers them the pointer in a fixed order.
class CCommonCtrl {
public:
    CCommonCtrl();
    ~CCommonCtrl();

    /// The player's table, -1 in the lobby: the one switch between the two screens.
    int myTableIdx = -1;
    std::string myLobbyName;
    int frameCount = 0; ///< Frames spent logged in.
    CProfile profileData;
    std::vector<DailyResult> dailyResults;

    // These live as long as the controller.
    std::shared_ptr<AwardCtrl> awardCtrl;
    std::unique_ptr<CPlayerList> playerList;
    std::unique_ptr<CMessageCtrl> messageCtrl;
    std::shared_ptr<CListTab> playerListTab;
    std::shared_ptr<CColorPicker> colorPicker;
    std::shared_ptr<CIMCtrl> imCtrl;
    std::shared_ptr<CFriendsList> friendsList;
    std::unique_ptr<CGameSearch> gameSearch;
    std::shared_ptr<CConnectCtrl> mConnectCtrl;
    std::shared_ptr<CScreenDisplay> screenDisplay;
    std::shared_ptr<CSession> sessionCtrl;

    // Made anew for every screen; null before the first.
    std::unique_ptr<CChatField> chatEdit;
    std::unique_ptr<CSendField> sendEdit;

    // Null while closed.
    std::unique_ptr<CPlayerListTable> playerListTable; ///< The player list keeps a roster current if one is put here.
    std::unique_ptr<CCommunityTab> communityTab;
    std::unique_ptr<CGatewayListTab> gatewayListTab;
    std::shared_ptr<CGatewayLayer> gatewaylayer;
    std::shared_ptr<CDisconnectCtrl> mDisconnectCtrl;
    std::shared_ptr<CListProfileDisp> listProfileDisp;
    std::shared_ptr<CJoinTableDlg> joinTableDlg;
    std::shared_ptr<CNoticeDlg> noticeDlg;
    std::vector<std::shared_ptr<CNoticeDlg>> inviteDlg; ///< By slot; a free slot is null.
    std::shared_ptr<CProposeBetDlg> proposeBetDlg;
    std::shared_ptr<CFoulDlg> foulDlg;
    std::shared_ptr<CFoulMissDlg> foulMissDlg;
    std::shared_ptr<CExitTableDlg> exitTableDlg;
    std::shared_ptr<CPromoDlg> promoDlg;
    std::shared_ptr<Award> awardDlg;
    std::shared_ptr<CBetAward> betAward;
    std::shared_ptr<Rankings> rankingsDlg;
    std::shared_ptr<ProvisRankings> provisionalRankingsDlg;
    std::shared_ptr<ChallengeLeaderBaord> challengeLeaderBoardDlg;
    std::shared_ptr<InviteBonus> inviteBonusDlg;
    std::shared_ptr<CRakeItIn> rakeitinDlg;

    /// Which pop-up lies above which, and the questions: one shown at a time, each closed when its reason ends.
    PopUpStack popUps;

    // The pointer.
    double mouseX = 0, mouseY = 0;
    bool bMouseDown = false, bMouseDownRight = false;
    /// Over a join, notice or invite dialog. They keep it up to date themselves.
    bool bMouseOverDialog = false;

    // The tint of the last SetClothType.
    ColorTransform _clothColorTransform;
    HueColorMatrixFilter _clothFilter;

    bool InLobby() const { return myTableIdx == -1; }
    /// A chest still closed is taken down at a table and waits for the lobby; one already pressed plays out.
    void UpdateMyTableIdx(int idx);
    void JoinLobby();
    /// A new, empty chat history and input line; the screen places them.
    void ReCreateChat();
    /// Opens again and places the pop-ups, and places what the screens share, once the screen itself is laid out: the
    /// table's layout ends with it, and in the lobby the window's resize calls it.
    void Resize();
    /// Remakes what is sized by the stage's scale and read by the layouts of a resize, before they run.
    void FollowScale();
    /// Once a frame while logged in.
    void Process();
    /// Once a frame while not logged in: only the connection banner runs.
    void ProcessLoggedOut();

    /// Shows the connection banner. If it is not removed in time, the lobby selection is forced open.
    void UpdateConnectStatus(const std::string& text);
    void DestroyConnectStatus();
    const CConnectBanner* ConnectBanner() const { return m_connectBanner.get(); }

    void ShowFPS(bool show);
    bool ShowsFPS() const { return fps != nullptr; }

    // Stage input.
    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp(double x, double y);
    void MouseRightDown();
    void MouseRightUp(double x, double y);
    void MouseWheel(int delta);
    bool CueBallGrab() const { return cueBallGrab; }
    void SetCueBallGrab(bool grab) { cueBallGrab = grab; }

    // Pop-ups. Creating one replaces the open one of its kind; destroying a closed one does nothing.
    void CreateAward(int type, int amount, const std::string& message, int awardId);
    void DestroyAward();
    void CreateBetAward(int amount, double x, double y, double endX, double endY);
    void DestroyBetAward();
    void CreateChallengeLeaderBoard();
    void DestroyChallengeLeaderBoard();
    void CreateCommunityTab();
    void DestroyCommunityTab();
    /// The lobby tabs on the header's lower edge, as one area, also while a resize has yet to move them there; empty
    /// while there are none.
    Rect LobbyTabsArea() const;
    /// The same, tab by tab: in a window tall for its width the Community tab is the higher.
    std::vector<Rect> LobbyTabAreas() const;
    void CreateGatewayListTab();
    void DestroyGatewayListTab();
    void CreateGatewayLayer(bool bForce);
    void DestroyGatewayLayer();
    /// For a log-in that succeeds after the banner gave up: such a layer has no close cross.
    void DestroyForcedGatewayLayer();
    void CreateDisconnectCtrl();
    void DestroyDisconnectCtrl();
    void CreateExitTableDlg();
    void DestroyExitTableDlg();
    /// The foul dialogs open only for a player of the running game.
    void CreateFoulDlg();
    void DestroyFoulDlg();
    void CreateFoulMissDlg();
    void DestroyFoulMissDlg();
    /// Ignored while an invitation with the same key, the inviter's uid, is open.
    void CreateInvitelDlg(const std::string& text, const std::string& key, int tableIdx, int seatIdx);
    void DestroyInviteDlg(int slot);
    void DestroyInviteDlgTableIdx(int tableIdx);
    void SetInviteDlgsOnTop();
    void CreateJoinTableDlg(int tableIdx, int seatIdx, const std::string& text, int joinType);
    void DestroyJoinTableDlg();
    void CreateListProfileDisp(double x, double y, int socketIdx);
    void DestroyListProfileDisp();
    /// A coordinate of -1 centres the notice on the table area.
    void CreateNoticeDlg(const std::string& text, int type = 0, double x = -1, double y = -1, int extra = 0);
    void DestroyNoticeDlg();
    void CreatePromoDlg(const std::string& picture);
    void DestroyPromoDlg();
    /// The opponent's bet question. It takes the place of the player's own proposal, which is not sent yet.
    void CreateProposeBetDlg(const std::string& text, int bet);
    void DestroyProposeBetDlg();
    void CreateProvisionalRankingsDlg();
    void DestroyProvisionalRankingsDlg();
    void CreateRankingsDlg();
    void DestroyRankingsDlg();
    /// These two are made and ticked, but left for the caller to put on the stage.
    void CreateInviteBonusDlg(int invitesSent);
    void DestroyInviteBonusDlg();
    void CreateRakeItInDlg(int invitesSent, int type);
    void DestroyRakeItInDlg();
    void RakeItInDlgResize();

    /// A Main::MessageRestriction; any other value is refused.
    void SetMessageRestriction(int value);
    int GetMessageRestriction() const { return messageRestriction; }
    /// Presets 0 to 9; any other is the untinted cloth. Without `apply` the tint is only worked out.
    void SetClothType(int type, bool apply = true);
    /// "$12.34", "-$2.50", "$1,234": no cents from $1,000 up, and no sign without the dollar.
    static std::string VCashFormat(int cents, bool showCents = true, bool showDollar = true);
    void UpdateDailyResultsData(std::vector<DailyResult> rows) { dailyResults = std::move(rows); }
    /// The answer to the leader board's picture request; both are absent when it failed.
    void ChallengeLoaderBoardUpdateProfileImage(const std::optional<std::string>& uid,
                                                const std::optional<std::string>& url);

    /// Puts the lobby tabs on the header's lower edge, made again where the header's scale has changed their height.
    void PlaceLobbyTabs();
    /// Keeps a pop-up whole inside the window once it has been placed: one wider or higher than the window is drawn
    /// smaller and centred, so that its cross stays within reach; one that fits is at most moved in from an edge.
    /// What a fit took, and nothing has changed since, is given back first, so that in a window that grows again the
    /// pop-up has its own size and place.
    static void KeepInWindow(Panel& popUp);
    /// Opens again each pop-up that was laid out for another stage and can be (Panel::reopen), once the screen is.
    void ReopenPopUps();
    /// What a question at the player's table asks about besides `more`: the player's place there and the connection.
    static std::vector<Reason> AtTable(std::vector<Reason> more = {});
    /// The seated players at the player's table, as reasons, when the player is one of them: who stands up or leaves
    /// ends a question about their game.
    static std::vector<Reason> Players();

private:
    void ProcessPopUps(bool wholeSecond);
    void ProcessConnectBanner();
    void PlaceTableDialogs();
    /// After a resize, every dialog on the content layer. The lost-connection veil, which covers the stage, is no
    /// dialog.
    void KeepPopUpsInWindow() const;
    void OfferPressToShot(double x, double y);
    void ReleaseControl(double x, double y);
    void ProcessBallInHand();
    /// The bet question, below the table's bet panel, as it arrives and as a resize makes it again.
    void OpenProposeBetDlg(const std::string& text, int bet);

    std::unique_ptr<CConnectBanner> m_connectBanner;
    std::shared_ptr<FrameRateLabel> fps;
    int messageRestriction = 0;
    bool cueBallGrab = false;
    bool m_pressInCueShop = false; ///< The release that follows is not for the table either.
    bool m_pressOnShop = false;    ///< On the open shop panel: neither it nor its release is for the shot.
};

} // namespace brisq
