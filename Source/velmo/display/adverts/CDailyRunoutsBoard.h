#pragma once

#include "platform/Geometry.h"
#include "platform/Sprite.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/widgets/CButtonRender.h"

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class Label;

/// The top of the lobby: the day's highest breaks, a clock, the tournament box and the lobby's name. The tournament
/// box is engine-drawn, so the lobby forwards the pointer to it.
class CDailyRunoutsBoard : public Sprite {
public:
    static constexpr int MAX_RESULTS = 4;
    static constexpr int NO_TOURNAMENT = -1;

    /// Lays itself out when it first comes on stage.
    CDailyRunoutsBoard();

    int countDownToTourney = NO_TOURNAMENT; ///< Seconds; any other value below 1 means that it is in progress.
    /// The tournament box, drawn by the engine in stage lengths.
    std::optional<CRenderSprite> tourneyCountDownBGSprite;
    std::optional<CRenderText> tourneyCountDownText, tourneyTitleText, tourneyStatsText;
    std::optional<CButtonRender> gotoTourneyBtn;

    void Resize();
    /// Where the tournament box stands on the stage, as the header's tabs leave it room.
    Rect TourneyBoxArea() const;
    /// Counts one second down and redraws.
    void Timer1Second();
    /// Redraws the clock and the tournament box.
    void UpdateClock();
    /// As in 07 Mar 09:05:03, in English whatever the machine's language.
    static std::string ClockText(const std::tm& time);
    void RemoveFromRender();

    /// Rows beyond the lists keep what they show.
    void UpdateLeaderBoard(const std::vector<std::string>& names, const std::vector<int>& runouts);
    void UpdateLobbyName(std::string_view name);
    void UpdateTourneyCountDownTime(int seconds) { countDownToTourney = seconds; }

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);

    // On the stage, as last laid out.
    Rect ClockBox() const { return {x + m_clockBox.x, y + m_clockBox.y, m_clockBox.width, m_clockBox.height}; }
    Rect LobbyNameArea() const;

private:
    /// The first layout draws the clock's box otherwise than a resize does.
    void LayOut(bool first);
    void UpdateTourneyBox();
    /// The lines' scale that lets the three of them, from `top`, end inside the box.
    double LinesScale(const Rect& box, double top) const;
    void FitLines(double left, double top, bool buttonBesideLines);
    void FitRows();
    void PlaceLobbyName();

    std::array<std::shared_ptr<Label>, MAX_RESULTS> namesText, runoutsText;
    std::shared_ptr<Label> timeText, lobbyName;
    double rowHeight = 0;
    Rect m_clockBox;
};

} // namespace brisq
