#pragma once

#include <optional>
#include <string>

namespace brisq {

class CButton;
class CButtonRender;
class CDailyRunoutsBoard;
class CLobbyProfileDisp;
class CRankingsBtn;
class CTableList;

/// What the screens, the other controllers and the network shell ask of the controller that builds the lobby screen
/// (`CLobbyCtrl`): its parts, the header's measures, the tournament on offer, and its steps of the frame and of the
/// stage's input. Its header is the controllers' own, so that a change to its members rebuilds them and not every
/// screen. Each call but the layout helpers acts on the controller that `Main::lobbyCtrl` holds now, which must exist.
namespace lobby_ctrl {

/// The width of the profile panel along the lobby's right edge.
inline constexpr int lobbyProfileDispWidth = 300;

/// The scale of the board and the tabs in the header: the vertical one, but no more than that of the header, which
/// follows the width. So a tall, narrow window keeps them inside. The button strip, the leaders caption and Weekly
/// Ranks keep the vertical scale and give way only where they meet those.
double HeaderScale();
/// The parts of the header that keep one size in a large window shrink with a header smaller than its design size.
double HeaderShrink();

// The parts: null until the lobby is first built, and kept from then on.
CTableList* TableList();
CDailyRunoutsBoard* DailyRunoutsBoard();
CRankingsBtn* RankingsButton();
/// Under the profile panel: a conversation with the player on show, and blocking him.
CButton* ChatButton();
CButton* BlockButton();

// Null outside the lobby.
CLobbyProfileDisp* ProfileDisp();
const CButtonRender* WeeklyRanksButton();

// The header.
double HeaderHeight();
/// The leader rows begin below their caption.
double LeadersCaptionBottom();
/// What stands in the header between `left` and `right` ends here, above the tabs on the header's lower edge: all of
/// them, or `byTab` only those that lie under it.
double HeaderRoomBottom(double left, double right, bool byTab = false);
/// Where the lobby's name or the button strip move, Weekly Ranks moves too.
void PlaceWeeklyRanks();

// The profile panel.
void ShowAvatarChanger(bool show);
/// Puts Chat and Block under the panel's level.
void UpdateProfileButtonPositions();

// The tournament that the server announced last.
/// None before the first.
const std::optional<std::string>& TourneyName();
int TourneyEntrants();
const std::string& TourneyEnterUrl();
const std::string& TourneyStandingsUrl();
/// `startTime` is in seconds since 1970.
void ProcessTourneyData(int id, double startTime, const std::string& name, int entrants);

// The steps of the frame and the stage's input while the player is in the lobby.
void Process();
void Resize();
void MouseDown(double px, double py);
void MouseMove(double px, double py);
void MouseUp(double px, double py);
/// Takes down the profile panel, Weekly Ranks, the lobby's tabs and the gateway layer, on the way to a table.
void ExitLobby();

} // namespace lobby_ctrl

} // namespace brisq
