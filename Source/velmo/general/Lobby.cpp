// The lobby controller's answers to what the screens ask of it.

#include "velmo/general/Lobby.h"

#include "Main.h"
#include "velmo/general/CLobbyCtrl.h"

#include <algorithm>

namespace brisq::lobby_ctrl {

namespace {

CLobbyCtrl& Ctrl() {
    return *Main::lobbyCtrl;
}

} // namespace

double HeaderScale() {
    return std::min(Main::gameScaleY, Main::gameScaleX);
}

double HeaderShrink() {
    return std::min(1.0, HeaderScale());
}

CTableList* TableList() {
    return Ctrl().lobbyTableList.get();
}
CDailyRunoutsBoard* DailyRunoutsBoard() {
    return Ctrl().dailyRunoutsBoard.get();
}
CRankingsBtn* RankingsButton() {
    return Ctrl().rankings_btn.get();
}
CButton* ChatButton() {
    return Ctrl()._chatBtn.get();
}
CButton* BlockButton() {
    return Ctrl()._blockBtn.get();
}
CLobbyProfileDisp* ProfileDisp() {
    return Ctrl().lobbyProfileDisp.get();
}
const CButtonRender* WeeklyRanksButton() {
    return Ctrl().WeeklyRanksButton();
}

double HeaderHeight() {
    return Ctrl().GetHeaderHeight();
}
double LeadersCaptionBottom() {
    return Ctrl().LeadersCaptionBottom();
}
double HeaderRoomBottom(double left, double right, bool byTab) {
    return Ctrl().HeaderRoomBottom(left, right, byTab);
}
void PlaceWeeklyRanks() {
    Ctrl().PlaceWeeklyRanks();
}

void ShowAvatarChanger(bool show) {
    Ctrl().ShowAvatarChanger(show);
}
void UpdateProfileButtonPositions() {
    Ctrl().UpdateLobbyProfileButtonPositions();
}

const std::optional<std::string>& TourneyName() {
    return Ctrl().ts_name;
}
int TourneyEntrants() {
    return Ctrl().ts_entrants;
}
const std::string& TourneyEnterUrl() {
    return Ctrl().ts_enterUrl;
}
const std::string& TourneyStandingsUrl() {
    return Ctrl().ts_standingsUrl;
}
void ProcessTourneyData(int id, double startTime, const std::string& name, int entrants) {
    Ctrl().ProcessTourneyData(id, startTime, name, entrants);
}

void Process() {
    Ctrl().Process();
}
void Resize() {
    Ctrl().Resize();
}
void MouseDown(double px, double py) {
    Ctrl().MouseDown(px, py);
}
void MouseMove(double px, double py) {
    Ctrl().MouseMove(px, py);
}
void MouseUp(double px, double py) {
    Ctrl().MouseUp(px, py);
}
void ExitLobby() {
    Ctrl().ExitLobby();
}

} // namespace brisq::lobby_ctrl
