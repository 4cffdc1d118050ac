#pragma once

#include "platform/Sprite.h"
#include "velmo/general/Lobby.h"

#include <memory>
#include <optional>
#include <string>

namespace brisq {

class Bitmap;
class CAvatarChanger;
class CButton;
class CButtonImage;
class CButtonRender;
class CDailyRunoutsBoard;
class CLobbyProfileDisp;
class CRankingsBtn;
class CRenderSprite;
class CTableList;

/// The lobby screen: builds it, lays it out, takes it down, and forwards the pointer to its engine-drawn parts.
class CLobbyCtrl : public Sprite {
public:
    /// The profile panel's width; the screens read it as lobby_ctrl::lobbyProfileDispWidth.
    static constexpr int lobbyProfileDispWidth = lobby_ctrl::lobbyProfileDispWidth;

    CLobbyCtrl();
    ~CLobbyCtrl() override;

    // Null until the lobby is first built, and kept from then on.
    std::unique_ptr<CTableList> lobbyTableList;
    std::shared_ptr<CDailyRunoutsBoard> dailyRunoutsBoard;
    std::shared_ptr<CAvatarChanger> avatarChanger;
    std::shared_ptr<CRankingsBtn> rankings_btn;
    std::shared_ptr<CButton> _chatBtn, _blockBtn;
    std::shared_ptr<Sprite> bgSurf; ///< The dark backing of the button strip.

    std::shared_ptr<CLobbyProfileDisp> lobbyProfileDisp; ///< Null outside the lobby.

    // The tournament that the server announced last.
    std::optional<std::string> ts_name;
    std::string ts_enterUrl, ts_standingsUrl;
    int ts_entrants = 0;

    /// Builds the engine-drawn part of the screen.
    void CreateLobby();
    /// Adds the display-list part; also runs when the controller is put on the stage.
    void AddObjects();
    void Resize();
    void DestroyLobby();
    void ExitLobby();
    void Process();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp(double px, double py);

    double GetHeaderHeight() const { return m_headerHeight; }
    /// Null outside the lobby.
    const CButtonRender* WeeklyRanksButton() const { return provisionalRankingsBtn.get(); }
    /// The leader rows begin below their caption.
    double LeadersCaptionBottom() const;
    /// What stands in the header between `left` and `right` ends here, above the tabs on the header's lower edge: all
    /// of them, or `byTab` only those that lie under it.
    double HeaderRoomBottom(double left, double right, bool byTab = false) const;
    /// Where the lobby's name or the button strip move, it moves too.
    void PlaceWeeklyRanks();
    void ShowAvatarChanger(bool show);
    /// A new avatar chooser for the stage of the moment, hidden, in place of the old one.
    void MakeAvatarChanger();
    void UpdateLobbyProfileButtonPositions();
    /// `startTime` is in seconds since 1970.
    void ProcessTourneyData(int id, double startTime, const std::string& name, int entrants);

    /// Open the sister sites in the browser. No button offers them at present.
    static void onPoolSiteClick();
    static void onSnookerSiteClick();

private:
    void ClearRenderEngine();
    void CreateWidgets();
    void LayOutHeader();
    void PlaceLeadersCaption();
    void LayOutPanels();
    void LayOutButtonStrip();
    static std::optional<std::string> OtherUserOnShow();
    void OnChatBtnClick();
    void OnBlockBtnClick();
    double SecondsToTourney() const;
    void UpdateTourneyCountDown();

    std::unique_ptr<CRenderSprite> headerRSprite;
    std::unique_ptr<CButtonRender> provisionalRankingsBtn;
    std::shared_ptr<CButtonImage> sendinvites_spr, tourneybtn_spr;
    std::shared_ptr<Bitmap> leaders_img;
    std::optional<int> debugText_uid;
    double m_headerHeight = 0;
    double ts_startTime = 0; ///< Milliseconds since 1970.
    int frameCount = 0;
    bool bLobbyCreated = false;
};

} // namespace brisq
